/*
 * Holds a current index and pushes each change through one path: SetValue stores it, redraws the
 * row, writes the bound item and then calls the listeners. Arrow clicks, binding and refreshing
 * all end there, so binding also writes the item and notifies. The mode decides which of the two
 * item pointers is used and has to be set before binding.
 */
#include "game/UI/Common/Settings/SettingsUISelector.h"

#include <algorithm>
#include <stdexcept>

#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void SettingsUISelector::Awake()
{
    Platform::Ref<SettingsUISelector> self(this);
    // Wrap returns an int, which picks the int overload of SetValue in both modes.
    if (lastButton)
        lastButton->OnClick.Subscribe([self] { if (self) self->SetValue(self->Wrap(self->_nowValue - 1)); });
    if (nextButton)
        nextButton->OnClick.Subscribe([self] { if (self) self->SetValue(self->Wrap(self->_nowValue + 1)); });
}

int SettingsUISelector::ValueLength() const
{
    switch (m_Mode) {
    case SelectorMode::Bool:
        return 2;
    case SelectorMode::Index:
        return static_cast<int>(valueNames.size());
    }
    return 0;
}

// Meant for steps of one. With three names, going on from 2 gives 3 and wraps to 0, and going back
// from 0 gives -1 and wraps to 2.
int SettingsUISelector::Wrap(int value) const
{
    if (value < 0)
        return ValueLength() - 1;
    return value < ValueLength() ? value : 0;
}

void SettingsUISelector::BindSettingItem(SettingItem<bool>& target)
{
    if (m_Mode != SelectorMode::Bool)
        throw std::runtime_error("类型不匹配！");
    // Only the address is kept, so the item must outlive this control.
    m_BoolSettingItem = &target;
    SetValue(target.Value());
}

void SettingsUISelector::BindSettingItem(SettingItem<int>& target)
{
    if (m_Mode != SelectorMode::Index)
        throw std::runtime_error("类型不匹配！");
    m_IntSettingItem = &target;
    SetValue(target.Value());
}

void SettingsUISelector::AddListener(std::function<void()> onClick)
{
    _onClick.push_back(std::move(onClick));
}

void SettingsUISelector::SetValue(bool value)
{
    _nowValue = value ? 1 : 0;
    RefreshValueDisplay();
    if (m_Mode == SelectorMode::Index && m_IntSettingItem)
        m_IntSettingItem->SetValue(_nowValue);
    else if (m_Mode == SelectorMode::Bool && m_BoolSettingItem)
        m_BoolSettingItem->SetValue(value);
    Notify();
}

void SettingsUISelector::SetValue(int value)
{
    // The inner max keeps the upper limit at 0 when there are no names, as clamp needs a limit not
    // below the lower one.
    _nowValue = std::clamp(value, 0, std::max(0, ValueLength() - 1));
    RefreshValueDisplay();
    // The limited index is written, so with nine names a stored 12 becomes 8 in the item as well.
    if (m_Mode == SelectorMode::Index && m_IntSettingItem)
        m_IntSettingItem->SetValue(_nowValue);
    else if (m_Mode == SelectorMode::Bool && m_BoolSettingItem)
        m_BoolSettingItem->SetValue(value == 1);
    Notify();
}

void SettingsUISelector::RefreshValueFromBind()
{
    if (m_Mode == SelectorMode::Index && m_IntSettingItem)
        SetValue(m_IntSettingItem->Value());
    else if (m_Mode == SelectorMode::Bool && m_BoolSettingItem)
        SetValue(m_BoolSettingItem->Value());
    else
        throw std::runtime_error("未绑定设置项！");
}

void SettingsUISelector::Notify()
{
    // A copy, so listeners may add further ones while this runs.
    const auto listeners = _onClick;
    for (const auto& listener : listeners)
        listener();
}

void SettingsUISelector::RefreshValueDisplay()
{
    if (m_Mode == SelectorMode::Index) {
        if (valueMiniImage)
            valueMiniImage->GetGameObject().SetActive(false);
        // The range check also covers an empty list of names, where the text stays as it was.
        if (valueText && _nowValue >= 0 && _nowValue < static_cast<int>(valueNames.size()))
            valueText->SetText(valueNames[static_cast<size_t>(_nowValue)]);
        return;
    }
    if (valueMiniText)
        valueMiniText->SetText(_nowValue == 1 ? "ON" : "OFF");
    if (valueMiniImage)
        valueMiniImage->GetGameObject().SetActive(true);
    if (valueText)
        valueText->SetText(_nowValue == 1 ? "开启" : "关闭");
}

}  // namespace Oskelt
