#include "game/Settings/TextSettings.h"

#include <cmath>

namespace Oskelt {

TextSettings::TextSettings()
{
    Register(FadeInTextCount);
    Register(TextSpeed);
    Register(CustomFontPath);
}

float TextSettings::ValidTextSpeed() const
{
    // A speed of 0 or less would make the typing time infinite or negative.
    return TextSpeed.ValidValue([](float speed) { return std::isfinite(speed) && speed > 0.0f; });
}

float TextSettings::TextSpeedReal()
{
    return 1.0f / Instance().ValidTextSpeed();
}

}  // namespace Oskelt
