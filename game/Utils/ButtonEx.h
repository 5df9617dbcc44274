#pragma once
// The game's button: a toolkit button that plays a hover and a click sound, raises its own
// pointer events, and switches between an unselected, a hovering and a selected graphic. Its
// own events and sounds work whether or not the button is interactable; only the toolkit's
// click event (OnClick) needs it to be. Clicks count with the left button only.

#include <memory>

#include "platform/Core/Event.h"
#include "platform/Core/Object.h"
#include "platform/UI/Button.h"

namespace Platform {
class AudioClip;
class Graphic;
}  // namespace Platform

namespace Oskelt {

class ButtonEx : public Platform::Button {
public:
    /// Played when the pointer enters; none: silent.
    std::shared_ptr<Platform::AudioClip> HoverSound;
    /// Played on a left click; none: silent.
    std::shared_ptr<Platform::AudioClip> ClickSound;
    /// Whether the three graphics below are switched.
    bool UsingSelectGraphics = false;
    /// Shown when neither selected nor hovered; may be none.
    Platform::Ref<Platform::Graphic> GraphicUnselected;
    /// Shown when selected; may be none.
    Platform::Ref<Platform::Graphic> GraphicSelected;
    /// Shown when hovered and not selected; may be none.
    Platform::Ref<Platform::Graphic> GraphicHovering;

    /// Raised on every left click, interactable or not.
    Platform::Event<> onPointerClick;
    /// Raised when the pointer enters.
    Platform::Event<> onPointerEnter;
    /// Raised when the pointer leaves.
    Platform::Event<> onPointerExit;
    /// Raised when the button turns from not selected to selected.
    Platform::Event<> onSelected;

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    /// Sets the selection state and shows its graphic.
    void SetSelected(bool selected);
    /// True while selected.
    bool IsSelected() const { return _isSelected; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshSelectGraphics();
    void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip);

    bool _isSelected = false;
    bool _isHovering = false;
};

}  // namespace Oskelt
