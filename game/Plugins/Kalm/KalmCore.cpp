/*
 * Records a whole blur into one command buffer and then executes it. The shorter overloads fill in
 * defaults and end in the five-argument one, which readies the shared material, borrows a
 * temporary texture shaped like the source, queues two blits per iteration and returns the
 * temporary whether or not execution throws.
 */
#include "game/Plugins/Kalm/KalmCore.h"

#include <stdexcept>
#include <string>

#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Shader.h"

namespace Oskelt {
namespace {

const char* KernelName(KalmCore::BlurKernelSize size)
{
    switch (size) {
    case KalmCore::BlurKernelSize::Small: return "Small";
    case KalmCore::BlurKernelSize::Medium: return "Medium";
    case KalmCore::BlurKernelSize::Big: return "Big";
    }
    return "Medium";
}

}  // namespace

int KalmCore::m_Radius = Platform::PropertyToID("_Radius");
std::shared_ptr<Platform::Material> KalmCore::m_BlurMaterial;

Platform::Material& KalmCore::BlurMaterial()
{
    // When the shader lookup throws, the material stays unset, so the next blur looks the shader
    // up again.
    if (!m_BlurMaterial) {
        auto shader = Platform::Shader::Find("Kalm");
        if (!shader)
            throw std::runtime_error("The blur shader \"Kalm\" is missing");
        m_BlurMaterial = std::make_shared<Platform::Material>(std::move(shader));
    }
    return *m_BlurMaterial;
}

void KalmCore::Blur(const std::shared_ptr<Platform::RenderTexture>& source)
{
    Blur(source, 1.0f);
}

void KalmCore::Blur(const std::shared_ptr<Platform::RenderTexture>& source, float size)
{
    Blur(source, source, size, 4, BlurKernelSize::Medium);
}

void KalmCore::Blur(const std::shared_ptr<Platform::RenderTexture>& source,
                    const std::shared_ptr<Platform::RenderTexture>& destination, float size, int iterations,
                    BlurKernelSize kernelSize)
{
    if (!source || !destination)
        throw std::invalid_argument("Blur needs a source and a destination render texture");
    // Called for its side effect: the blits below pass m_BlurMaterial, which is null before the
    // first call. A missing shader also throws here, before a temporary is taken.
    BlurMaterial();
    Platform::CommandBuffer commands(std::string("Kalm(") + KernelName(kernelSize) + ", " +
                                     std::to_string(iterations) + " iterations)");
    if (m_GammaCorrection)
        commands.EnableShaderKeyword("GAMMA_CORRECTION");
    // Each kernel owns two consecutive passes, starting at pass 1: Small uses 1 and 2, Medium 3
    // and 4, Big 5 and 6. The enum values must keep matching the shader's pass order.
    const int firstPass = 1 + 2 * static_cast<int>(kernelSize);
    const int secondPass = firstPass + 1;
    auto temporary = Platform::RenderTexture::GetTemporary(source->Width(), source->Height(), source->Format());
    for (int i = 0; i < iterations; ++i) {
        commands.SetGlobalFloat(m_Radius, static_cast<float>(i + 1) * size);
        commands.Blit(source, temporary, m_BlurMaterial, firstPass);
        // Only the last iteration writes the destination; earlier ones feed the source again. With
        // 4 iterations, i = 0 to 2 write the source and i = 3 the destination.
        commands.Blit(temporary, i + 1 < iterations ? source : destination, m_BlurMaterial, secondPass);
    }
    try {
        Platform::Graphics::ExecuteCommandBuffer(commands);
    } catch (...) {
        Platform::RenderTexture::ReleaseTemporary(temporary);
        throw;
    }
    Platform::RenderTexture::ReleaseTemporary(temporary);
}

}  // namespace Oskelt
