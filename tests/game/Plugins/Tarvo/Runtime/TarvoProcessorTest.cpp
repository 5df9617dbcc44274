// The binding to the native image library: loading it by name, the handle's exceptions, the processor.

#include "game/Plugins/Tarvo/Runtime/Interop.h"
#include "game/Plugins/Tarvo/Runtime/NativeLibrary.h"
#include "game/Plugins/Tarvo/Runtime/TarvoProcessor.h"
#include "platform/Render/Texture2D.h"
#include "tarvo/TestPng.h"
#include "DeleteWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

using namespace Oskelt::Tarvo;
using TarvoTest::EncodePng;

namespace {

// What the library itself says about `data`, asked directly through its C interface.
std::string LibraryMessageFor(const std::vector<uint8_t>& data)
{
    tarvo_image* image = tarvo_create();
    // A return of 0 means failure. Empty data is passed as an explicit null pointer, since data()
    // of an empty vector may or may not be null.
    EXPECT_EQ(tarvo_load(image, data.empty() ? nullptr : data.data(), static_cast<uint32_t>(data.size())), 0);
    // Copied into a string before tarvo_free, so the result does not depend on the image's
    // lifetime.
    std::string message = tarvo_get_error_message(image);
    tarvo_free(image);
    return message;
}

// Catches std::runtime_error and types derived from it; another exception type leaves the function
// and fails the test. If nothing is thrown, the failure is recorded and the empty string lets the
// caller's comparison go on.
template <class Call>
std::string ThrownMessage(Call&& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no std::runtime_error was thrown";
    return "";
}

// 2 × 2 RGBA, top row red and green, bottom row blue and half-transparent white.
const std::vector<uint8_t> c_TopFirst = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
// The same pixels with the two 8-byte rows swapped. This is the row order that raw loads and
// texture data use in these tests.
const std::vector<uint8_t> c_BottomFirst = {0, 0, 255, 255, 255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255};

}  // namespace

TEST(TarvoNativeLibrary, LoadsOnlyFromTheProgramsOwnFolderAndNamesWhatIsMissing)
{
    NativeLibrary library(Interop::LIBRARY_NAME);
    for (const char* entryPoint :
         {"tarvo_create", "tarvo_free", "tarvo_load", "tarvo_load_raw", "tarvo_get_width", "tarvo_get_height",
          "tarvo_get_format", "tarvo_copy_to_memory", "tarvo_resize", "tarvo_clip", "tarvo_copy_from",
          "tarvo_get_buffer", "tarvo_get_error_message"})
        EXPECT_NE(library.Resolve(entryPoint), nullptr) << entryPoint;

    try {
        // A missing entry point is reported by an exception that names it, not by a null result.
        library.Resolve("tarvo_no_such_entry");
        ADD_FAILURE() << "a missing entry point resolved";
    } catch (const NativeLibraryError& error) {
        EXPECT_NE(std::string(error.what()).find("entry point tarvo_no_such_entry"), std::string::npos) << error.what();
    }

    // On Linux this link leads to the running executable, which gives the expected folder without
    // relying on ExecutableFolder itself.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(NativeLibrary::ExecutableFolder(), folder);
    // "libpng16" is on the system's library path (the library itself links it), never beside the
    // program: it must not be found there either.
    for (const char* name : {"libTarvoNotInstalled", "libpng16"}) {
        SCOPED_TRACE(name);
        // Constructed outside the try block: a missing file is expected to show at the first
        // Resolve, not here.
        NativeLibrary missing(name);
        try {
            missing.Resolve("tarvo_create");
            ADD_FAILURE() << "a library outside the program's folder loaded";
        } catch (const NativeLibraryError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to load the native library " +
                                                     (folder / (std::string(name) + ".so")).string() +
                                                     ": the file does not exist");
        }
    }
}

