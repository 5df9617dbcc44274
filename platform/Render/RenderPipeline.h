#pragma once
// Plugs rendering into the frame: cameras render in the stage-render phase, and the temporary
// render-texture pool ends its frame in the present phase. One pipeline per runtime.

#include "platform/Core/Runtime.h"

namespace Platform {

class RenderPipeline {
public:
    /// Adds the phase work to `runtime`, which must outlive the pipeline.
    explicit RenderPipeline(Runtime& runtime);
    /// Removes the phase work.
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

private:
    Runtime& m_Runtime;
    Runtime::PhaseHandlerId m_Stage;
    Runtime::PhaseHandlerId m_Present;
};

}  // namespace Platform
