#pragma once
// The stage figures as a dialogue line reaches them: the speaking figure's picture (the avatar's
// source) and its pose changes. The stage registers its implementation in VNCore under
// IStageCharacters; without one, lines show no avatar and change no pose.

#include <functional>
#include <memory>
#include <string>

namespace Platform {
class Texture;
}

namespace Oskelt {

class IStageCharacter {
public:
    virtual ~IStageCharacter() = default;
    /// The figure's current picture (the avatar is cut from it); null when it has none.
    virtual std::shared_ptr<Platform::Texture> GetTexture() = 0;
    /// Changes the figure's pose over `duration` seconds, its tweens carrying `completeToken`.
    virtual void SetPose(const std::string& poseName, float duration, int completeToken) = 0;
};

class IStageCharacters {
public:
    virtual ~IStageCharacters() = default;
    /// The figure `characterKey` of scene `sceneKey` (empty or unknown: the default scene); null
    /// for an empty key or one that names no figure on stage.
    virtual IStageCharacter* GetCharacter(const std::string& sceneKey, const std::string& characterKey) = 0;
    /// Runs `action` (a line's avatar change) now or, while a load replays or restores the stage,
    /// once the stage shows; an action still waiting is dropped for the newer one.
    virtual void RunWhenStageShown(std::function<void()> action) = 0;
};

}  // namespace Oskelt
