/*
 * Reads the current device's size on each call and stores nothing.
 */
#include "platform/UI/Screen.h"

#include "platform/Render/IRenderDevice.h"

namespace Platform {

glm::ivec2 Screen::Size()
{
    return IRenderDevice::HasCurrent() ? IRenderDevice::Current().ScreenSize() : glm::ivec2(0);
}

}  // namespace Platform
