#pragma once

namespace Oskelt {

/// Something that releases what it holds when its owner is done with it (a command whose stage
/// object was never handed over, the history model's subscriptions).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Releases what the object holds; called once by its owner.
    virtual void Dispose() = 0;
};

}  // namespace Oskelt