// Run on its own (as CTest runs each test), this is the process's first use of the library: every
// entry point is resolved while eight threads race to call it first.
TEST(TarvoInterop, ManyThreadsMakingTheFirstCallsTogetherAllGetWorkingEntryPoints)
{
    constexpr int c_Threads = 8;
    // A countdown that serves as a start line: each thread lowers it and then spins until it
    // reaches 0, so all eight go on to their first library call at nearly the same moment.
    std::atomic<int> waiting{c_Threads};
    std::atomic<int> correct{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < c_Threads; ++t)
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            TarvoProcessor processor;
            processor.Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
            processor.Resize(1 + t, 2);
            // Width 1 + t, 2 rows and 4 bytes a pixel: 8 bytes for t = 0, 64 for t = 7. The
            // different widths would show up a result that came from another thread's image.
            std::vector<uint8_t> pixels(static_cast<size_t>(8 * (1 + t)));
            processor.Handle().CopyToMemory(std::span<uint8_t>(pixels));
            if (processor.Width() == 1 + t && processor.Height() == 2 && processor.Format() == TarvoFormat::RGBA)
                ++correct;
        });
    for (std::thread& thread : threads)
        thread.join();
    // Read after the joins, so every thread has finished counting.
    EXPECT_EQ(correct, c_Threads);
}

TEST(TarvoProcessor, DecodesAPngAndMakesAnUprightTextureThroughTheMaker)
{
    TarvoProcessor processor;
    EXPECT_EQ(processor.Format(), TarvoFormat::None);
    processor.Load(EncodePng(2, 2, PNG_FORMAT_RGBA, c_TopFirst));
    EXPECT_EQ(processor.Width(), 2);
    EXPECT_EQ(processor.Height(), 2);
    EXPECT_EQ(processor.Format(), TarvoFormat::RGBA);

    TarvoTextureData seen;
    const int texture = processor.GetTexture(false, true, true, [&](TarvoTextureData& data) {
        // Moved out of the maker's argument so that the checks can look at it after GetTexture has
        // returned.
        seen = std::move(data);
        return 42;
    });
    EXPECT_EQ(texture, 42) << "the maker's texture is the result";
    EXPECT_EQ(seen.Width, 2);
    EXPECT_EQ(seen.Height, 2);
    EXPECT_EQ(seen.Format, TarvoFormat::RGBA);
    // These three flags follow the order of the arguments false, true, true in the GetTexture
    // call.
    EXPECT_FALSE(seen.Mipmap);
    EXPECT_TRUE(seen.Linear);
    EXPECT_TRUE(seen.NoLongerReadable);
    // The PNG was encoded with its top row first, so equality with c_BottomFirst proves that the
    // rows were turned over on the way.
    EXPECT_EQ(seen.Pixels, c_BottomFirst) << "a texture's raw data starts with the bottom row";

    TarvoProcessor empty;
    bool made = false;
    // A processor that has loaded nothing has the format None, which maps to no texture format,
    // hence std::out_of_range. The maker sets made, so a call to it would be noticed.
    EXPECT_THROW(empty.GetTexture(false, true, true, [&](TarvoTextureData&) { return made = true; }), std::out_of_range);
    EXPECT_FALSE(made) << "an image without a format never reaches the render layer";
}

TEST(TarvoProcessor, FailuresThrowTheLibrarysOwnMessage)
{
    std::vector<uint8_t> damaged = EncodePng(2, 2, PNG_FORMAT_RGBA, c_TopFirst);
    // The closing IEND chunk of a PNG takes 12 bytes, so cutting 20 also damages the chunk before
    // it.
    damaged.resize(damaged.size() - 20);
    const std::vector<uint8_t> empty;

    TarvoProcessor processor;
    // Gives the failing calls a valid image to act on. The clip message below still speaks of a 2
    // x 2 image, which shows that the two failed loads left it in place.
    processor.Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
    EXPECT_EQ(ThrownMessage([&] { processor.Load(damaged); }), LibraryMessageFor(damaged));
    EXPECT_EQ(ThrownMessage([&] { processor.Load(empty); }), LibraryMessageFor(empty));
    // Starting at 1 with a side of 2, the rectangle reaches 3 on both axes, past the image's side
    // of 2.
    EXPECT_EQ(ThrownMessage([&] { processor.Clip(1, 1, 2, 2); }),
              "Clip rectangle 2 x 2 at (1, 1) does not lie inside the 2 x 2 image");
    EXPECT_EQ(ThrownMessage([&] { processor.Resize(-1, 1); }), "Cannot resize to -1 x 1: both sides must be positive");

    // The object stays usable after each failure.
    processor.Resize(1, 1);
    EXPECT_EQ(processor.Width(), 1);
}

