/*
 * Turns a rig of layer renderers into one texture. SetPose writes a pose's entries into the
 * bindings, at once or through tweens, and draws nothing itself; GetTexture later compares a
 * signature of the layers' state with the last one drawn and redraws only on a difference. Awake
 * has to fill in the layer names before SetPose can match entries to them, and CharacterData has
 * to be set before SetCore, which sizes the texture from it. The Live2DCharacterController methods
 * just throw.
 */
#include "game/VNCore/Render/Character/LayeredCharacterController.h"

#include <algorithm>
#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Render/RenderSignature.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
void LayeredCharacterController::Awake()
{
    RendererDictionary.Clear();
    for (LayeredCharacterRendererBinding& binding : Renderers) {
        // Initialize comes first because it fills an empty Name from the object, and that Name is
        // the key below. Names must be unique, since Add throws on a duplicate. The dictionary
        // points into Renderers, so growing or reordering the vector calls for a rebuild.
        binding.Initialize();
        RendererDictionary.Add(binding.Name, &binding);
    }
}

void LayeredCharacterController::SetCore(VNCore* core)
{
    m_Core = core;
    m_CommandBuffer = std::make_shared<Platform::CommandBuffer>("LayeredCharacter");
    // The size is read once here: without CharacterData the texture is 1 by 1, and a later change
    // of the record does not resize it.
    const glm::ivec2 size = GetSize();
    m_RenderTexture = std::make_shared<Platform::RenderTexture>(size.x, size.y);
}

glm::ivec2 LayeredCharacterController::GetSize() const
{
    // Each axis is clamped on its own, so 0 by 1200 becomes 1 by 1200 and GetTexture can divide by
    // the height.
    return CharacterData ? glm::max(CharacterData->Size, glm::ivec2(1)) : glm::ivec2(1);
}

std::uint64_t LayeredCharacterController::Signature() const
{
    // Covers what the drawing depends on. A new property that alters the picture must be added
    // here, or GetTexture keeps returning the old drawing. A hidden layer adds only its flag, so
    // moving it causes no redraw.
    RenderSignature signature;
    for (const LayeredCharacterRendererBinding& binding : Renderers) {
        signature.Add(static_cast<std::uint64_t>(binding.IsVisible));
        if (!binding.IsVisible || binding.CurrentRenderer == nullptr)
            continue;
        signature.Add(binding.CurrentRenderer->GetTransform().LocalToWorldMatrix());
        if (auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(binding.CurrentRenderer)) {
            signature.Add(sprite->GetColor());
            signature.Add(sprite->GetSprite().get());
        }
        signature.Add(binding.PropertyBlock.Values());
    }
    return signature.Value();
}

std::uint64_t LayeredCharacterController::TextureVersion()
{
    return Signature();
}

std::shared_ptr<Platform::RenderTexture> LayeredCharacterController::GetTexture()
{
    if (!m_RenderTexture || !m_CommandBuffer)
        return m_RenderTexture;
    const std::uint64_t signature = Signature();
    // IsCreated forces a drawing while the texture has no storage, even if the signatures happen
    // to match.
    if (signature == m_RenderedSignature && m_RenderTexture->IsCreated())
        return m_RenderTexture;
    m_CommandBuffer->Clear();
    m_CommandBuffer->SetRenderTarget(m_RenderTexture);
    m_CommandBuffer->ClearRenderTarget(true, true, Platform::Color{0, 0, 0, 0});
    const float width = static_cast<float>(m_RenderTexture->Width());
    const float height = static_cast<float>(m_RenderTexture->Height());
    // Half the height in world units at 100 pixels per unit: a 1000 by 2000 texture gives top 10
    // and right 5. The view matrix is the identity, so layers are framed around the world origin,
    // with z from -10 to 10.
    const float top = height * 0.5f / 100.0f;
    const float right = top * width / height;
    m_CommandBuffer->SetViewProjectionMatrices(glm::mat4(1), glm::orthoLH_NO(-right, right, -top, top, -10.0f, 10.0f));
    for (LayeredCharacterRendererBinding& binding : Renderers)
        if (binding.IsVisible && binding.CurrentRenderer != nullptr)
            m_CommandBuffer->DrawRenderer(binding.CurrentRenderer, nullptr, 0, -1);
    Platform::Graphics::ExecuteCommandBuffer(*m_CommandBuffer);
    m_RenderedSignature = signature;
    return m_RenderTexture;
}

