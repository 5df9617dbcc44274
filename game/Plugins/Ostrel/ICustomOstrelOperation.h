#pragma once

namespace Oskelt {

/// A pooled item that wakes and sleeps by its own means instead of (de)activating its object.
class ICustomOstrelOperation {
public:
    virtual ~ICustomOstrelOperation() = default;
    /// Called instead of activating the item's object.
    virtual void OnWakeup() = 0;
    /// Called instead of deactivating the item's object.
    virtual void OnSleep() = 0;
};

}  // namespace Oskelt