TEST(TarvoProcessor, RawLoadsResizeClipAndCloneStandAlone)
{
    auto processor = std::make_shared<TarvoProcessor>();
    processor->Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
    // Cloned before the clip, so the clone must still have both rows afterwards.
    const std::unique_ptr<TarvoProcessor> clone = processor->Clone();
    // The image was loaded with its bottom row first, so y = 1 is the upper of the two rows.
    processor->Clip(0, 1, 2, 1);  // the top row
    EXPECT_EQ(processor->Height(), 1);
    // Two pixels of 4 bytes each, the size of the one row that is left.
    std::vector<uint8_t> top(8);
    processor->Handle().CopyToMemory(std::span<uint8_t>(top));
    EXPECT_EQ(top, std::vector<uint8_t>(c_TopFirst.begin(), c_TopFirst.begin() + 8));

    EXPECT_EQ(clone->Height(), 2) << "the clone keeps its own copy";
    clone->Resize(1, 1);
    // Alpha: (3 * 255 + 128) / 4 = 223.25, stored as 223. Each colour is 255 in one opaque pixel
    // and in the white one, so its mean is 255 * (255 + 128) / 893, about 109.4, stored as 109.
    std::vector<uint8_t> mean(4);
    clone->Handle().CopyToMemory(std::span<uint8_t>(mean));
    // Alpha-weighted mean: the half-transparent white counts half as much as the others.
    EXPECT_EQ(mean, (std::vector<uint8_t>{109, 109, 109, 223}));

    // Filled with a recognisable value so that even a partial copy would be seen. The 1 x 1 RGBA
    // image needs 4 bytes, one more than there is room for.
    std::vector<uint8_t> small(3, 0xAB);
    EXPECT_EQ(ThrownMessage([&] { clone->Handle().CopyToMemory(std::span<uint8_t>(small)); }),
              "Cannot copy the 1 x 1 RGBA image of 4 bytes to a destination of 3 bytes");
    EXPECT_EQ(small, std::vector<uint8_t>(3, 0xAB)) << "nothing written into a buffer too small";

    // The library is told how many bytes there are: too few leave an empty image, never an overrun.
    processor->Load(std::vector<uint8_t>(15), 2, 2, TarvoFormat::RGBA);
    // A 2 x 2 RGBA image needs 16 bytes and got 15. This raw load reports the shortage through an
    // empty image, not an exception.
    EXPECT_EQ(processor->Format(), TarvoFormat::None);
    EXPECT_EQ(processor->Width(), 0);
    // Loads a good image first, so that the None below comes from the empty load and is not left
    // over from the short one.
    processor->Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
    processor->Load(std::vector<uint8_t>(), 2, 2, TarvoFormat::RGBA);
    EXPECT_EQ(processor->Format(), TarvoFormat::None) << "absent pixels leave an empty image";
}

TEST(TarvoProcessor, DisposingTwiceFreesOnceAndLaterCallsFailCleanly)
{
    // The native object's pixels are freed with it: counting their frees counts the object's.
    auto processor = std::make_unique<TarvoProcessor>();
    processor->Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
    {
        // The buffer's address has to be taken before Dispose, because GetBuffer returns null
        // afterwards. The enclosing block ends this watch before the second one is created.
        TarvoTest::DeleteWatch freed(processor->Handle().GetBuffer());
        processor->Dispose();
        EXPECT_EQ(freed.Count(), 1);
        EXPECT_TRUE(processor->Handle().IsDisposed());
        // Must do nothing: the count checked after the reset below would show a second free.
        processor->Dispose();
        // After disposal the plain getters still answer, with 0, None and null, while the calls
        // listed further down throw.
        EXPECT_EQ(processor->Width(), 0);
        EXPECT_EQ(processor->Format(), TarvoFormat::None);
        EXPECT_EQ(processor->Handle().GetBuffer(), nullptr);
        // Large enough for the 2 x 2 RGBA image, so the copy can't fail for lack of room and the
        // disposed handle is the reason.
        std::vector<uint8_t> sink(16);
        for (const auto& call : std::vector<std::function<void()>>{
                 [&] { processor->Resize(1, 1); }, [&] { processor->Load(EncodePng(2, 2, PNG_FORMAT_RGBA, c_TopFirst)); },
                 [&] { processor->Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA); },
                 [&] { processor->Handle().CopyToMemory(std::span<uint8_t>(sink)); }, [&] { processor->Clone(); }})
            EXPECT_EQ(ThrownMessage(call), "The image object has already been freed");
        processor.reset();
        EXPECT_EQ(freed.Count(), 1) << "the destructor of a disposed processor frees nothing again";
    }

    auto undisposed = std::make_unique<TarvoProcessor>();
    undisposed->Load(c_BottomFirst, 2, 2, TarvoFormat::RGBA);
    // Watches the second processor's own buffer, with no Dispose call before the reset, so the one
    // free counted comes from the destructor.
    TarvoTest::DeleteWatch freed(undisposed->Handle().GetBuffer());
    undisposed.reset();
    EXPECT_EQ(freed.Count(), 1) << "an undisposed processor is freed by its destructor";
}

