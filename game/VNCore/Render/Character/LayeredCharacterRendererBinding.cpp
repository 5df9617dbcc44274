/*
 * Changes a single layer of a rig: its sprite, and the local position, rotation and scale of its
 * transform. Each kind of change has its own tween slot in the binding, so a new change stops an
 * earlier one of the same kind and leaves the others running. Initialize must run first, because
 * the part setters do nothing without TransformCache. Tweens carry the caller's token as their id,
 * which lets a command complete them together.
 */
#include "game/VNCore/Render/Character/LayeredCharacterRendererBinding.h"

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SharedData/Character/PoseLayerData.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/TransformTweens.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

void LayeredCharacterRendererBinding::Initialize()
{
    if (CurrentRenderer == nullptr)
        return;
    TransformCache = &CurrentRenderer->GetTransform();
    // Starts PropertyBlock from the values the renderer already has, so that writing the block
    // back during a cross-fade keeps them.
    if (dynamic_cast<Platform::SpriteRenderer*>(CurrentRenderer) != nullptr)
        CurrentRenderer->GetPropertyBlock(PropertyBlock);
    if (Name.empty())
        Name = CurrentRenderer->GetGameObject().Name();
}

void LayeredCharacterRendererBinding::KillTweens()
{
    // Passing false stops each tween where it stands without completing it, so no completion
    // callback swaps a sprite or hides the layer.
    for (Platform::Tween* tween : {&ColorTween, &CrossFadeTween, &MoveTween, &RotateTween, &ScaleTween})
        tween->Kill(false);
}

void LayeredCharacterRendererBinding::SpriteCrossFade(std::shared_ptr<Platform::Sprite> nextSprite, float duration,
                                                      int completeToken)
{
    auto* sprite = dynamic_cast<Platform::SpriteRenderer*>(CurrentRenderer);
    if (sprite == nullptr || !nextSprite)
        return;
    // The earlier fade must not reach its completion, or it would put its own sprite over the
    // newer one.
    CrossFadeTween.Kill(false);
    // Ends a change in the resting state: the new sprite is the renderer's own, and the block
    // holds progress 0 and no second texture. The next fade can then start from this sprite.
    auto show = [this, sprite](std::shared_ptr<Platform::Sprite> next) {
        sprite->SetSprite(std::move(next));
        PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
        PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
        sprite->SetPropertyBlock(PropertyBlock);
    };
    // With no sprite to fade from, the new one appears at once, whatever the duration.
    if (!sprite->GetSprite()) {
        show(std::move(nextSprite));
        return;
    }
    PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nextSprite->GetTexture());
    if (duration > 0) {
        // The getter and the setter share this value, which has to outlive the call because the
        // tween runs on later frames. The renderer keeps its old sprite meanwhile, and only the
        // progress sent to the shader moves from 0 to 1.
        auto progress = std::make_shared<float>(0.0f);
        CrossFadeTween = Platform::Tweens::To([progress] { return *progress; },
                                              [this, sprite, progress](float value) {
                                                  *progress = value;
                                                  PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, value);
                                                  sprite->SetPropertyBlock(PropertyBlock);
                                              },
                                              1.0f, duration)
                             .SetEase(Platform::EaseType::Linear)
                             .SetId(completeToken)
                             .SetTarget(*sprite)
                             .OnComplete([show, nextSprite] { show(nextSprite); });
    } else {
        VNCore::Log("直接设置");
        show(std::move(nextSprite));
    }
}

namespace {

// Selects the flags, values, transform accessors and tween slot used by ChangePart, so one body
// serves the three setters.
enum class LayerPart { Position, Rotation, Scale };

// Each flagged axis takes the entry's value, the others keep the layer's; over the entry's
// Duration with its Easing, or at once. A change still running on that part stops first.
void ChangePart(LayeredCharacterRendererBinding& binding, const PoseLayerData& data, int completeToken, LayerPart part)
{
    if (binding.TransformCache == nullptr)
        return;
    Platform::Transform& transform = *binding.TransformCache;
    const glm::bvec3 flags = part == LayerPart::Position   ? glm::bvec3(data.MoveX, data.MoveY, data.MoveZ)
                             : part == LayerPart::Rotation ? glm::bvec3(data.RotateX, data.RotateY, data.RotateZ)
                                                           : glm::bvec3(data.ScaleX, data.ScaleY, data.ScaleZ);
    const glm::vec3 wanted = part == LayerPart::Position ? data.Position
                             : part == LayerPart::Rotation ? data.Rotation
                                                           : data.Scale;
    const glm::vec3 current = part == LayerPart::Position   ? transform.LocalPosition()
                              : part == LayerPart::Rotation ? transform.LocalEulerAngles()
                                                            : transform.LocalScale();
    // Starting from the current value keeps the unflagged axes: at (1, 2, 3), a wanted (5, 7, 0)
    // with only x flagged gives (5, 2, 3). If an earlier move was still under way, those axes stay
    // at the point it had reached.
    glm::vec3 target = current;
    for (int axis = 0; axis < 3; ++axis)
        if (flags[axis])
            target[axis] = wanted[axis];
    Platform::Tween& slot = part == LayerPart::Position   ? binding.MoveTween
                            : part == LayerPart::Rotation ? binding.RotateTween
                                                          : binding.ScaleTween;
    // This has to happen for immediate changes too, or the old tween would overwrite the value set
    // below on its next update.
    slot.Kill(false);
    if (data.Duration <= 0) {
        if (part == LayerPart::Position)
            transform.SetLocalPosition(target);
        else if (part == LayerPart::Rotation)
            transform.SetLocalEulerAngles(target);
        else
            transform.SetLocalScale(target);
        return;
    }
    Platform::Tween tween = part == LayerPart::Position   ? Platform::TransformTweens::LocalMove(transform, target, data.Duration)
                            : part == LayerPart::Rotation ? Platform::TransformTweens::LocalRotate(transform, target, data.Duration)
                                                          : Platform::TransformTweens::LocalScale(transform, target, data.Duration);
    // Keeping the tween in its slot is what lets the next change of this part, or KillTweens, stop
    // it.
    slot = tween.SetEase(static_cast<Platform::EaseType>(data.Easing)).SetId(completeToken).SetTarget(transform);
}

}  // namespace

void LayeredCharacterRendererBindingExtensions::SetPos(LayeredCharacterRendererBinding& binding,
                                                       const PoseLayerData& data, int completeToken)
{
    ChangePart(binding, data, completeToken, LayerPart::Position);
}

void LayeredCharacterRendererBindingExtensions::SetRot(LayeredCharacterRendererBinding& binding,
                                                       const PoseLayerData& data, int completeToken)
{
    // Rotation works on Euler angles, so a flag replaces one angle and keeps the other two.
    ChangePart(binding, data, completeToken, LayerPart::Rotation);
}

void LayeredCharacterRendererBindingExtensions::SetScale(LayeredCharacterRendererBinding& binding,
                                                         const PoseLayerData& data, int completeToken)
{
    // The entry's scale replaces the current one and is not multiplied with it: a wanted 3 on a
    // layer at 2 gives 3.
    ChangePart(binding, data, completeToken, LayerPart::Scale);
}

}  // namespace Oskelt
