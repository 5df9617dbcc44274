/*
 * Carries the stored graphics settings over to the window and the frame clock. RegisterSetup hooks
 * InitMethod to the first scene load, and InitMethod then passes each setting, read in its
 * validated form, through the public setters. The window setters return on mobile platforms before
 * they check their argument, so a bad value throws only elsewhere.
 */
#include "game/Managers/Static/ScreenManager.h"

#include <stdexcept>
#include <string>

#include "game/Settings/GraphicsSettings.h"
#include "platform/App/Application.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {
namespace {

// A screen mode of 7 gives "ScreenMode doesn't include it (Parameter 'screenMode')" and, on a
// second line, "Actual value was 7."
[[noreturn]] void ThrowOutOfRange(const char* parameter, int value, const char* message)
{
    throw std::out_of_range(std::string(message) + " (Parameter '" + parameter + "')\nActual value was " +
                            Platform::FormatInt(value) + ".");
}

// A stored height makes a window when it yields a width (height / 9 × 16) of at least one pixel.
bool MakesAWindow(int height)
{
    return height >= 9;
}

}  // namespace

void ScreenManager::SetScreenMode(ScreenMode screenMode)
{
    if (Platform::Application::IsMobilePlatform())
        return;
    switch (screenMode) {
    case ScreenMode::Windowed:
        Platform::Application::Current().SetFullScreenMode(Platform::FullScreenMode::Windowed);
        return;
    case ScreenMode::Fullscreen:
        Platform::Application::Current().SetFullScreenMode(Platform::FullScreenMode::FullScreenWindow);
        return;
    }
    ThrowOutOfRange("screenMode", static_cast<int>(screenMode), "ScreenMode doesn't include it");
}

void ScreenManager::SetResolution(ResolutionPreset preset)
{
    if (Platform::Application::IsMobilePlatform())
        return;
    const int height = static_cast<int>(preset);
    if (!MakesAWindow(height))
        ThrowOutOfRange("preset", height, "ResolutionPreset gives no window");
    const glm::ivec2 size = SizeOf(preset);
    Platform::Application::Current().SetResolution(size.x, size.y);
}

glm::ivec2 ScreenManager::SizeOf(ResolutionPreset preset)
{
    const int height = static_cast<int>(preset);
    // Dividing first keeps the width a multiple of 16: 900 gives 100 × 16 = 1600, and 1000 would
    // give 111 × 16 = 1776.
    return {height / 9 * 16, height};
}

ScreenManager::ResolutionPreset ScreenManager::StoredResolution()
{
    return static_cast<ResolutionPreset>(GraphicsSettings::Instance().ResolutionHeight.ValidValue(MakesAWindow));
}

void ScreenManager::SetFrameRateLimit(FPSPreset preset)
{
    Platform::Runtime::Current().Clock().SetTargetFrameRate(static_cast<int>(preset));
}

void ScreenManager::InitMethod()
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    const ResolutionPreset resolution = StoredResolution();
    SetResolution(resolution);
    SetScreenMode(static_cast<ScreenMode>(settings.ValidScreenMode()));
    SetResolution(resolution);
    // The setting is an index into FPSPresets, not a rate: 1 selects FPS_60. Indexing does no
    // range check, so the value has to come through ValidFrameRateLimitPreset.
    SetFrameRateLimit(FPSPresets[static_cast<size_t>(settings.ValidFrameRateLimitPreset())]);
}

void ScreenManager::RegisterSetup(Platform::SceneManager& scenes)
{
    scenes.AddAfterFirstSceneLoadHook([] { InitMethod(); });
}

}  // namespace Oskelt
