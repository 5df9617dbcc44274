#pragma once

namespace Oskelt {

/// Something the engine resets on every load and change of script (in registration order).
class IClearStateable {
public:
    virtual ~IClearStateable() = default;
    /// Back to the state of a fresh engine.
    virtual void ClearState() = 0;
};

}  // namespace Oskelt
