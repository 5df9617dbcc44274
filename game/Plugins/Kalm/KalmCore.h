#pragma once
// Multi-pass blur of a render texture on the GPU with the shader "Kalm": a number of
// iterations, each a pair of passes (along x, then along y) with a radius growing by `size`
// every iteration, through one temporary texture. It runs at once: the result is ready when a
// call returns.

#include <memory>

namespace Platform {
class Material;
class RenderTexture;
}  // namespace Platform

namespace Oskelt {

class KalmCore {
public:
    enum class BlurKernelSize { Small = 0, Medium = 1, Big = 2 };

    /// Blurs `source` in place with size 1.
    static void Blur(const std::shared_ptr<Platform::RenderTexture>& source);
    /// Blurs `source` in place: 4 iterations of the medium kernel.
    static void Blur(const std::shared_ptr<Platform::RenderTexture>& source, float size);
    /// Blurs `source` into `destination` (which may be `source`); iteration i uses the radius
    /// (i + 1) × size texels. With more than one iteration `source` holds intermediate results
    /// afterwards; with none nothing is drawn.
    static void Blur(const std::shared_ptr<Platform::RenderTexture>& source,
                     const std::shared_ptr<Platform::RenderTexture>& destination, float size, int iterations,
                     BlurKernelSize kernelSize);

private:
    static Platform::Material& BlurMaterial();

    /// Identifier of "_Radius".
    static int m_Radius;
    /// The keyword "GAMMA_CORRECTION" is enabled on every blur.
    static constexpr bool m_GammaCorrection = true;
    /// One material of "Kalm", made at first use and kept for the whole run.
    static std::shared_ptr<Platform::Material> m_BlurMaterial;
};

}  // namespace Oskelt
