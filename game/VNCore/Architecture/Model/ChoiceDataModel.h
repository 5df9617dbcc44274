#pragma once
// The options gathered by AddChoice for the next ShowChoice.

#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/SharedData/Choice.h"

namespace Oskelt {

class ChoiceDataModel : public IClearStateable {
public:
    /// The pending options, in the order added.
    std::vector<Choice> Data;

    /// Empties the list in place.
    void ClearState() override { Data.clear(); }
};

}  // namespace Oskelt
