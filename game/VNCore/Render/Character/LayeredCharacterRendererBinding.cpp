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
    if (dynamic_cast<Platform::SpriteRenderer*>(CurrentRenderer) != nullptr)
        CurrentRenderer->GetPropertyBlock(PropertyBlock);
    if (Name.empty())
        Name = CurrentRenderer->GetGameObject().Name();
}

void LayeredCharacterRendererBinding::KillTweens()
{
    for (Platform::Tween* tween : {&ColorTween, &CrossFadeTween, &MoveTween, &RotateTween, &ScaleTween})
        tween->Kill(false);
}

void LayeredCharacterRendererBinding::SpriteCrossFade(std::shared_ptr<Platform::Sprite> nextSprite, float duration,
                                                      int completeToken)
{
    auto* sprite = dynamic_cast<Platform::SpriteRenderer*>(CurrentRenderer);
    if (sprite == nullptr || !nextSprite)
        return;
    CrossFadeTween.Kill(false);
    auto show = [this, sprite](std::shared_ptr<Platform::Sprite> next) {
        sprite->SetSprite(std::move(next));
        PropertyBlock.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0);
        PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
        sprite->SetPropertyBlock(PropertyBlock);
    };
    if (!sprite->GetSprite()) {
        show(std::move(nextSprite));
        return;
    }
    PropertyBlock.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nextSprite->GetTexture());
    if (duration > 0) {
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

glm::vec3 Pick(glm::vec3 current, glm::vec3 wanted, bool x, bool y, bool z)
{
    return {x ? wanted.x : current.x, y ? wanted.y : current.y, z ? wanted.z : current.z};
}

void Finish(Platform::Tween& slot, Platform::Tween tween, const PoseLayerData& data, int completeToken,
            const Platform::Object& target)
{
    slot = tween.SetEase(static_cast<Platform::EaseType>(data.Easing)).SetId(completeToken).SetTarget(target);
}

}  // namespace

void LayeredCharacterRendererBindingExtensions::SetPos(LayeredCharacterRendererBinding& binding,
                                                       const PoseLayerData& data, int completeToken)
{
    if (binding.TransformCache == nullptr)
        return;
    Platform::Transform& transform = *binding.TransformCache;
    const glm::vec3 target = Pick(transform.LocalPosition(), data.Position, data.MoveX, data.MoveY, data.MoveZ);
    binding.MoveTween.Kill(false);
    if (data.Duration > 0)
        Finish(binding.MoveTween, Platform::TransformTweens::LocalMove(transform, target, data.Duration), data,
               completeToken, transform);
    else
        transform.SetLocalPosition(target);
}

void LayeredCharacterRendererBindingExtensions::SetRot(LayeredCharacterRendererBinding& binding,
                                                       const PoseLayerData& data, int completeToken)
{
    if (binding.TransformCache == nullptr)
        return;
    Platform::Transform& transform = *binding.TransformCache;
    const glm::vec3 target = Pick(transform.LocalEulerAngles(), data.Rotation, data.RotateX, data.RotateY, data.RotateZ);
    binding.RotateTween.Kill(false);
    if (data.Duration > 0)
        Finish(binding.RotateTween, Platform::TransformTweens::LocalRotate(transform, target, data.Duration), data,
               completeToken, transform);
    else
        transform.SetLocalEulerAngles(target);
}

void LayeredCharacterRendererBindingExtensions::SetScale(LayeredCharacterRendererBinding& binding,
                                                         const PoseLayerData& data, int completeToken)
{
    if (binding.TransformCache == nullptr)
        return;
    Platform::Transform& transform = *binding.TransformCache;
    const glm::vec3 target = Pick(transform.LocalScale(), data.Scale, data.ScaleX, data.ScaleY, data.ScaleZ);
    binding.ScaleTween.Kill(false);
    if (data.Duration > 0)
        Finish(binding.ScaleTween, Platform::TransformTweens::LocalScale(transform, target, data.Duration), data,
               completeToken, transform);
    else
        transform.SetLocalScale(target);
}

}  // namespace Oskelt
