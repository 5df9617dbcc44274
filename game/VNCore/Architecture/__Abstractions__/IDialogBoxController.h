#pragma once
// The text box the engine and the commands write into: name, revealed text, avatar, wait progress
// and click marker. Two exist (the normal one and the overlay's); the gameplay host registers the
// active one in the engine under this type, replacing the other.

#include <memory>
#include <string>

#include "platform/Strings/NullableString.h"

namespace Platform {
class Texture;
}

namespace Oskelt {

struct CharacterAvatarData;

class IDialogBoxController {
public:
    virtual ~IDialogBoxController() = default;
    /// Shows `name` on the name plate (an empty or null name fades the plate out).
    virtual void SetName(const Platform::NullableString& name) = 0;
    /// Shows the avatar cut from `texture` by `data`; null for either hides it.
    virtual void SetAvatar(std::shared_ptr<Platform::Texture> texture, const CharacterAvatarData* data) = 0;
    /// Empties the text.
    virtual void ClearText() = 0;
    /// Types `text` over `time` seconds, its tweens carrying `completeToken`.
    virtual void SetText(const std::string& text, float time, int completeToken) = 0;
    /// Empties text, name and avatar and hides the click marker.
    virtual void ClearAll() = 0;
    /// Fades the backdrop in.
    virtual void Show() = 0;
    /// Fades the backdrop out.
    virtual void Hide() = 0;
    /// Shows the wait-progress display with `name` at `progress` (0 to 1).
    virtual void UpdateWaitProgress(const std::string& name, float progress) = 0;
    /// Fades the wait-progress display out.
    virtual void UpdateProgressAlpha() = 0;
    /// Shows or hides the click-to-continue marker.
    virtual void SetClickToContinueImage(bool show) = 0;
};

}  // namespace Oskelt
