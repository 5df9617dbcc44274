#include "game/VNCore/Command/Phone/ClosePhone.h"

#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"

namespace Oskelt {

void ClosePhone::Execute()
{
    m_IsWaiting = true;
    Get<StateModel>().CanContinue = false;
    // The button may be pressed after this script was replaced: the weak handle then fails.
    std::weak_ptr<CommandBase> weak = weak_from_this();
    Get<IPhoneManager>().ShowCloseButton([weak] {
        if (auto self = std::static_pointer_cast<ClosePhone>(weak.lock()))
            self->End();
    });
}

void ClosePhone::End()
{
    if (!m_IsWaiting)
        return;
    m_IsWaiting = false;
    Get<StateModel>().CanContinue = true;
    Get<IPhoneManager>().ClosePanel();
}

}  // namespace Oskelt
