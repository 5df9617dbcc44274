#pragma once
// The blurred picture of the game shown behind the backlog and the quiz result: the finished
// frame copied into a temporary render texture of the screen's size and blurred in place. Take it
// from a routine after `co_await Platform::EndOfFrame()`; give the texture back with Release.

#include <memory>

namespace Platform {
class RawImage;
class RenderTexture;
}  // namespace Platform

namespace Oskelt {

class BlurredScreenCapture {
public:
    /// Captures and blurs the screen and shows it in `image` (may be null); returns the temporary
    /// texture, which the caller owns until Release. Null (logged) when the capture failed.
    static std::shared_ptr<Platform::RenderTexture> Capture(Platform::RawImage* image);
    /// Gives `texture` back to the pool (nothing for null) and empties it; `image` (may be null)
    /// stops showing it.
    static void Release(std::shared_ptr<Platform::RenderTexture>& texture, Platform::RawImage* image);
};

}  // namespace Oskelt
