#pragma once
// A background of a stage scene: a textured quad behind the characters and pictures. It shows a
// picture reduced to 0.6 scale and blurred, cross-fades to a new picture through a rule map,
// tints the quad, and offers its "_Blend" companion (or the picture) to the scene's multiply pass.
// The reduced copy is redrawn only when the picture, the blur or the size changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class GameObject;
class RenderTexture;
class Sprite;
class Texture;
class Transform;
}  // namespace Platform

namespace Oskelt {

class TextureRenderer;
class VNCore;

class VNBackGroundController : public Platform::Component {
public:
    /// The backgrounds' sorting layer.
    static constexpr int c_SortingLayerID = 1820958427;

    /// The quad (set by the template).
    TextureRenderer* CurrentRenderer = nullptr;

    /// Its object.
    Platform::GameObject& ObjectCache() const { return GetGameObject(); }
    /// Its transform; the commands move, turn and scale it.
    Platform::Transform& TransformCache() const { return GetTransform(); }
    /// Key within the scene.
    const std::string& VNBackGroundKey() const { return m_VNBackGroundKey; }
    /// Sets the key.
    void SetKey(std::string key) { m_VNBackGroundKey = std::move(key); }
    /// Stores the engine object.
    void SetCore(VNCore* core) { m_Core = core; }

    /// The rule map of every later cross-fade, at once.
    void SetRuleMap(std::shared_ptr<Platform::Texture> ruleMap);
    /// Shows a new picture: at once for a duration of 0 or less or when none is shown yet, else a
    /// rule-map cross-fade (ease, tween id). A new picture stops a running fade without finishing
    /// it. No picture: nothing changes.
    void SetSprite(std::shared_ptr<Platform::Sprite> backGround, std::shared_ptr<Platform::Texture> blendTexture,
                   float duration, int easeType, int completeToken);
    /// Announces the picture at resource path `path` and its "_Blend" companion to the sprite
    /// cache's queue and notes it as the picture to show; ShowPendingPictures shows it.
    void PreparePicture(const std::string& path);
    /// Shows the picture at resource path `path` with its "_Blend" companion, as SetSprite does.
    /// While the engine replays a load it only notes the path; ShowPendingPictures shows it.
    void ShowPicture(const std::string& path, float duration, int easeType, int completeToken);
    /// The rule map at resource path `path`, as SetRuleMap; only noted while the engine replays.
    void ShowRuleMap(const std::string& path);
    /// Shows, at once, the picture and rule map noted last (prepared or asked for during a replay).
    void ShowPendingPictures();
    /// The resource paths ShowPendingPictures reads; empty when nothing is noted.
    std::vector<std::string> PendingPicturePaths() const;
    /// Changes the tint's present channels over `duration` (ease, tween id); all absent: nothing.
    void SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a,
                  float duration, int easeType, int completeToken);
    /// Changes the blur size (pixels of the full-size picture) over `duration`; absent: nothing.
    void SetBlur(std::optional<float> blur, float duration, int easeType, int completeToken);

    /// The picture shown (the old one until a cross-fade finishes), or null.
    const std::shared_ptr<Platform::Sprite>& CurrentSprite() const { return m_CurrentSprite; }
    /// The picture's "_Blend" companion, or null.
    const std::shared_ptr<Platform::Texture>& BlendTexture() const { return m_BlendTexture; }
    /// The blur size.
    float BlurSize() const { return m_BlurSize; }
    /// The reduced, blurred copy the quad shows, or null before the first frame with a picture.
    const std::shared_ptr<Platform::RenderTexture>& SpriteTexture() const { return m_SpriteTexture; }
    /// Counts redraws of the reduced copy (tests and diagnostics).
    int CopyRedrawCount() const { return m_CopyRedraws; }

    /// Brings the reduced copy and the quad up to date (the per-frame work).
    void UpdateQuad();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FinishSwitch(std::shared_ptr<Platform::Sprite> backGround, std::shared_ptr<Platform::Texture> blendTexture);
    void ApplyCrossFadeProgress(float progress);

    VNCore* m_Core = nullptr;
    std::string m_VNBackGroundKey;
    // Prepared or noted during a replay, shown once the background is on stage; empty: nothing noted.
    std::string m_PendingPicture;
    std::string m_PendingRuleMap;
    std::shared_ptr<Platform::Sprite> m_CurrentSprite;
    std::shared_ptr<Platform::RenderTexture> m_SpriteTexture;
    std::shared_ptr<Platform::Texture> m_BlendTexture;
    float m_BlurSize = 0;
    Platform::Tween m_FadeTween;
    // What the reduced copy was last drawn from.
    std::shared_ptr<Platform::Sprite> m_CopiedSprite;
    float m_CopiedBlur = -1;
    int m_CopyRedraws = 0;
};

}  // namespace Oskelt
