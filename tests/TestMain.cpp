// Shared main of every test binary: headless by default, overridable from outside.
#include <gtest/gtest.h>

#include "platform/Assets/AssetStore.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // 0: a developer's own setting wins, so a test can be watched on a real display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // As in the game: the pictures and music the build makes are found after the package's own.
    Platform::AssetStore::Shared().AddRoot(OSKELT_GENERATED_ASSET_DIR);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Under LeakSanitizer: SDL keeps per-thread error buffers and the sanitizer runtime its own
// allocations until the process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2\nleak:libubsan\n";
}
