/*
 * Mixes two textures into a render texture with a single blit, through one material that all calls
 * share. The first blend builds the material; after that, each call sets the incoming texture and
 * the progress just before its blit, so no call depends on values an earlier one left behind.
 */
#include "game/VNCore/Render/CrossFadeCore.h"

#include <stdexcept>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Shader.h"

namespace Oskelt {

std::shared_ptr<Platform::Material> CrossFadeCore::m_CrossFadeMaterial;

Platform::Material& CrossFadeCore::CrossFadeMaterial()
{
    // A failed shader lookup throws before the pointer is assigned, so the next call tries again.
    if (!m_CrossFadeMaterial) {
        auto shader = Platform::Shader::Find("Oskelt/CrossFade");
        if (!shader)
            throw std::runtime_error("The cross-fade shader \"Oskelt/CrossFade\" is missing");
        m_CrossFadeMaterial = std::make_shared<Platform::Material>(std::move(shader));
        // Zero: the blit replaces the target instead of blending over it.
        m_CrossFadeMaterial->SetFloat("_DstBlend", 0.0f);
    }
    return *m_CrossFadeMaterial;
}

void CrossFadeCore::CrossFade(const std::shared_ptr<Platform::RenderTexture>& target,
                              const std::shared_ptr<Platform::Texture>& now,
                              const std::shared_ptr<Platform::Texture>& next, float progress)
{
    if (!target)
        throw std::invalid_argument("CrossFade needs a target render texture");
    Platform::Material& material = CrossFadeMaterial();
    // `next` may be null: SimpleCharacterController passes null between fades, together with
    // progress 0, where the mix is all `now`.
    material.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, next);
    material.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, progress);
    Platform::Graphics::Blit(now.get(), target.get(), material, 0);
    // The blit has run: the shared material must not keep `next` (often an output's texture) alive.
    material.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, nullptr);
}

}  // namespace Oskelt
