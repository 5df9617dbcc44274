#include "game/VNCore/Render/ReducedCopy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/Plugins/Kalm/KalmCore.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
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
    if (!NeedsBlur(blur))
        return;
    KalmCore::Blur(texture, texture, blur * c_DownSample, c_BlurIterations, KalmCore::BlurKernelSize::Medium);
    FreeBlurTemporary(*texture);
}

void ReducedCopy::FreeBlurTemporary(const Platform::RenderTexture& copy)
{
    // The blur's temporary texture is as large as the copy (a background's is 11 MiB), and the pool
    // would keep it into the next frame for a reuse. A copy is mostly blurred once, when its picture
    // or blur changes: then the texture goes at once. Only while copies of that size are blurred
    // frame after frame (a blur tween) is it left to the pool, so it is not made anew every frame.
    struct Blurred {
        glm::ivec2 Size;
        int64_t Frame;
    };
    static std::vector<Blurred> lastBlurs;
    const glm::ivec2 size(copy.Width(), copy.Height());
    const int64_t frame = Platform::Runtime::Exists() ? Platform::Runtime::Current().Clock().FrameCount() : 0;
    std::erase_if(lastBlurs, [frame](const Blurred& blurred) { return blurred.Frame + 1 < frame; });
    const auto found = std::find_if(lastBlurs.begin(), lastBlurs.end(),
                                    [size](const Blurred& blurred) { return blurred.Size == size; });
    const bool repeated = found != lastBlurs.end() && found->Frame + 1 == frame;
    if (found != lastBlurs.end())
        found->Frame = frame;
    else
        lastBlurs.push_back({size, frame});
    if (!repeated)
        Platform::RenderTexturePool::Shared().Trim(size.x, size.y, copy.Format());
}

}  // namespace Oskelt
