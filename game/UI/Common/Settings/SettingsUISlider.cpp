/*
 * Keeps a slider, its bound setting item and a value badge in step. A drag raises the slider's
 * event, which leads to SetValue; binding and refreshing go the same way, starting from the item's
 * value. SetValue then writes the item, raises OnValueChanged and redraws the badge. Whether the
 * slider uses whole numbers decides which item type is accepted and written.
 */
#include "game/UI/Common/Settings/SettingsUISlider.h"

#include <cmath>
#include <stdexcept>

#include "platform/Core/GameObject.h"
#include "platform/Strings/Numbers.h"
#include "platform/UI/Image.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void SettingsUISlider::Awake()
{
    Platform::Ref<SettingsUISlider> self(this);
    if (valueSlider)
        valueSlider->OnValueChanged.Subscribe([self](float value) { if (self) self->SetValue(value); });
}

bool SettingsUISlider::WholeNumbers() const
{
    return valueSlider && valueSlider->WholeNumbers();
}

float SettingsUISlider::GetValue() const
{
    return valueSlider ? valueSlider->Value() : 0;
}

void SettingsUISlider::SetValue(float value)
{
    // Set without an event, because the slider's own event calls this method and would start it
    // again.
    if (valueSlider)
        valueSlider->SetValueWithoutNotify(value);
    // Read back from the slider, so that the item and the listeners get the value it really took.
    const float shown = valueSlider ? valueSlider->Value() : value;
    if (WholeNumbers() && m_IntSettingItem)
        m_IntSettingItem->SetValue(static_cast<int>(std::nearbyint(shown)));  // halves to the even neighbour
    else if (!WholeNumbers() && m_FloatSettingItem)
        m_FloatSettingItem->SetValue(shown);
    OnValueChanged.Raise(shown);
    RefreshValueDisplay();
}

void SettingsUISlider::BindSettingItem(SettingItem<float>& target)
{
    // Checked before the pointer is stored, so a mismatch leaves the binding as it was.
    if (WholeNumbers())
        throw std::runtime_error("类型不匹配！");
    m_FloatSettingItem = &target;
    SetValue(target.Value());
}

void SettingsUISlider::BindSettingItem(SettingItem<int>& target)
{
    if (!WholeNumbers())
        throw std::runtime_error("类型不匹配！");
    m_IntSettingItem = &target;
    SetValue(static_cast<float>(target.Value()));
}

void SettingsUISlider::RefreshValueFromBind()
{
    if (WholeNumbers() && m_IntSettingItem)
        SetValue(static_cast<float>(m_IntSettingItem->Value()));
    else if (!WholeNumbers() && m_FloatSettingItem)
        SetValue(m_FloatSettingItem->Value());
    else
        throw std::runtime_error("未绑定设置项！");
}

std::string SettingsUISlider::FormatValue(float value, FormatType type, const std::string& suffix)
{
    switch (type) {
    case FormatType::String:
        return Platform::FormatInt(std::lround(value)) + suffix;
    case FormatType::Percent:
        return Platform::FormatInt(std::lround(value * 100)) + "%";
    case FormatType::None:
        break;
    }
    return {};
}

void SettingsUISlider::RefreshValueDisplay()
{
    const bool shown = valueType != FormatType::None;
    if (valueMiniImage)
        valueMiniImage->GetGameObject().SetActive(shown);
    // Shows what the slider holds now, or 0 without one.
    if (shown && valueMiniText)
        valueMiniText->SetText(FormatValue(GetValue(), valueType, m_FormatString));
}

}  // namespace Oskelt
