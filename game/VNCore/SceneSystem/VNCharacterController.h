#pragma once
// A character figure on a stage scene. It builds the character's pose renderer (simple or
// layered) and shows the pose texture on a textured quad: padded so the blur is not cut off,
// reduced to 0.6 scale, blurred, tinted by its colour and darkened by its darkness. Unblurred, a
// pose source already at 0.6 scale (a simple figure's) is shown as it is, without a copy. The
// quad's material takes on the colour of the backgrounds behind the figure from the current
// camera's multiply texture. The reduced copy is redrawn only when the pose texture, the blur or the
// size changed. The figure's origin is the bottom edge of its pose texture.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"
#include "platform/Core/Color.h"
#include "platform/Core/Component.h"

namespace Platform {
class GameObject;
class RenderTexture;
class Texture;
class Transform;
}  // namespace Platform

namespace Oskelt {

struct CharacterData;
class CharacterDataObject;
class ICharacterController;
class TextureRenderer;
class VNCore;

class VNCharacterController : public Platform::Component, public IStageCharacter {
public:

    /// The quad (set by the template).
    TextureRenderer* CurrentRenderer = nullptr;
    /// The quad's transform, a descendant of the character (set by the template).
    Platform::Transform* RendererTransform = nullptr;
    /// Pose taken at initialisation; empty: none (set by a scene template).
    std::string StartPose;
    /// The character's data asset when placed in a scene template.
    std::shared_ptr<CharacterDataObject> CharacterDataAsset;

    /// Its object.
    Platform::GameObject& ObjectCache() const { return GetGameObject(); }
    /// Its transform; its origin is the bottom of the figure.
    Platform::Transform& TransformCache() const { return GetTransform(); }
    /// Key within the scene.
    const std::string& VNCharacterKey() const { return m_VNCharacterKey; }
    /// The character's record, or null.
    const std::shared_ptr<Oskelt::CharacterData>& CharacterData() const { return m_CharacterData; }
    /// Sets the key and the record.
    void SetData(std::string key, std::shared_ptr<Oskelt::CharacterData> data);
    /// Stores the engine object.
    void SetCore(VNCore* core) { m_Core = core; }

    /// Builds the pose renderer (once; later calls do nothing). Without a record, or for an
    /// animated-rig character, the figure gets none and shows nothing.
    void AfterSetCoreInitialize();
    /// Changes the pose over `duration`; an empty name does nothing. While the engine replays a
    /// load, a simple figure only notes the pose; ShowPendingPose shows it.
    void SetPose(const std::string& poseName, float duration, int completeToken) override;
    /// Shows, at once, the last pose noted during a replay.
    void ShowPendingPose();
    /// The resource paths ShowPendingPose reads; empty when no pose is noted.
    std::vector<std::string> PendingPicturePaths() const;
    /// The pose texture (unblurred, without margin), or null without a renderer.
    std::shared_ptr<Platform::Texture> GetTexture() override;
    /// The quad's _ScreenProjTex: the current camera's multiply texture.
    void SetScreenProjTexture(std::shared_ptr<Platform::RenderTexture> texture);
    /// Darkness 0 to 1 towards opaque black over `duration` (ease, tween id); absent: nothing.
    void SetDarkness(std::optional<float> darkness, float duration, int easeType, int completeToken);
    /// Blur size in pixels of the full-size pose texture; absent: nothing.
    void SetBlur(std::optional<float> blur, float duration, int easeType, int completeToken);
    /// The tint's present channels; all absent: nothing.
    void SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a,
                  float duration, int easeType, int completeToken);

    /// The tint, the darkness and the blur size.
    Platform::Color Color() const { return m_Color; }
    float Darkness() const { return m_Darkness; }
    float BlurSize() const { return m_BlurSize; }
    /// The pose renderer, or null.
    ICharacterController* Renderer() const { return m_CharacterController.get(); }
    /// The margin in full-size pixels that a blur of `blur` needs (the four iterations' radii).
    static int BlurMargin(float blur);
    /// Counts redraws of the reduced copy (tests and diagnostics).
    int CopyRedrawCount() const { return m_CopyRedraws; }

    /// Brings the reduced copy and the quad up to date (the per-frame work).
    void UpdateQuad();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool ShowsPictureAsCopy(std::uint64_t version);
    void FinishQuad(int width, int height);

    VNCore* m_Core = nullptr;
    std::string m_VNCharacterKey;
    std::shared_ptr<Oskelt::CharacterData> m_CharacterData;
    std::shared_ptr<ICharacterController> m_CharacterController;
    // Noted during a replay, shown when it ends; empty: nothing noted.
    std::string m_PendingPose;
    bool m_Initialized = false;
    float m_BlurSize = 0;
    Platform::Color m_Color{1, 1, 1, 1};
    float m_Darkness = 0;
    std::shared_ptr<Platform::RenderTexture> m_BlurTexture;
    std::uint64_t m_CopiedVersion = 0;
    // The pose source last asked for while unblurred, and the pose version it was asked at.
    std::shared_ptr<Platform::Texture> m_ShownSource;
    std::uint64_t m_ShownVersion = 0;
    float m_CopiedBlur = -1;
    int m_CopyRedraws = 0;
};

}  // namespace Oskelt
