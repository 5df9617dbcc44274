/*
 * Passes the target's native handle and size to the current render device, which does the copying.
 */
#include "platform/Render/ScreenCapture.h"

#include "platform/Render/IRenderDevice.h"
#include "platform/Render/RenderTexture.h"

namespace Platform {

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture& target)
{
    IRenderDevice::Current().CopyScreenToTexture(target.NativeHandle(), {target.Width(), target.Height()});
}

}  // namespace Platform