void LayeredCharacterController::SetPose(const std::string& poseName, float overrideDuration, int completeToken)
{
    if (!CharacterData || !CharacterData->LayeredCharacterPose)
        return;
    // An unknown pose name or a repeated layer name throws here or in the loop below, before a
    // layer has been changed.
    const auto& pose = CharacterData->LayeredCharacterPose->At(poseName);
    Platform::Dictionary<std::string, const PoseLayerData*> entries;
    for (const PoseLayerData& layer : pose->Layers)
        entries.Add(layer.LayerName.ValueOrEmpty(), &layer);
    for (LayeredCharacterRendererBinding& binding : Renderers) {
        const PoseLayerData* const* found = entries.Find(binding.Name);
        if (found == nullptr) {
            // A State pose describes the whole rig, so a layer it leaves out is hidden; with
            // another type the layer stays as it was.
            if (pose->PoseType == LayeredCharacterPoseType::State)
                binding.IsVisible = false;
            continue;
        }
        const PoseLayerData& entry = **found;
        // This pose takes the layer over: a fade-out still running must not hide it afterwards.
        binding.ColorTween.Kill(false);
        binding.IsVisible = entry.IsVisible;
        LayeredCharacterRendererBindingExtensions::SetPos(binding, entry, completeToken);
        LayeredCharacterRendererBindingExtensions::SetRot(binding, entry, completeToken);
        LayeredCharacterRendererBindingExtensions::SetScale(binding, entry, completeToken);
        auto* sprite = dynamic_cast<Platform::SpriteRenderer*>(binding.CurrentRenderer);
        if (sprite == nullptr)
            continue;
        // A fade-out aims at alpha 0 whatever alpha the entry gives. With a duration the layer is
        // hidden only when the tween completes, because hiding it now would cut the fade off.
        const Platform::Color tint{entry.TintColor.r, entry.TintColor.g, entry.TintColor.b,
                                   entry.FadeOut ? 0.0f : entry.TintColor.a};
        if (entry.Duration > 0) {
            LayeredCharacterRendererBinding* layer = &binding;
            binding.ColorTween =
                Platform::Tweens::To([sprite] { return sprite->GetColor(); },
                                     [sprite](Platform::Color c) { sprite->SetColor(c); }, tint, entry.Duration)
                    .SetEase(static_cast<Platform::EaseType>(entry.Easing))
                    .SetId(completeToken)
                    .SetTarget(*sprite);
            if (entry.FadeOut)
                binding.ColorTween.OnComplete([layer] { layer->IsVisible = false; });
        } else {
            sprite->SetColor(tint);
            if (entry.FadeOut)
                binding.IsVisible = false;
        }
        if (!entry.FileName.ValueOrEmpty().empty()) {
            auto next = ResourcesManager::GetSprite("Character/" + CharacterData->ID + "/" + binding.Name + "/" +
                                                    entry.FileName.Value());
            // The shorter time wins: an entry of 0.5 seconds with an override of 0.2 cross-fades
            // in 0.2.
            binding.SpriteCrossFade(next, std::min(entry.Duration, overrideDuration), completeToken);
        }
    }
}

void LayeredCharacterController::SortRenderers()
{
    if (SortMode == Oskelt::SortMode::NotSort)
        return;
    // Larger keys are drawn first, so with ZOnly a layer at z 1 is painted over one at z 3. A
    // binding without a renderer counts as 0.
    auto key = [this](const LayeredCharacterRendererBinding& binding) {
        if (binding.CurrentRenderer == nullptr)
            return 0.0f;
        const glm::vec3 position = binding.CurrentRenderer->GetTransform().Position();
        return SortMode == Oskelt::SortMode::ZOnly ? position.z : glm::length(position);
    };
    std::stable_sort(Renderers.begin(), Renderers.end(),
                     [&key](const auto& a, const auto& b) { return key(a) > key(b); });
    // Sorting moves bindings within the vector, so the stored pointers would otherwise name the
    // wrong layers.
    RendererDictionary.Clear();
    for (LayeredCharacterRendererBinding& binding : Renderers)
        RendererDictionary.Add(binding.Name, &binding);
}

void LayeredCharacterController::Dispose()
{
    if (IsAlive())
        Platform::Object::Destroy(&GetGameObject());
}

void LayeredCharacterController::OnDestroy()
{
    // The tween callbacks hold raw pointers to the bindings and their sprites, so they must stop
    // before those go away.
    for (LayeredCharacterRendererBinding& binding : Renderers)
        binding.KillTweens();
    m_CommandBuffer.reset();
    m_RenderTexture.reset();
}

std::shared_ptr<Platform::RenderTexture> Live2DCharacterController::GetTexture()
{
    throw std::logic_error("Live2DCharacterController.GetTexture is not implemented");
}

glm::ivec2 Live2DCharacterController::GetSize() const
{
    throw std::logic_error("Live2DCharacterController.GetSize is not implemented");
}

void Live2DCharacterController::SetPose(const std::string&, float, int)
{
    throw std::logic_error("Live2DCharacterController.SetPose is not implemented");
}

std::uint64_t Live2DCharacterController::TextureVersion()
{
    throw std::logic_error("Live2DCharacterController.TextureVersion is not implemented");
}

void Live2DCharacterController::Dispose()
{
    throw std::logic_error("Live2DCharacterController.Dispose is not implemented");
}

}  // namespace Oskelt
