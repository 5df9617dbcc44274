#include "game/VNCore/Render/ReducedCopy.h"

#include <algorithm>
#include <cmath>

#include "game/Plugins/Kalm/KalmCore.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/RenderTexture.h"

namespace Oskelt {

bool ReducedCopy::Fit(std::shared_ptr<Platform::RenderTexture>& texture, int width, int height)
{
    const int copyWidth = std::max(1, static_cast<int>(std::lround(width * c_DownSample)));
    const int copyHeight = std::max(1, static_cast<int>(std::lround(height * c_DownSample)));
    if (texture && texture->Width() == copyWidth && texture->Height() == copyHeight)
        return false;
    texture = std::make_shared<Platform::RenderTexture>(copyWidth, copyHeight);
    return true;
}

void ReducedCopy::Draw(const Platform::Texture* source, const std::shared_ptr<Platform::RenderTexture>& texture,
                       float blur, glm::vec2 scale, glm::vec2 offset)
{
    Platform::Graphics::Blit(source, texture.get(), scale, offset);
    if (blur > 0.001f)
        KalmCore::Blur(texture, texture, blur * c_DownSample, c_BlurIterations, KalmCore::BlurKernelSize::Medium);
}

}  // namespace Oskelt
