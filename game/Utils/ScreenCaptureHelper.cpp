/*
 * Captures the screen into a render texture and cuts a centred picture of a given shape out of
 * one. The capture goes through a temporary texture only where the device's rows start at the top.
 * The crop first works out the cut in input pixels, then shrinks the input if the cut is too tall,
 * and last reads the centre back. Both borrow temporaries from a pool and must return them even
 * when a call throws.
 */
#include "game/Utils/ScreenCaptureHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Render/Graphics.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/ScreenCapture.h"
#include "platform/Render/Texture2D.h"

namespace Oskelt {
namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode).
int Round(float value)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Gives the previous render target back and the temporary to the pool, however the crop ends.
class CropScope {
public:
    CropScope() : m_Previous(Platform::RenderTexture::Active()) {}
    ~CropScope()
    {
        // The target is switched back first, because the temporary may still be the active one
        // here.
        Platform::RenderTexture::SetActive(m_Previous);
        Platform::RenderTexture::ReleaseTemporary(Temporary);
    }
    CropScope(const CropScope&) = delete;
    CropScope& operator=(const CropScope&) = delete;

    // Stays null when the crop needs no reduction.
    std::shared_ptr<Platform::RenderTexture> Temporary;

private:
    Platform::RenderTexture* m_Previous;
};

}  // namespace

std::shared_ptr<Platform::RenderTexture> ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(
    std::shared_ptr<Platform::RenderTexture> rt)
{
    if (!rt)
        throw std::invalid_argument("CaptureScreenshotIntoRenderTexture needs a render texture");
    if (Platform::Graphics::TexcoordsStartAtTop()) {
        // The device copies the screen top row first: take it as it comes and turn it over.
        const glm::ivec2 screen = Platform::IRenderDevice::Current().ScreenSize();
        auto temporary = Platform::RenderTexture::GetTemporary(screen.x, screen.y);
        try {
            Platform::ScreenCapture::CaptureScreenshotIntoRenderTexture(*temporary);
            // Scaling y by -1 and shifting it by 1 turns v into 1 - v, so 0.25 reads from 0.75.
            Platform::Graphics::Blit(temporary.get(), rt.get(), {1, -1}, {0, 1});
        } catch (...) {
            Platform::RenderTexture::ReleaseTemporary(temporary);
            throw;
        }
        Platform::RenderTexture::ReleaseTemporary(temporary);
    } else {
        Platform::ScreenCapture::CaptureScreenshotIntoRenderTexture(*rt);
    }
    return rt;
}

std::shared_ptr<Platform::Texture2D> ScreenCaptureHelper::CropToTexture2D(
    const std::shared_ptr<Platform::RenderTexture>& input, float targetRatio, int maxHeight)
{
    if (!input)
        throw std::invalid_argument("CropToTexture2D needs a render texture");
    // Written as a negation so that a NaN ratio is refused too; a `<= 0` test would let it
    // through.
    if (!(targetRatio > 0) || maxHeight <= 0)
        throw std::invalid_argument("CropToTexture2D needs a positive ratio and height cap");
    const int W = input->Width();
    const int H = input->Height();
    int w, h;
    // An input wider than the ratio loses its sides, any other its top and bottom. 1920 x 1080 cut
    // to 4:3 gives 1440 x 1080; cut to 2:1 it gives 1920 x 960.
    if (static_cast<float>(W) / static_cast<float>(H) > targetRatio) {
        w = Round(static_cast<float>(H) * targetRatio);
        h = H;
    } else {
        w = W;
        h = Round(static_cast<float>(W) / targetRatio);
    }

    // Made before SetActive below, since it records the target to return to.
    CropScope scope;
    Platform::RenderTexture* source = input.get();
    if (h > maxHeight) {
        // Reduce on the device first, so that only the thumbnail's pixels are read back.
        const float s = static_cast<float>(h) / static_cast<float>(maxHeight);
        // With the 1440 x 1080 cut and a cap of 270, s is 4: the cut becomes 360 x 270 and the
        // whole input 480 x 270.
        w = Round(static_cast<float>(maxHeight) * targetRatio);
        const int reducedWidth = Round(static_cast<float>(W) / s);
        const int reducedHeight = Round(static_cast<float>(H) / s);
        // The sizes are rounded separately, so the reduced input can come out a pixel narrower
        // than the cut; the larger of the two keeps the cut inside the texture.
        scope.Temporary =
            Platform::RenderTexture::GetTemporary(std::max(w, reducedWidth), std::max(maxHeight, reducedHeight));
        Platform::Graphics::Blit(input.get(), scope.Temporary.get());
        source = scope.Temporary.get();
        h = maxHeight;
    }

    auto texture = std::make_shared<Platform::Texture2D>(w, h, Platform::TextureFormat::RGBA32, false);
    Platform::RenderTexture::SetActive(source);
    // Half the spare width, cut to a whole pixel: 480 - 360 leaves 120, so x is 60. An odd spare
    // pixel falls on the far side.
    const int x = static_cast<int>(static_cast<float>(source->Width() - w) * 0.5f);
    const int y = static_cast<int>(static_cast<float>(source->Height() - h) * 0.5f);
    texture->ReadPixels({x, y, w, h}, 0, 0);
    texture->Apply();
    return texture;
}

}  // namespace Oskelt
