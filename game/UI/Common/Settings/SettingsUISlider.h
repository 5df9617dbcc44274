#pragma once
// A settings row with a slider bound to a float item (a slider of any values) or an int item (a
// slider of whole numbers), and a badge showing the value as a percentage, as a number with a
// suffix, or not at all. Every change, from dragging, binding or a restore, is stored, written
// to the item, reported and shown.

#include <string>

#include "game/Settings/SettingItem.h"
#include "platform/Core/Component.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class Slider;
class Text;
}  // namespace Platform

namespace Oskelt {

class SettingsUISlider : public Platform::Component {
public:
    enum class FormatType { None = 0, Percent = 1, String = 2 };

    Platform::Ref<Platform::Text> titleText, subtitleText;
    Platform::Ref<Platform::Slider> valueSlider;
    Platform::Ref<Platform::Image> valueMiniImage;
    Platform::Ref<Platform::Text> valueMiniText;
    FormatType valueType = FormatType::Percent;
    /// Suffix of the String format.
    std::string m_FormatString;
    /// Raised with the slider's value after every change.
    Platform::Event<float> OnValueChanged;

    /// Sets the value (limited by the slider), writes it to the bound item, reports and shows it.
    void SetValue(float value);
    /// Binds a float item (only to a slider without whole numbers; else "类型不匹配！").
    void BindSettingItem(SettingItem<float>& target);
    /// Binds an int item (only to a whole-number slider; else "类型不匹配！").
    void BindSettingItem(SettingItem<int>& target);
    /// Sets the value again from the bound item ("未绑定设置项！" with none of the slider's kind).
    void RefreshValueFromBind();
    /// The slider's value.
    float GetValue() const;
    /// The badge text for `value` in `type` with `suffix` ("40%", "10x").
    static std::string FormatValue(float value, FormatType type, const std::string& suffix);

protected:
    void Awake() override;

private:
    void RefreshValueDisplay();
    bool WholeNumbers() const;

    SettingItem<float>* m_FloatSettingItem = nullptr;
    SettingItem<int>* m_IntSettingItem = nullptr;
};

}  // namespace Oskelt
