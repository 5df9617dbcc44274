#pragma once
// The scene singleton that owns the canvas drawn around the phone's safe area; the splash scene
// switches it on. On the desktop the safe area is the whole window, so the canvas simply covers it.

#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Object.h"
#include "platform/UI/Canvas.h"

namespace Oskelt {

class SafeAreaManager : public ComponentSingleton<SafeAreaManager> {
public:
    /// The safe-area canvas (scene data).
    Platform::Canvas* Canvas() const { return m_Canvas.Get(); }
    /// Sets the safe-area canvas (scene data).
    void SetCanvas(Platform::Canvas* canvas) { m_Canvas = canvas; }

    /// Enables or disables the safe-area canvas; nothing when none is set.
    void SetEnable(bool enable);

private:
    Platform::Ref<Platform::Canvas> m_Canvas;
};

}  // namespace Oskelt
