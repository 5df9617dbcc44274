/*
 * Keeps one process-wide, non-owning pointer to the current device and gives each new device
 * object its own generation number.
 */
#include "platform/Render/IRenderDevice.h"

#include <atomic>
#include <stdexcept>

namespace Platform {
namespace {

// Starts at 1, so the 0 that a fresh Mesh holds matches no device.
std::atomic<uint64_t> g_NextGeneration{1};
IRenderDevice* g_Current = nullptr;

}  // namespace

IRenderDevice::IRenderDevice() : m_Generation(g_NextGeneration++) {}

IRenderDevice::~IRenderDevice()
{
    if (g_Current == this)
        g_Current = nullptr;
}

IRenderDevice& IRenderDevice::Current()
{
    if (!g_Current)
        throw std::logic_error("No render device is current");
    return *g_Current;
}

bool IRenderDevice::HasCurrent()
{
    return g_Current != nullptr;
}

void IRenderDevice::SetCurrent(IRenderDevice* device)
{
    g_Current = device;
}

}  // namespace Platform
