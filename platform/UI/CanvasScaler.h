#pragma once
// Sets the scale factor of the canvas on its object every UI frame. With ScaleWithScreenSize the
// canvas is laid out for ReferenceResolution and scaled to the screen: by width when
// MatchWidthOrHeight is 0, by height when it is 1, and in between by the weighted geometric
// mean of the two ratios; with ConstantPixelSize the factor is ScaleFactor.

#include <glm/vec2.hpp>

#include "platform/Core/Component.h"

namespace Platform {

enum class CanvasScaleMode {
    ConstantPixelSize,
    ScaleWithScreenSize,
};

class CanvasScaler : public Component {
public:
    /// How the factor is found.
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// The resolution the canvas is laid out for.
    glm::vec2 ReferenceResolution{2400, 1350};
    /// 0 matches the width, 1 the height (values outside 0 … 1 count as the nearer end).
    float MatchWidthOrHeight = 0;
    /// The factor of ConstantPixelSize.
    float ScaleFactor = 1;

    /// The factor for a screen of `screenSize` pixels.
    float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace Platform
