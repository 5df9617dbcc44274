#pragma once

namespace Oskelt {

/// Something the engine drives once per frame (in registration order).
class IUpdate {
public:
    virtual ~IUpdate() = default;
    /// One frame of work.
    virtual void OnUpdate() = 0;
};

}  // namespace Oskelt
