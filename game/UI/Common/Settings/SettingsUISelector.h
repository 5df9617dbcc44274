#pragma once
// A settings row whose arrows cycle through two values (on and off) or a list of named values,
// bound to a bool or an int setting item: binding shows the stored value, every change is
// written back at once and then reported to the listeners.

#include <functional>
#include <string>
#include <vector>

#include "game/Settings/SettingItem.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class SettingsUISelector : public Platform::Component {
public:
    enum class SelectorMode { Bool = 0, Index = 1 };

    Platform::Ref<Platform::Text> titleText, subtitleText;
    Platform::Ref<Platform::Text> valueText;
    Platform::Ref<Platform::Image> valueMiniImage;
    Platform::Ref<Platform::Text> valueMiniText;
    Platform::Ref<ButtonEx> lastButton, nextButton;
    SelectorMode m_Mode = SelectorMode::Bool;
    /// Names of the values in index mode (at least one).
    std::vector<std::string> valueNames;

    /// 2 in bool mode, the number of names in index mode.
    int ValueLength() const;
    /// Binds a bool item (bool mode only; else "类型不匹配！") and shows its value.
    void BindSettingItem(SettingItem<bool>& target);
    /// Binds an int item (index mode only; else "类型不匹配！") and shows its value.
    void BindSettingItem(SettingItem<int>& target);
    /// Adds a listener run after every value change.
    void AddListener(std::function<void()> onClick);
    /// Sets the value from a bool: stored, shown, written, reported.
    void SetValue(bool value);
    /// Sets the value from an index, limited to the values: stored, shown, written, reported.
    void SetValue(int value);
    /// The current value.
    int GetValue() const { return _nowValue; }
    /// Sets the value again from the bound item ("未绑定设置项！" with none).
    void RefreshValueFromBind();

protected:
    void Awake() override;

private:
    void RefreshValueDisplay();
    void Notify();
    int Wrap(int value) const;

    int _nowValue = 0;
    std::vector<std::function<void()>> _onClick;
    SettingItem<bool>* m_BoolSettingItem = nullptr;
    SettingItem<int>* m_IntSettingItem = nullptr;
};

}  // namespace Oskelt
