/*
 * Copies the finished frame into a temporary render texture, blurs it and shows it in an image.
 * The caller keeps the texture and hands it back through Release, which the failure path and the
 * end-of-frame routine use too.
 */
#include "game/UI/Scene/GameplayScene/BlurredScreenCapture.h"

#include <glm/vec2.hpp>

#include "game/Plugins/Kalm/KalmCore.h"
#include "game/Utils/ScreenCaptureHelper.h"
#include "platform/Core/Log.h"
#include "platform/Render/RenderTexture.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Screen.h"

namespace Oskelt {

std::shared_ptr<Platform::RenderTexture> BlurredScreenCapture::Capture(Platform::RawImage* image)
{
    // Declared outside the try block so that the handler can give back a texture taken before a
    // later step threw.
    std::shared_ptr<Platform::RenderTexture> texture;
    try {
        const glm::ivec2 size = Platform::Screen::Size();
        texture = Platform::RenderTexture::GetTemporary(size.x, size.y);
        ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(texture);
        KalmCore::Blur(texture);
    } catch (const std::exception& error) {
        // The panel still opens, over its own backdrop colour.
        Platform::Log::Error(std::string("Blurred screen capture failed: ") + error.what());
        Release(texture, image);
        return nullptr;
    }
    if (image != nullptr)
        image->SetTexture(texture);
    return texture;
}

void BlurredScreenCapture::Release(std::shared_ptr<Platform::RenderTexture>& texture, Platform::RawImage* image)
{
    // An image that has since been given another texture keeps it.
    if (image != nullptr && texture != nullptr && image->GetTexture() == texture)
        image->SetTexture(nullptr);
    if (texture)
        Platform::RenderTexture::ReleaseTemporary(texture);
    texture.reset();
}

Platform::Routine BlurredScreenCapture::CaptureAtEndOfFrame(Platform::Ref<Platform::Component> owner,
                                                            std::shared_ptr<Platform::RenderTexture>& target,
                                                            Platform::Ref<Platform::RawImage> image)
{
    co_await Platform::EndOfFrame();
    // `target` is a reference into the owner, so it may be touched only after this check.
    if (!owner)
        co_return;
    // The previous capture goes back first, so repeated captures never hold two textures through
    // `target`.
    Release(target, image.Get());
    target = Capture(image.Get());
}

}  // namespace Oskelt
