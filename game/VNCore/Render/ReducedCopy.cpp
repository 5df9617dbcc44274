#include "game/VNCore/Render/ReducedCopy.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/Plugins/Kalm/KalmCore.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture.h"

namespace Oskelt {

// Backgrounds are kept at the copy's scale, so the copy reads them pixel for pixel.
static_assert(ResourcesManager::c_BackGroundScale == ReducedCopy::c_DownSample);

glm::ivec2 ReducedCopy::CopySize(int width, int height)
{
    return Platform::ReducedSize({width, height}, c_DownSample);
}

bool ReducedCopy::IsCopySized(const Platform::Texture& picture, int width, int height)
{
    return glm::ivec2(picture.Width(), picture.Height()) == CopySize(width, height);
}

bool ReducedCopy::Fit(std::shared_ptr<Platform::RenderTexture>& texture, int width, int height)
{
    const glm::ivec2 size = CopySize(width, height);
    const int copyWidth = size.x, copyHeight = size.y;
    if (texture && texture->Width() == copyWidth && texture->Height() == copyHeight)
        return false;
    texture = std::make_shared<Platform::RenderTexture>(copyWidth, copyHeight);
    return true;
}

void ReducedCopy::Draw(const Platform::Texture* source, const std::shared_ptr<Platform::RenderTexture>& texture,
                       float blur, glm::vec2 scale, glm::vec2 offset)
{
    Platform::Graphics::Blit(source, texture.get(), scale, offset);
    if (NeedsBlur(blur))
        KalmCore::Blur(texture, texture, blur * c_DownSample, c_BlurIterations, KalmCore::BlurKernelSize::Medium);
}

}  // namespace Oskelt
