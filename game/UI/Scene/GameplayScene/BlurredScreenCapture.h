#pragma once
// The blurred picture of the game shown behind the backlog and the quiz result: the finished
// frame copied into a temporary render texture of the screen's size and blurred in place. Take it
// from a routine after `co_await Platform::EndOfFrame()`; give the texture back with Release.

#include <memory>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"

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
    /// A routine for `owner`: at the end of this frame, releases what `target` (a field of the
    /// owner) holds and captures into it, shown in `image`; nothing once the owner is gone.
    static Platform::Routine CaptureAtEndOfFrame(Platform::Ref<Platform::Component> owner,
                                                 std::shared_ptr<Platform::RenderTexture>& target,
                                                 Platform::Ref<Platform::RawImage> image);
};

}  // namespace Oskelt
