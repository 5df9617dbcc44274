/*
 * Starts the paired slide of two outputs and holds the script meanwhile. Execute fills in the wait
 * state, then starts both halves with the same token, so a single Complete call in End finishes
 * both.
 */
#include "game/VNCore/Command/Output/StartSplitScreen.h"

#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

StartSplitScreen::StartSplitScreen() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void StartSplitScreen::Execute()
{
    StateModel& state = Get<StateModel>();
    state.IsWait = true;
    state.WaitTargetTime = StateModel::GetWaitTargetTime(c_WaitSeconds);
    // CanSkip affects only whether a click may cut the wait short; the target time is the same
    // either way.
    state.CanClickToSkip = CanSkip;
    state.IsWaitInput = false;
    OutputManager& outputs = StageServices::Outputs(*Core());
    OutputController& left = outputs.GetOutput(OutputLeftKey.ValueOrEmpty());
    OutputController& right = outputs.GetOutput(OutputRightKey.ValueOrEmpty());
    left.StartSplitScreenLeft(m_CompleteToken);
    right.StartSplitScreenRight(m_CompleteToken);
}

void StartSplitScreen::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
