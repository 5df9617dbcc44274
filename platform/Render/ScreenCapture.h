#pragma once
// Copies of the screen. The screen holds what was drawn into it so far in this frame, so a
// capture is taken at the end of the frame (a routine after `co_await EndOfFrame()`), when the
// stage and the UI have been drawn and the frame is not yet shown.

namespace Platform {

class RenderTexture;

class ScreenCapture {
public:
    /// Copies the whole screen into `target`, scaled to its size, rows bottom-up (as GL reads them).
    static void CaptureScreenshotIntoRenderTexture(RenderTexture& target);
};

}  // namespace Platform
