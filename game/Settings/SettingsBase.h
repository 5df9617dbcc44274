#pragma once
// A settings group: one lazily created instance per group class T (which derives from
// SettingsBase<T>), holding its items as public fields and registering them in order so that the
// whole group can be set back to its defaults.

#include <memory>
#include <vector>

#include "game/Settings/ISettingItem.h"

namespace Oskelt {

template <class T>
class SettingsBase {
public:
    SettingsBase(const SettingsBase&) = delete;
    SettingsBase& operator=(const SettingsBase&) = delete;
    virtual ~SettingsBase() = default;

    /// The group, created (its items reading the preferences store) on first use.
    static T& Instance()
    {
        std::unique_ptr<T>& instance = Storage();
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }
    /// Sets every item back to its default, in registration order.
    void SetDefault()
    {
        for (ISettingItem* setting : m_SettingList)
            setting->SetDefault();
    }
    /// Forgets the group; the next Instance() reads the store again (tests).
    static void Reset() { Storage().reset(); }

protected:
    SettingsBase() = default;
    /// Appends an item of the group.
    void Register(ISettingItem& setting) { m_SettingList.push_back(&setting); }

private:
    static std::unique_ptr<T>& Storage()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }

    std::vector<ISettingItem*> m_SettingList;
};

}  // namespace Oskelt
