/*
 * Shows the episode's title card for a set time and then fades it out. Show fills in the texts and
 * the picture, activates the object and chains two tweens on the canvas group: a hold, then a fade
 * that deactivates the object. Hide switches the object off at once.
 */
#include "game/UI/Scene/GameplayScene/EpisodeCoverManager.h"

#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {
constexpr float c_FadeOutTime = 1.0f;
}

void EpisodeCoverManager::Show(std::shared_ptr<Platform::Sprite> backGround, const Platform::NullableString& episodeName,
                               const Platform::NullableString& episodeNumber,
                               const Platform::NullableString& episodeDescription, float duration, int completeToken)
{
    if (Platform::Image* picture = m_Data.BackGroundImage.Get()) {
        // Without a picture the cover's own backdrop shows through.
        picture->SetEnabled(backGround != nullptr);
        // The move empties `backGround`, so the null test has to come before it.
        picture->SetSprite(std::move(backGround));
    }
    if (m_Data.EpisodeNameText)
        m_Data.EpisodeNameText->SetText(episodeName.ValueOrEmpty());
    if (m_Data.EpisodeNumberText)
        m_Data.EpisodeNumberText->SetText(episodeNumber.ValueOrEmpty());
    if (m_Data.EpisodeDescriptionText)
        m_Data.EpisodeDescriptionText->SetText(episodeDescription.ValueOrEmpty());
    if (m_Data.ObjectCache)
        m_Data.ObjectCache->SetActive(true);
    Platform::CanvasGroup* group = m_Data.CanvasGroup.Get();
    if (group == nullptr)
        return;
    // A hold or fade left from an earlier Show would otherwise deactivate the cover during the new
    // one.
    Platform::Tweens::KillTarget(*group);
    // The last fade left the group at alpha 0.
    group->SetAlpha(1);
    Platform::Ref<Platform::CanvasGroup> weakGroup(group);
    Platform::Ref<Platform::GameObject> root = m_Data.ObjectCache;
    // The hold carries the command's token: completing it (a click) starts the fade at once.
    Platform::Tweens::Hold(duration - c_FadeOutTime)
        .SetId(completeToken)
        .SetTarget(*group)
        .OnComplete([weakGroup, root] {
            if (!weakGroup)
                return;
            Platform::UiTweens::Fade(*weakGroup, 0, c_FadeOutTime).OnComplete([root] {
                if (root)
                    root->SetActive(false);
            });
        });
}

void EpisodeCoverManager::Hide()
{
    if (m_Data.ObjectCache)
        m_Data.ObjectCache->SetActive(false);
}

}  // namespace Oskelt
