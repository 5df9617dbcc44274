#pragma once
// The episode's title card: a picture with the episode's name, number and description, shown for
// a given time, the last second of it a fade-out.

#include <memory>

#include "game/VNCore/Architecture/__Abstractions__/IEpisodeCoverManager.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Oskelt {

class EpisodeCoverManager : public Platform::Component, public IEpisodeCoverManager {
public:
    /// What the scene gives the cover.
    struct SceneData {
        Platform::Ref<Platform::GameObject> ObjectCache;
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        Platform::Ref<Platform::Image> BackGroundImage;
        Platform::Ref<Platform::Text> EpisodeNameText;
        Platform::Ref<Platform::Text> EpisodeNumberText;
        Platform::Ref<Platform::Text> EpisodeDescriptionText;
    };

    /// Hands the cover its parts.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }

    void Show(std::shared_ptr<Platform::Sprite> backGround, const Platform::NullableString& episodeName,
              const Platform::NullableString& episodeNumber, const Platform::NullableString& episodeDescription,
              float duration, int completeToken) override;
    void Hide() override;

private:
    SceneData m_Data;
};

}  // namespace Oskelt