TEST(TarvoFormat, MapsRgbAndRgbaToTheirTextureFormatsAndRefusesAnythingElse)
{
    using Platform::TextureFormat;
    EXPECT_EQ(TarvoFormatExtension::ToTextureFormat(TarvoFormat::RGB), TextureFormat::RGB24);
    EXPECT_EQ(TarvoFormatExtension::ToTextureFormat(TarvoFormat::RGBA), TextureFormat::RGBA32);
    EXPECT_EQ(TarvoFormatExtension::ToTarvoFormat(TextureFormat::RGB24), TarvoFormat::RGB);
    EXPECT_EQ(TarvoFormatExtension::ToTarvoFormat(TextureFormat::RGBA32), TarvoFormat::RGBA);
    // None is refused like the values that name no format, so an empty image can't be turned into
    // a texture format by accident.
    for (const auto format : {TarvoFormat::None, static_cast<TarvoFormat>(3), static_cast<TarvoFormat>(255)}) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_THROW(TarvoFormatExtension::ToTextureFormat(format), std::out_of_range);
    }
    // R8 is a real texture format without a Tarvo counterpart; the cast value stands for one the
    // mapping does not know.
    for (const auto format : {TextureFormat::R8, static_cast<TextureFormat>(42)}) {
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_THROW(TarvoFormatExtension::ToTarvoFormat(format), std::out_of_range);
    }
}

TEST(TarvoProcessor, LoadsATexturesPixelsAndRefusesAFormatItCannotHold)
{
    Platform::Texture2D texture(2, 2, Platform::TextureFormat::RGBA32);
    // The texture takes the bytes as they are, bottom row first. The comparison after the load
    // expects the same order, so loading from a texture must not turn the rows over.
    texture.LoadRawTextureData(c_BottomFirst);
    TarvoProcessor processor;
    processor.Load(texture);
    EXPECT_EQ(processor.Width(), 2);
    EXPECT_EQ(processor.Height(), 2);
    EXPECT_EQ(processor.Format(), TarvoFormat::RGBA);
    std::vector<uint8_t> pixels(16);
    processor.Handle().CopyToMemory(std::span<uint8_t>(pixels));
    EXPECT_EQ(pixels, c_BottomFirst);

    Platform::Texture2D mask(2, 2, Platform::TextureFormat::R8);
    // The processor still holds the RGBA image from above, and its unchanged format shows that the
    // refusal came before anything was replaced.
    EXPECT_THROW(processor.Load(mask), std::out_of_range);
    EXPECT_EQ(processor.Format(), TarvoFormat::RGBA) << "refused before the library was called";
}

TEST(TarvoInterop, AMissingErrorTextBecomesAClearMessage)
{
    // A null pointer and an empty text both get the fallback sentence, so an exception never
    // carries a blank message; any other text, as in the last check, passes through unchanged.
    EXPECT_EQ(Interop::ErrorText(nullptr), "The image library reported a failure but gave no reason");
    EXPECT_EQ(Interop::ErrorText(""), "The image library reported a failure but gave no reason");
    EXPECT_EQ(Interop::ErrorText("Cannot clip an empty image"), "Cannot clip an empty image");
}
