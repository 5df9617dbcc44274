#pragma once
// The pose renderer of a layered character: the root component of the character's rig (a root
// object cloned from "Character/<ID>/Layered" whose child sprites are the layers). A pose shows,
// hides, moves, turns, scales, tints and cross-fades layers; the visible layers are drawn in
// list order into the pose texture by a command list of the rig's own. The rig lies on an object
// layer that no stage camera renders, and its texture is redrawn only when a layer changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Render/Character/ICharacterController.h"
#include "game/VNCore/Render/Character/LayeredCharacterRendererBinding.h"
#include "platform/Core/Component.h"
#include "platform/Json/Dictionary.h"

namespace Platform {
class CommandBuffer;
}

namespace Oskelt {

struct CharacterData;
class VNCore;

enum class SortMode { NotSort = 0, ZOnly = 1, Distance = 2 };

class LayeredCharacterController : public Platform::Component, public ICharacterController {
public:
    /// The object layer of rigs: below the stage scenes' layers, seen by no stage camera.
    static constexpr int c_RigLayer = 9;

    /// The layers; list order is drawing order, the first drawn first (set by the template).
    std::vector<LayeredCharacterRendererBinding> Renderers;
    /// The character's record (set by the stage character after cloning).
    std::shared_ptr<Oskelt::CharacterData> CharacterData;
    /// How SortRenderers orders the list (set by the template).
    Oskelt::SortMode SortMode = Oskelt::SortMode::NotSort;
    /// The layers by name.
    Platform::Dictionary<std::string, LayeredCharacterRendererBinding*> RendererDictionary;

    /// Stores the engine and prepares the command list and the pose texture (its storage is made on first use).
    void SetCore(VNCore* core);
    glm::ivec2 GetSize() const override;
    /// Draws the visible layers into the pose texture when a layer changed, and returns it.
    std::shared_ptr<Platform::RenderTexture> GetTexture() override;
    /// Applies a layered pose (Platform::KeyNotFoundError for one the character lacks; two entries
    /// for one layer: Platform::DuplicateKeyError).
    void SetPose(const std::string& poseName, float overrideDuration, int completeToken) override;
    std::uint64_t TextureVersion() override;
    /// Reorders the layers by SortMode (largest key first; equal keys keep their order).
    void SortRenderers();
    /// Destroys the rig's object.
    void Dispose() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t Signature() const;

    VNCore* m_Core = nullptr;
    std::shared_ptr<Platform::CommandBuffer> m_CommandBuffer;
    std::shared_ptr<Platform::RenderTexture> m_RenderTexture;
    std::uint64_t m_RenderedSignature = 0;
};

/// The animated-rig renderer: nothing creates it, and every operation fails as not implemented.
class Live2DCharacterController : public Platform::Component, public ICharacterController {
public:
    std::shared_ptr<Platform::RenderTexture> GetTexture() override;
    glm::ivec2 GetSize() const override;
    void SetPose(const std::string& poseName, float duration, int completeToken) override;
    std::uint64_t TextureVersion() override;
    void Dispose() override;
};

}  // namespace Oskelt
