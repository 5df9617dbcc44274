#include "game/VNCore/Command/ShowEpisodeCover.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IEpisodeCoverManager.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

namespace {
constexpr float c_CoverTime = 5.0f;
}

ShowEpisodeCover::ShowEpisodeCover() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ShowEpisodeCover::Preload() { ResourcesManager::PreloadSprite(BackGroundFilePath.ValueOrEmpty()); }

void ShowEpisodeCover::Execute()
{
    auto picture = ResourcesManager::GetSprite(BackGroundFilePath.ValueOrEmpty());
    Get<StateModel>().SetWaitState(c_CoverTime, true, false);
    Get<IEpisodeCoverManager>().Show(std::move(picture), EpisodeName, EpisodeNumber, EpisodeDescription, c_CoverTime,
                                     m_CompleteToken);
}

void ShowEpisodeCover::End()
{
    Platform::Tweens::Complete(m_CompleteToken);
    Get<IEpisodeCoverManager>().Hide();
}

}  // namespace Oskelt
