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

void ShowEpisodeCover::Preload()
{
    if (!Platform::IsNullOrEmpty(BackGroundFilePath))
        ResourcesManager::PreloadSprite(BackGroundFilePath.Value());
}

void ShowEpisodeCover::Execute()
{
    // A cover without a picture shows its texts on the cover's own backdrop. A load's replay ends
    // the cover in the call that shows it, so nobody would see its picture.
    std::shared_ptr<Platform::Sprite> picture;
    if (!Platform::IsNullOrEmpty(BackGroundFilePath) && !Get<StateModel>().IsLoading)
        picture = ResourcesManager::GetSprite(BackGroundFilePath.Value());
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
