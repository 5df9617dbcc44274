#pragma once
// A settings row with a plain button and a small text badge (the font picker uses it).

#include <functional>
#include <string>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class SettingsUIButton : public Platform::Component {
public:
    Platform::Ref<Platform::Text> titleText, subtitleText;
    Platform::Ref<ButtonEx> targetButton;
    Platform::Ref<Platform::Image> valueMiniImage;
    Platform::Ref<Platform::Text> valueMiniText;

    /// Adds a listener run on every click, in order of adding.
    void AddListener(std::function<void()> onClick);
    /// Shows `value` in the badge; blank text hides the badge.
    void SetValue(const std::string& value);

protected:
    void Awake() override;

private:
    std::vector<std::function<void()>> _onClick;
};

}  // namespace Oskelt
