/*
 * Sets a fixed wait that accepts no click, then tells the phone manager to open its panel.
 */
#include "game/VNCore/Command/Phone/OpenPhone.h"

#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"

namespace Oskelt {

namespace {
constexpr float c_OpenTime = 0.5f;
}

void OpenPhone::Execute()
{
    Get<StateModel>().SetWaitState(c_OpenTime, false, false);
    Get<IPhoneManager>().OpenPanel();
}

}  // namespace Oskelt
