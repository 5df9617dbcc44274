#include "platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const
{
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize)
        return ScaleFactor;
    if (screenSize.x <= 0 || screenSize.y <= 0 || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0)
        return 1;
    // In log space a match of 0.5 on a screen twice as wide and as high as the reference gives
    // 2, where a plain average of the ratios would not treat widening and narrowing alike.
    const float logWidth = std::log2(screenSize.x / ReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Platform
