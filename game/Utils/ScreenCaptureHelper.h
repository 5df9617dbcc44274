#pragma once
// Screenshots for the game's backdrops, save thumbnails and the toolbar screenshot. The screen
// holds the finished frame only at the end of it, so capture from a routine after
// `co_await Platform::EndOfFrame()`. The capture is the right way up on every render device; the
// crop reads back from the device once, after any reduction was done on the device.

#include <memory>

namespace Platform {
class RenderTexture;
class Texture2D;
}  // namespace Platform

namespace Oskelt {

class ScreenCaptureHelper {
public:
    /// Copies the screen into `rt` (normally of the screen's size), rows bottom-up; returns `rt`.
    static std::shared_ptr<Platform::RenderTexture> CaptureScreenshotIntoRenderTexture(
        std::shared_ptr<Platform::RenderTexture> rt);
    /// A new readable RGBA texture holding the centre of `input` cut to width / height =
    /// `targetRatio`, reduced first to `maxHeight` rows when the cut is taller. Throws
    /// std::invalid_argument for no input, a ratio or a height cap that is not positive.
    static std::shared_ptr<Platform::Texture2D> CropToTexture2D(const std::shared_ptr<Platform::RenderTexture>& input,
                                                                float targetRatio, int maxHeight);
};

}  // namespace Oskelt
