// Save thumbnails loaded in the background for the save/load page.

#include "game/Managers/Static/DataManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "game/Managers/ServicesTestSupport.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Png.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/Texture2D.h"

using namespace Oskelt;
using Platform::Color32;
using Platform::LogLevel;

namespace {

// Saves slots through DataManager, loads their thumbnails while running frames, and collects under
// each slot number what the callbacks deliver.
class Thumbnails : public ServicesTest::ServicesFixture {
protected:
    Thumbnails() { Platform::IRenderDevice::SetCurrent(&Device); }
    ~Thumbnails() override
    {
        // The textures must be released while Device is still the current one. Left to the
        // member's own destruction, they would go only after the line below had cleared it.
        Loaded.clear();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    // Saves slot `index` the way the game does, with a one-colour thumbnail of `width` × `height`.
    static void SaveSlot(int index, int width, int height, Color32 color)
    {
        Platform::Texture2D screenshot(width, height);
        screenshot.SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * height, color));
        DataManager::SaveArchive("{}", &screenshot, index);
    }
    std::filesystem::path ScreenshotFile(int index) const
    {
        return DataManager::PathDatabase::GetArchivePath(index) / "Screenshot.png";
    }
    DataManager::TextureCallback Into(int index)
    {
        // Appends instead of overwriting, so a second delivery to the same slot is noticed. The
        // callback keeps a pointer to the fixture and must not run after it is gone.
        return [this, index](std::shared_ptr<Platform::Texture2D> texture) { Loaded[index].push_back(std::move(texture)); };
    }
    // Runs frames until `done` holds; false when it still does not after ten seconds.
    bool FramesUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so nothing runs if it already holds. The
        // short sleep leaves time for the background work.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Core.RunFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t LoadedCount() const
    {
        size_t count = 0;
        for (const auto& [index, textures] : Loaded)
            count += textures.size();
        return count;
    }
    Color32 Pixel(const Platform::Texture2D& texture)
    {
        // Reads the pixels back from the recording device. The first four bytes are enough,
        // because a saved thumbnail has a single colour.
        const auto& pixels = Device.Pixels(texture.NativeHandle());
        return {pixels[0], pixels[1], pixels[2], pixels[3]};
    }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device;
    std::map<int, std::vector<std::shared_ptr<Platform::Texture2D>>> Loaded;
};

TEST_F(Thumbnails, ConcurrentLoadsEachGetTheirOwnSlotsPicture)
{
    struct Slot {
        int Index;
        int Width, Height;
        Color32 Color;
    };
    // Every slot differs in size and colour, so a picture delivered to the wrong slot fails at
    // least one check.
    const Slot slots[] = {
        {0, 3, 2, {255, 0, 0, 255}}, {7, 5, 3, {0, 255, 0, 255}}, {42, 2, 7, {0, 0, 255, 255}}, {99, 8, 1, {90, 60, 30, 255}}};
    for (const Slot& slot : slots)
        SaveSlot(slot.Index, slot.Width, slot.Height, slot.Color);

    // Three rounds over four slots put 12 loads under way together, with three for the same file
    // each time.
    for (int round = 0; round < 3; ++round)
        for (const Slot& slot : slots)
            DataManager::LoadTextureAsync(slot.Index, Into(slot.Index));
    EXPECT_EQ(LoadedCount(), 0u);  // never inside the call

    ASSERT_TRUE(FramesUntil([&] { return LoadedCount() == 12; })) << LoadedCount() << " of 12 arrived";
    for (const Slot& slot : slots) {
        ASSERT_EQ(Loaded[slot.Index].size(), 3u) << slot.Index;
        for (const auto& texture : Loaded[slot.Index]) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->Width(), slot.Width) << slot.Index;
            EXPECT_EQ(texture->Height(), slot.Height) << slot.Index;
            // The loaded texture keeps no readable copy of its pixels, which is why the colour
            // check goes through the device.
            EXPECT_FALSE(texture->IsReadable());
            EXPECT_FALSE(texture->HasMipmaps());
            EXPECT_EQ(Pixel(*texture), slot.Color) << slot.Index;
        }
    }
    EXPECT_EQ(Log.Count(LogLevel::Warning) + Log.Count(LogLevel::Error), 0);
}

// Surrounds one good slot with several kinds of bad one. A failed load must neither call back with
// null nor disturb its neighbours.
TEST_F(Thumbnails, BadOrMissingThumbnailsCallNothingAndSpoilNoOtherSlot)
{
    SaveSlot(1, 4, 4, {10, 20, 30, 255});
    SaveSlot(2, 4, 4, {10, 20, 30, 255});
    // Overwrites a properly saved file: the signature is right, but what follows is no picture.
    ServicesTest::WriteFile(ScreenshotFile(2), "\x89PNG\r\n\x1a\nthis is no picture");  // damaged
    SaveSlot(3, 4, 4, {10, 20, 30, 255});
    const std::string whole = ServicesTest::ReadFile(ScreenshotFile(3));
    ServicesTest::WriteFile(ScreenshotFile(3), whole.substr(0, whole.size() / 2));     // cut short
    DataManager::SaveArchive("{}", nullptr, 4);                                          // no thumbnail

    DataManager::LoadTextureAsync(2, Into(2));
    DataManager::LoadTextureAsync(3, Into(3));
    DataManager::LoadTextureAsync(4, Into(4));
    DataManager::LoadTextureAsync(5, Into(5));  // no slot at all
    DataManager::LoadTextureAsync(1, nullptr);  // nobody to hand it to
    DataManager::LoadTextureAsync(1, Into(1));

    // The loads may finish in any order, so this waits for the good picture and for both warnings
    // before anything is checked.
    ASSERT_TRUE(FramesUntil([&] { return Loaded[1].size() == 1 && Log.Count(LogLevel::Warning) == 2; }));
    // Ten further frames let a surplus callback or warning turn up before the counts are compared.
    for (int i = 0; i < 10; ++i)
        Core.RunFrame(1.0 / 60);
    EXPECT_EQ(LoadedCount(), 1u);
    EXPECT_EQ(Loaded[1][0]->Width(), 4);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, ScreenshotFile(2).string()));
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, ScreenshotFile(3).string()));
    // Only the damaged and the shortened file are worth a warning; slots 4 and 5, without a
    // thumbnail, stay silent.
    EXPECT_EQ(Log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(Log.Count(LogLevel::Error), 0);
}

}  // namespace
