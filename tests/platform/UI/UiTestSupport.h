#pragma once
// Fixtures of the UI tests: a runtime with input, the UI and the recording render device (a
// screen of 2400 × 1350, so canvas units are pixels), helpers to build canvases and controls,
// and the pointer driven through real input frames.

#include <gtest/gtest.h>

#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UISystem.h"

namespace UiTest {

/// A rect-transform object under `parent`, anchored at the parent's centre, of `size` at `position`.
inline Platform::RectTransform* MakeRect(const std::string& name, Platform::Transform* parent, glm::vec2 position,
                                         glm::vec2 size)
{
    Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>(name, parent);
    auto* rect = static_cast<Platform::RectTransform*>(&object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

/// A root canvas object with a rect transform.
inline Platform::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0)
{
    Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>(name);
    auto* canvas = object->AddComponent<Platform::Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

/// An image object under `parent`.
inline Platform::Image* MakeImage(const std::string& name, Platform::Transform* parent, glm::vec2 position,
                                  glm::vec2 size)
{
    return MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Platform::Image>();
}

class UiFixture : public testing::Test {
protected:
    static constexpr glm::ivec2 c_Screen{2400, 1350};

    UiFixture()
    {
        Platform::ShaderGlobals::Reset();
        Platform::RenderTexture::SetActive(nullptr);
        Platform::IRenderDevice::SetCurrent(&Device);
    }
    ~UiFixture() override
    {
        Platform::Tweens::KillAll();
        Platform::RenderTexturePool::Shared().Trim();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    /// Runs one frame of `seconds`.
    void Frame(double seconds = 1.0 / 60) { Core.RunFrame(seconds); }
    /// Moves the pointer (screen pixels) and runs a frame.
    void MoveTo(glm::vec2 position)
    {
        Keys.QueuePointer(position);
        Frame();
    }
    /// Presses a mouse button where the pointer is and runs a frame.
    void Press(int button = 0)
    {
        Keys.QueueMouseButton(button, true);
        Frame();
    }
    /// Releases a mouse button and runs a frame.
    void Release(int button = 0)
    {
        Keys.QueueMouseButton(button, false);
        Frame();
    }
    /// Moves to `position` and clicks there, a frame each step.
    void ClickAt(glm::vec2 position, int button = 0)
    {
        MoveTo(position);
        Press(button);
        Release(button);
    }
    /// Turns the wheel (y above 0: up) and runs a frame.
    void Wheel(glm::vec2 delta)
    {
        Keys.QueueWheel(delta);
        Frame();
    }
    /// The screen centre plus `offset` (the canvas's centre is the screen's).
    static glm::vec2 At(glm::vec2 offset) { return glm::vec2(c_Screen) * 0.5f + offset; }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device{c_Screen};
    Platform::Input Keys{Core};
    Platform::UISystem Ui{Core};
};

}  // namespace UiTest
