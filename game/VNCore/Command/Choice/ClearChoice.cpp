/*
 * Empties the shared list that AddChoice fills and ShowChoice reads.
 */
#include "game/VNCore/Command/Choice/ClearChoice.h"

#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"

namespace Oskelt {

void ClearChoice::Execute() { Get<ChoiceDataModel>().Data.clear(); }

}  // namespace Oskelt
