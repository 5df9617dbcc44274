#include "game/Settings/TextSettings.h"

namespace Oskelt {

TextSettings::TextSettings()
{
    Register(FadeInTextCount);
    Register(TextSpeed);
    Register(CustomFontPath);
}

float TextSettings::ValidTextSpeed() const
{
    // Within the slider's range a speed is never 0 or less, which would make the typing time
    // infinite or negative.
    return TextSpeed.UsedValue();
}

float TextSettings::TextSpeedReal()
{
    return 1.0f / Instance().ValidTextSpeed();
}

}  // namespace Oskelt
