/*
 * Registers two frame handlers on construction and keeps their ids, which the destructor needs to
 * take the same two out of the runtime again.
 */
#include "platform/Render/RenderPipeline.h"

#include "platform/Render/Camera.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/RenderTexturePool.h"

namespace Platform {

RenderPipeline::RenderPipeline(Runtime& runtime)
    : m_Runtime(runtime),
      m_Stage(runtime.AddPhaseHandler(FramePhase::StageRender,
                                      [] {
                                          // Without a current device no camera renders, but the
                                          // Present handler still ends the pool's frame.
                                          if (IRenderDevice::HasCurrent())
                                              Camera::RenderAll();
                                      })),
      m_Present(runtime.AddPhaseHandler(FramePhase::Present, [] { RenderTexturePool::Shared().EndFrame(); }))
{
}

RenderPipeline::~RenderPipeline()
{
    m_Runtime.RemovePhaseHandler(m_Stage);
    m_Runtime.RemovePhaseHandler(m_Present);
}

}  // namespace Platform
