#pragma once
// The full-screen overlay.

namespace Oskelt {

class ISundrelManager {
public:
    virtual ~ISundrelManager() = default;
    /// Shows the overlay.
    virtual void Show() = 0;
    /// Hides the overlay.
    virtual void Hide() = 0;
};

}  // namespace Oskelt
