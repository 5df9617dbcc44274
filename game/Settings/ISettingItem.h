#pragma once

namespace Oskelt {

/// One persisted setting, as its group sees it.
class ISettingItem {
public:
    virtual ~ISettingItem() = default;
    /// Sets the value back to the default (and stores it when it changes).
    virtual void SetDefault() = 0;
};

}  // namespace Oskelt
