#pragma once
// The episode title card.

#include <memory>

#include "platform/Strings/NullableString.h"

namespace Platform {
class Sprite;
}

namespace Oskelt {

class IEpisodeCoverManager {
public:
    virtual ~IEpisodeCoverManager() = default;
    /// Shows the card for `duration` seconds (the last one its fade-out), tweens carrying `completeToken`.
    virtual void Show(std::shared_ptr<Platform::Sprite> backGround, const Platform::NullableString& episodeName,
                      const Platform::NullableString& episodeNumber, const Platform::NullableString& episodeDescription,
                      float duration, int completeToken) = 0;
    /// Hides the card at once.
    virtual void Hide() = 0;
};

}  // namespace Oskelt
