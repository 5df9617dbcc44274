#pragma once
// One layer of a layered character's rig: its renderer, its name (matched against the pose
// entries), its own cross-fade properties and whether it is drawn. A layer's running changes
// are stopped when a later pose changes it again, so an earlier fade-out never hides a layer
// that a newer pose shows.

#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Tween/Tween.h"

namespace Platform {
class Renderer;
class Sprite;
class Transform;
}  // namespace Platform

namespace Oskelt {

struct PoseLayerData;

struct LayeredCharacterRendererBinding {
    /// The layer's name; empty in the template: the renderer's object name.
    std::string Name;
    /// The layer's renderer (a sprite renderer for picture layers).
    Platform::Renderer* CurrentRenderer = nullptr;
    /// The renderer's transform.
    Platform::Transform* TransformCache = nullptr;
    /// The layer's cross-fade properties.
    Platform::MaterialPropertyBlock PropertyBlock;
    /// Whether the layer is drawn.
    bool IsVisible = true;

    /// Takes the transform and current properties from the renderer; names the layer after its object when unnamed.
    void Initialize();
    /// Cross-fades a sprite layer to `nextSprite` (linear, tween id): at once when it shows none
    /// yet, or for a duration of 0 or less (logging "直接设置"). Not a sprite layer, or no sprite: nothing.
    void SpriteCrossFade(std::shared_ptr<Platform::Sprite> nextSprite, float duration, int completeToken);
    /// Stops every change still running on the layer (a newer pose takes over).
    void KillTweens();

    Platform::Tween ColorTween;
    Platform::Tween CrossFadeTween;
    Platform::Tween MoveTween;
    Platform::Tween RotateTween;
    Platform::Tween ScaleTween;
};

/// The per-layer moves of a pose entry: each flagged axis takes the entry's value, the others
/// keep the layer's; over the entry's Duration with its Easing (tween id), or at once.
class LayeredCharacterRendererBindingExtensions {
public:
    /// Moves the layer's local position.
    static void SetPos(LayeredCharacterRendererBinding& binding, const PoseLayerData& data, int completeToken);
    /// Turns the layer's local rotation (Euler degrees), the shortest way.
    static void SetRot(LayeredCharacterRendererBinding& binding, const PoseLayerData& data, int completeToken);
    /// Scales the layer's local scale.
    static void SetScale(LayeredCharacterRendererBinding& binding, const PoseLayerData& data, int completeToken);
};

}  // namespace Oskelt
