#pragma once
// Base of the settings sub-pages: each binds its controls to one settings group when it is set
// up and can put that group back to its defaults.

#include "game/UI/Common/MenuPageBase.h"

namespace Oskelt {

class SettingsSubpageBase : public MenuPageBase {
public:
    /// Restores this sub-page's group and refreshes its controls from their items.
    virtual void SetDefaultSettings() = 0;

protected:
    void OnPageOpen() override {}
};

}  // namespace Oskelt
