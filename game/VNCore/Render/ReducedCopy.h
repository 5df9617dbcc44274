#pragma once
// The reduced, blurred copy a background or a figure shows on its quad: 0.6 times the picture's
// size, blurred by a size measured in pixels of the full-size picture (scaled by the same 0.6).

#include <memory>

#include <glm/vec2.hpp>

namespace Platform {
class RenderTexture;
class Texture;
}  // namespace Platform

namespace Oskelt {

class ReducedCopy {
public:
    /// The blur's iteration count.
    static constexpr int c_BlurIterations = 4;
    /// The scale of the copy and of the blur size.
    static constexpr float c_DownSample = 0.6f;

    /// Makes `texture` a render texture of `width` × `height` scaled by 0.6 (each to the nearest
    /// pixel) unless it is one already; true when it was made anew.
    static bool Fit(std::shared_ptr<Platform::RenderTexture>& texture, int width, int height);
    /// The copy's size for a `width` × `height` picture: scaled by 0.6, each side to the nearest pixel.
    static glm::ivec2 CopySize(int width, int height);
    /// True when a blur of `blur` changes the copy (above 0.001).
    static bool NeedsBlur(float blur) { return blur > 0.001f; }
    /// True when `picture` already has the size of the copy of a `width` × `height` picture.
    static bool IsCopySized(const Platform::Texture& picture, int width, int height);
    /// Draws `source` into `texture` reading uv × scale + offset, then blurs it in place by
    /// `blur` × 0.6 when `blur` is above 0.001.
    static void Draw(const Platform::Texture* source, const std::shared_ptr<Platform::RenderTexture>& texture,
                     float blur, glm::vec2 scale = {1, 1}, glm::vec2 offset = {0, 0});

private:
    static void FreeBlurTemporary(const Platform::RenderTexture& copy);
};

}  // namespace Oskelt
