#pragma once
// The choice list view.

#include <functional>
#include <vector>

#include "game/VNCore/SharedData/Choice.h"

namespace Oskelt {

class IChoiceUIManager {
public:
    virtual ~IChoiceUIManager() = default;
    /// Opens the list with `choices`; a pick calls `callback` with the option.
    virtual void ShowChoices(const std::vector<Choice>& choices, std::function<void(const Choice&)> callback) = 0;
    /// Hides the list.
    virtual void Close() = 0;
};

}  // namespace Oskelt
