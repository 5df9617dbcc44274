#pragma once
// Base of the engine's managers: it holds the engine it was registered with. Get<T> is defined in
// VNCore.h (include it to call Get).

namespace Oskelt {

class VNCore;

class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    /// Stores the owning engine (called by VNCore::Register).
    void SetCore(VNCore* core) { m_Core = core; }
    /// The owning engine; null until registered.
    VNCore* Core() const { return m_Core; }

protected:
    /// The object registered in the owning engine under T; throws when none is.
    template <class T>
    T& Get() const;

    VNCore* m_Core = nullptr;
};

}  // namespace Oskelt
