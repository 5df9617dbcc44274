#pragma once
// The pose renderer of a stage character: renders the character's current pose into a texture in
// the character's proportions (its size, or the reduced copy's scale of it) and changes the pose
// over a duration.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Render/RenderTexture.h"


namespace Oskelt {

class ICharacterController : public IDisposable {
public:
    /// The pose texture, brought up to date (drawn only when the pose changed since the last call).
    virtual std::shared_ptr<Platform::RenderTexture> GetTexture() = 0;
    /// The character's size in pixels.
    virtual glm::ivec2 GetSize() const = 0;
    /// Changes the pose over `duration` (tween id `completeToken`).
    virtual void SetPose(const std::string& poseName, float duration, int completeToken) = 0;
    /// Changes whenever the pose texture's content changes (what the stage character redraws by).
    virtual std::uint64_t TextureVersion() = 0;
    /// The picture the stage character copies from: the pose texture, or a texture that shows the
    /// same (stretched over the character's size) and saves drawing it.
    virtual std::shared_ptr<Platform::Texture> GetDrawSource() { return GetTexture(); }
};

}  // namespace Oskelt
