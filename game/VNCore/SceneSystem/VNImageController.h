#pragma once
// A picture of a stage scene: a plain sprite renderer showing a sprite from "Image/", which
// cross-fades to a new sprite and changes its tint. Every picture keeps its own cross-fade
// properties, so two pictures fading at once never see each other's textures.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Oskelt {

class VNCore;

class VNImageController : public Platform::Component {
public:
    /// Draws the picture (set by the template).
    Platform::SpriteRenderer* CurrentRenderer = nullptr;

    /// Its object.
    Platform::GameObject& ObjectCache() const { return GetGameObject(); }
    /// Its transform; the commands move, turn and scale it.
    Platform::Transform& TransformCache() const { return GetTransform(); }
    /// Key within the scene.
    const std::string& VNImageKey() const { return m_VNImageKey; }
    /// Sets the key.
    void SetData(std::string key) { m_VNImageKey = std::move(key); }
    /// Stores the engine object.
    void SetCore(VNCore* core) { m_Core = core; }

    /// Shows a new sprite: at once when none is shown yet (silently) or for a duration of 0 or
    /// less (logging "直接设置"), else a cross-fade (ease, tween id). A new sprite stops a running
    /// fade without finishing it. No sprite: nothing changes.
    void SetSprite(std::shared_ptr<Platform::Sprite> sprite, float duration, int easeType, int completeToken);
    /// Announces the sprite at resource path `path` to the sprite cache's queue and notes it as the
    /// sprite to show; ShowPendingPicture shows it.
    void PreparePicture(const std::string& path);
    /// Shows the sprite at resource path `path` as SetSprite does. While the engine replays a load
    /// it only notes the path; ShowPendingPicture shows it.
    void ShowPicture(const std::string& path, float duration, int easeType, int completeToken);
    /// Shows, at once, the sprite noted last (prepared or asked for during a replay).
    void ShowPendingPicture();
    /// The resource paths ShowPendingPicture reads; empty when nothing is noted.
    std::vector<std::string> PendingPicturePaths() const;
    /// Changes the tint's present channels over `duration` (ease, tween id); all absent: nothing.
    void SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a,
                  float duration, int easeType, int completeToken);

    /// This picture's cross-fade properties.
    const Platform::MaterialPropertyBlock& PropertyBlock() const { return m_PropertyBlock; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(std::shared_ptr<Platform::Sprite> sprite);

    VNCore* m_Core = nullptr;
    std::string m_VNImageKey;
    // Prepared or noted during a replay, shown once the picture is on stage; empty: nothing noted.
    std::string m_PendingPicture;
    Platform::MaterialPropertyBlock m_PropertyBlock;
    Platform::Tween m_FadeTween;
};

}  // namespace Oskelt
