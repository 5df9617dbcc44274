#pragma once
// Blends two textures into a render texture with the shader "Oskelt/CrossFade".

#include <memory>

namespace Platform {
class Material;
class RenderTexture;
class Texture;
}  // namespace Platform

namespace Oskelt {

class CrossFadeCore {
public:
    /// Writes into `target` the mix of `now` and `next` by `progress` (0: `now`, 1: `next`),
    /// replacing what it held; a missing `now` reads transparent black.
    static void CrossFade(const std::shared_ptr<Platform::RenderTexture>& target,
                          const std::shared_ptr<Platform::Texture>& now,
                          const std::shared_ptr<Platform::Texture>& next, float progress);

private:
    static Platform::Material& CrossFadeMaterial();

    /// Made at first use with _DstBlend 0, kept for the whole run.
    static std::shared_ptr<Platform::Material> m_CrossFadeMaterial;
};

}  // namespace Oskelt
