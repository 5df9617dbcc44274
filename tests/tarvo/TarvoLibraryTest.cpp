// The native image library through its C interface.

#include "tarvo/Tarvo.h"
#include "tarvo/TestPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using TarvoTest::EncodePng;
using TarvoTest::FlipRows;

namespace {

// Lets a unique_ptr release the C handle, so a test that stops at a failed ASSERT still frees its
// images.
struct Free {
    void operator()(tarvo_image* image) const { tarvo_free(image); }
};
using Image = std::unique_ptr<tarvo_image, Free>;

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one. The same holds for the other helpers here.
Image Create()
{
    Image image(tarvo_create());
    EXPECT_NE(image, nullptr);
    return image;
}

// An image without a picture has TARVO_FORMAT_NONE and counts 0 bytes per pixel.
int BytesPerPixel(uint8_t format) { return format == TARVO_FORMAT_RGB ? 3 : format == TARVO_FORMAT_RGBA ? 4 : 0; }

// Sizes the buffer from the image's own width, height and format, so a wrong value there shows up
// as a wrong copy. The image must hold a picture: copying out of an empty one returns 0 and fails
// the check.
std::vector<uint8_t> Copy(tarvo_image* image)
{
    std::vector<uint8_t> out(static_cast<size_t>(tarvo_get_width(image)) * tarvo_get_height(image) *
                             BytesPerPixel(tarvo_get_format(image)));
    EXPECT_NE(tarvo_copy_to_memory(image, out.data(), out.size()), 0) << tarvo_get_error_message(image);
    return out;
}

// The width tells whether the load was accepted, since a refused raw load leaves the image empty
// with a width of 0.
Image Raw(const std::vector<uint8_t>& pixels, int width, int height, uint8_t format)
{
    Image image = Create();
    tarvo_load_raw(image.get(), pixels.data(), pixels.size(), width, height, format);
    EXPECT_EQ(tarvo_get_width(image.get()), width);
    return image;
}

// Returns a std::string so that EXPECT_EQ compares the text and not the pointers, and so that the
// text survives later calls on the image.
std::string Message(tarvo_image* image) { return tarvo_get_error_message(image); }

// A 2 × 3 picture whose every channel byte differs, in libpng's pixel layout.
std::vector<uint8_t> Distinct(int channels)
{
    // With four channels the last byte is 10 + 9 * 23 = 217, so nothing wraps and no value occurs
    // twice. A swapped row, pixel or channel therefore cannot go unnoticed.
    std::vector<uint8_t> pixels(static_cast<size_t>(2 * 3 * channels));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(10 + 9 * i);
    return pixels;
}

// Grey values expanded to RGB, with alpha after them when there is one.
std::vector<uint8_t> GreyToColour(const std::vector<uint8_t>& grey, bool alpha)
{
    std::vector<uint8_t> out;
    // With alpha the input comes in pairs: {10, 19} becomes {10, 10, 10, 19}. Without it, {10, 19}
    // becomes two pixels, {10, 10, 10, 19, 19, 19}.
    for (size_t i = 0; i < grey.size(); i += alpha ? 2 : 1) {
        out.insert(out.end(), {grey[i], grey[i], grey[i]});
        if (alpha)
            out.push_back(grey[i + 1]);
    }
    return out;
}

}  // namespace

// Encodes the same 2 × 3 picture in four pixel layouts and compares the decoded bytes with the
// source turned upside down. Grey pictures are expected back as RGB, and as RGBA when they have
// alpha.
TEST(TarvoLibrary, DecodesPngsOfEachColourTypeWithTheBottomRowFirst)
{
    struct Case {
        const char* Name;
        uint32_t PngFormat;
        int Channels;
        uint8_t Format;
        bool Grey;
    };
    const Case cases[] = {
        {"RGB", PNG_FORMAT_RGB, 3, TARVO_FORMAT_RGB, false},
        {"RGBA", PNG_FORMAT_RGBA, 4, TARVO_FORMAT_RGBA, false},
        {"grey", PNG_FORMAT_GRAY, 1, TARVO_FORMAT_RGB, true},
        {"grey and alpha", PNG_FORMAT_GA, 2, TARVO_FORMAT_RGBA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<uint8_t> source = Distinct(c.Channels);
        const std::vector<uint8_t> file = EncodePng(2, 3, c.PngFormat, source);
        Image image = Create();
        ASSERT_NE(tarvo_load(image.get(), file.data(), static_cast<uint32_t>(file.size())), 0) << Message(image.get());
        EXPECT_EQ(tarvo_get_width(image.get()), 2);
        EXPECT_EQ(tarvo_get_height(image.get()), 3);
        EXPECT_EQ(tarvo_get_format(image.get()), c.Format);
        // Grey is expanded before the rows are flipped, because FlipRows is given the pixel size
        // of the decoded format and not that of the PNG.
        const std::vector<uint8_t> topFirst = c.Grey ? GreyToColour(source, c.Channels == 2) : source;
        const std::vector<uint8_t> expected = FlipRows(topFirst, 2, 3, BytesPerPixel(c.Format));
        EXPECT_EQ(Copy(image.get()), expected);
        const uint8_t* buffer = tarvo_get_buffer(image.get());
        ASSERT_NE(buffer, nullptr);
        // The direct buffer must show the same bytes as the copy. The pointer carries no length,
        // so the expected size sets how much is read.
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + expected.size()), expected);
        EXPECT_EQ(Message(image.get()), "");
    }
}

TEST(TarvoLibrary, RawPixelsRoundTripAndCopiesStandAlone)
{
    // 3 × 2 pixels of 4 bytes make 24. Raw pixels come back in the order they went in, without the
    // row flip that PNG decoding applies.
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    Image a = Raw(pixels, 3, 2, TARVO_FORMAT_RGBA);
    EXPECT_EQ(tarvo_get_height(a.get()), 2);
    EXPECT_EQ(tarvo_get_format(a.get()), TARVO_FORMAT_RGBA);
    EXPECT_EQ(Copy(a.get()), pixels);

    Image b = Create();
    ASSERT_NE(tarvo_copy_from(b.get(), a.get()), 0);
    // Bytes past the image (a texture's smaller mip levels) are left where they are.
    const std::vector<uint8_t> rgbAndMore = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    // 1 × 2 RGB needs 6 of the 9 bytes. Loading over the source after the copy also shows whether
    // the two images share pixels.
    tarvo_load_raw(a.get(), rgbAndMore.data(), rgbAndMore.size(), 1, 2, TARVO_FORMAT_RGB);
    EXPECT_EQ(Copy(a.get()), (std::vector<uint8_t>{9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(tarvo_get_width(b.get()), 3) << "the copy keeps its own pixels";
    EXPECT_EQ(Copy(b.get()), pixels);

    EXPECT_NE(tarvo_copy_from(b.get(), b.get()), 0) << "copying from itself changes nothing";
    EXPECT_EQ(Copy(b.get()), pixels);
    Image empty = Create();
    // Copying an empty image counts as a success and empties the destination, unlike copying from
    // a null handle, which is refused.
    EXPECT_NE(tarvo_copy_from(b.get(), empty.get()), 0);
    EXPECT_EQ(tarvo_get_format(b.get()), TARVO_FORMAT_NONE) << "a copy of an empty image is empty";
}

TEST(TarvoLibrary, ResizesExactlyWhereTheMathsIsExact)
{
    struct Case {
        const char* Name;
        int Width, Height;
        uint8_t Format;
        std::vector<uint8_t> Pixels;
        int NewWidth, NewHeight;
        std::vector<uint8_t> Expected;
    };
    // Worked values: halving gives a first red of (0 + 40 + 20 + 60) / 4 = 30. When doubling,
    // output pixel 1 has its centre at 1.5 / 2 - 0.5 = 0.25 of the way between the sources, so 0
    // and 200 give 50; pixel 0 falls outside at -0.25 and takes the edge value. Colours are
    // weighted by alpha, so the clear pixel's blue of 255 does not leak in, while alpha itself
    // averages to 127.5 and rounds up to 128.
    const Case cases[] = {
        {"halving averages 2 x 2 blocks", 4, 2, TARVO_FORMAT_RGB,
         {0, 0, 0, 40, 80, 120, 100, 100, 100, 200, 200, 200,  //
          20, 40, 60, 60, 120, 180, 0, 0, 0, 100, 100, 100},
         2, 1, {30, 60, 90, 100, 100, 100}},
        {"a third averages three", 3, 1, TARVO_FORMAT_RGB, {10, 0, 255, 20, 0, 255, 60, 3, 255}, 1, 1, {30, 1, 255}},
        {"doubling interpolates between centres, edges held", 2, 1, TARVO_FORMAT_RGB,
         {0, 100, 8, 200, 100, 8}, 4, 1, {0, 100, 8, 50, 100, 8, 150, 100, 8, 200, 100, 8}},
        {"transparent pixels lend no colour", 2, 1, TARVO_FORMAT_RGBA, {200, 100, 0, 255, 0, 0, 255, 0}, 1, 1,
         {200, 100, 0, 128}},
        {"one side shrinks while the other grows", 2, 1, TARVO_FORMAT_RGB, {10, 20, 30, 30, 40, 50}, 1, 2,
         {20, 30, 40, 20, 30, 40}},
        {"same size keeps every pixel", 2, 1, TARVO_FORMAT_RGBA, {1, 2, 3, 4, 5, 6, 7, 8}, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Image image = Raw(c.Pixels, c.Width, c.Height, c.Format);
        ASSERT_NE(tarvo_resize(image.get(), c.NewWidth, c.NewHeight), 0) << Message(image.get());
        EXPECT_EQ(tarvo_get_width(image.get()), c.NewWidth);
        EXPECT_EQ(tarvo_get_height(image.get()), c.NewHeight);
        EXPECT_EQ(tarvo_get_format(image.get()), c.Format);
        EXPECT_EQ(Copy(image.get()), c.Expected);
    }
}

TEST(TarvoLibrary, ClipKeepsARectangleCountedFromTheBottomLeft)
{
    // 4 × 3 grey-ish RGB pixels whose value is their index in the buffer (bottom row first).
    std::vector<uint8_t> pixels;
    for (uint8_t i = 0; i < 12; ++i)
        pixels.insert(pixels.end(), {i, i, i});
    Image image = Raw(pixels, 4, 3, TARVO_FORMAT_RGB);
    // The index is y * 4 + x, so columns 1 and 2 of rows 1 and 2 are 5, 6, 9 and 10. The image is
    // 2 × 2 from here on, and the rectangles below are measured against that.
    ASSERT_NE(tarvo_clip(image.get(), 1, 1, 2, 2), 0) << Message(image.get());
    EXPECT_EQ(tarvo_get_width(image.get()), 2);
    EXPECT_EQ(tarvo_get_height(image.get()), 2);
    EXPECT_EQ(Copy(image.get()), (std::vector<uint8_t>{5, 5, 5, 6, 6, 6, 9, 9, 9, 10, 10, 10}));

    struct Rect {
        int X, Y, Width, Height;
    };
    // Covers negative origins, empty and negative sizes, and edges one past the image, such as 1 +
    // 2 = 3 against a width of 2. The INT32_MAX origins would overflow if origin and size were
    // added as 32-bit ints, so the bounds check has to avoid that sum.
    const Rect outside[] = {{-1, 0, 1, 1}, {0, -1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, -1}, {1, 0, 2, 1},
                            {0, 1, 1, 2},  {INT32_MAX, 0, 2, 1}, {0, INT32_MAX, 1, 2}};
    for (const Rect& r : outside) {
        SCOPED_TRACE(std::to_string(r.X) + "," + std::to_string(r.Y) + " " + std::to_string(r.Width) + "x" +
                     std::to_string(r.Height));
        EXPECT_EQ(tarvo_clip(image.get(), r.X, r.Y, r.Width, r.Height), 0);
        EXPECT_NE(Message(image.get()).find("does not lie inside the 2 x 2 image"), std::string::npos) << Message(image.get());
        EXPECT_EQ(tarvo_get_width(image.get()), 2) << "a refused clip leaves the image alone";
    }
}

TEST(TarvoLibrary, FailuresKeepTheImageAndExplainThemselves)
{
    const std::vector<uint8_t> file = EncodePng(2, 3, PNG_FORMAT_RGB, Distinct(3));
    std::vector<uint8_t> truncated(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    std::vector<uint8_t> corrupted = file;
    // Flipping the bits of one byte leaves the file's length as it was, so the decoder has to
    // notice the damage in the data itself.
    corrupted[TarvoTest::FindImageData(file) + 2] ^= 0xFF;
    const std::string text = "not a picture at all";
    const std::vector<uint8_t> notPng(text.begin(), text.end());
    const std::vector<uint8_t> tooWide = TarvoTest::WithHeaderSize(file, 16385, 1);
    // 16384 * 16384 * 3 = 805306368 bytes. Both sides are one less than the 16385 refused above,
    // so it is the total that is too large here. The small file's header merely claims these
    // sizes, which means the refusal must come from the header.
    const std::vector<uint8_t> tooMuch = TarvoTest::WithHeaderSize(file, 16384, 16384);  // 768 MiB as RGB

    struct Case {
        const char* Name;
        const std::vector<uint8_t>* Data;
        const char* MessageStart;
    };
    const std::vector<uint8_t> none;
    const Case cases[] = {
        {"truncated", &truncated, "Cannot decode the PNG image: "},
        {"corrupted image data", &corrupted, "Cannot decode the PNG image: "},
        {"not a PNG", &notPng, "Cannot decode the PNG image: Not a PNG file"},
        {"empty", &none, "Cannot decode an image from empty data"},
        {"a side past the cap", &tooWide, "Cannot decode the PNG image: the 16385 x 1 picture is too large"},
        {"more bytes than the cap", &tooMuch, "Cannot decode the PNG image: the 16384 x 16384 picture is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Image image = Create();
        // A good picture is loaded first so that the failed load has something to lose.
        ASSERT_NE(tarvo_load(image.get(), file.data(), static_cast<uint32_t>(file.size())), 0);
        const std::vector<uint8_t> before = Copy(image.get());
        // An empty vector's data() may or may not be null, so null is passed outright to make the
        // empty case the same everywhere.
        const uint8_t* data = c.Data->empty() ? nullptr : c.Data->data();
        EXPECT_EQ(tarvo_load(image.get(), data, static_cast<uint32_t>(c.Data->size())), 0);
        const std::string message = Message(image.get());
        // rfind with position 0 looks at the start of the text alone, so a result of 0 means that
        // the message begins with MessageStart.
        EXPECT_EQ(message.rfind(c.MessageStart, 0), 0u) << message;
        // The bare prefix has 29 characters; a longer message must have something after it.
        EXPECT_GT(message.size(), std::string("Cannot decode the PNG image: ").size()) << "names the reason";
        EXPECT_EQ(tarvo_get_width(image.get()), 2);
        EXPECT_EQ(Copy(image.get()), before) << "the image from before is still usable";
    }

    // From here one image that holds no picture goes through the operations that need one. The
    // failures share the handle, so each message must replace the one before.
    Image image = Create();
    std::vector<uint8_t> sink(64);
    EXPECT_EQ(tarvo_copy_to_memory(image.get(), sink.data(), sink.size()), 0);
    EXPECT_EQ(Message(image.get()), "Cannot copy an empty image");
    EXPECT_EQ(tarvo_resize(image.get(), 2, 2), 0);
    EXPECT_EQ(Message(image.get()), "Cannot resize an empty image");
    EXPECT_EQ(tarvo_clip(image.get(), 0, 0, 1, 1), 0);
    EXPECT_EQ(Message(image.get()), "Cannot clip an empty image");
    EXPECT_EQ(tarvo_get_buffer(image.get()), nullptr);

    // The same handle still accepts a picture after these failures.
    ASSERT_NE(tarvo_load(image.get(), file.data(), static_cast<uint32_t>(file.size())), 0);
    EXPECT_EQ(tarvo_resize(image.get(), 0, 5), 0);
    EXPECT_EQ(Message(image.get()), "Cannot resize to 0 x 5: both sides must be positive");
    // A null source is refused without emptying the destination; the width of 2 below covers this
    // call and the refused resize.
    EXPECT_EQ(tarvo_copy_from(image.get(), nullptr), 0);
    EXPECT_EQ(tarvo_get_width(image.get()), 2);
}

TEST(TarvoLibrary, CopyOutWritesNoMoreThanTheImageAndRefusesAShortDestination)
{
    const std::vector<uint8_t> pixels = Distinct(3);  // 2 x 3 RGB: 18 bytes
    Image image = Raw(pixels, 2, 3, TARVO_FORMAT_RGB);
    struct Case {
        const char* Name;
        // The size the library is told, which can be less than the 40 bytes that really stand
        // behind the pointer.
        size_t Size;
        bool Null;
        const char* Message;  // null: copied
    };
    const Case cases[] = {
        {"exactly the image", 18, false, nullptr},
        {"room to spare", 40, false, nullptr},
        {"one byte short", 17, false, "Cannot copy the 2 x 3 RGB image of 18 bytes to a destination of 17 bytes"},
        {"no room at all", 0, false, "Cannot copy the 2 x 3 RGB image of 18 bytes to a destination of 0 bytes"},
        {"a null destination", 18, true, "Cannot copy the image to a null destination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The sink has 40 bytes whatever size is passed, so a write too far lands in owned memory
        // and shows up as a changed 0xAB. The picture's largest byte is 10 + 9 * 17 = 163, below
        // 0xAB (171), so pixels cannot be mistaken for filler.
        std::vector<uint8_t> sink(40, 0xAB);
        const uint8_t result = tarvo_copy_to_memory(image.get(), c.Null ? nullptr : sink.data(), c.Size);
        std::vector<uint8_t> expected(40, 0xAB);
        if (c.Message == nullptr) {
            EXPECT_NE(result, 0) << Message(image.get());
            std::copy(pixels.begin(), pixels.end(), expected.begin());
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Message(image.get()), c.Message);
        }
        EXPECT_EQ(sink, expected) << "the image's bytes and not one more, or nothing on failure";
        EXPECT_EQ(tarvo_get_width(image.get()), 2) << "a refused copy leaves the image alone";
    }
}

TEST(TarvoLibrary, ARefusedRawLoadEmptiesTheImageAndSaysWhy)
{
    // 12 bytes are exactly a 2 × 2 RGB picture, so the same data serves for the good load and for
    // most of the refused ones.
    const std::vector<uint8_t> pixels(12, 7);
    struct Case {
        const char* Name;
        const uint8_t* Pixels;
        size_t Length;
        int Width, Height;
        uint8_t Format;
        const char* Message;
    };
    // In the last case 2147483647 * 2147483647 * 4 still fits in 64 unsigned bits, just below
    // 2^64. In 32 bits the product would wrap to a small number and the 12 bytes could pass as
    // enough.
    const Case cases[] = {
        {"no pixels", nullptr, 0, 2, 2, TARVO_FORMAT_RGB, "No raw pixels were given for a 2 x 2 image"},
        {"no format", pixels.data(), 12, 2, 2, TARVO_FORMAT_NONE, "Raw pixels of unknown format 0"},
        {"unknown format", pixels.data(), 12, 2, 2, 7, "Raw pixels of unknown format 7"},
        {"no width", pixels.data(), 12, 0, 2, TARVO_FORMAT_RGB, "Raw pixels of size 0 x 2: both sides must be positive"},
        {"one byte short", pixels.data(), 11, 2, 2, TARVO_FORMAT_RGB,
         "Raw pixels of 11 bytes are too few for a 2 x 2 RGB image of 12 bytes"},
        {"too few for RGBA", pixels.data(), 12, 2, 2, TARVO_FORMAT_RGBA,
         "Raw pixels of 12 bytes are too few for a 2 x 2 RGBA image of 16 bytes"},
        {"a length of 0", pixels.data(), 0, 1, 1, TARVO_FORMAT_RGB,
         "Raw pixels of 0 bytes are too few for a 1 x 1 RGB image of 3 bytes"},
        {"a huge size", pixels.data(), 12, INT32_MAX, INT32_MAX, TARVO_FORMAT_RGBA,
         "Raw pixels of 12 bytes are too few for a 2147483647 x 2147483647 RGBA image of 18446744056529682436 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a loaded picture, so the zeros below show that the refused load
        // removed it. A failed tarvo_load does the opposite and keeps the old picture.
        Image image = Raw(pixels, 2, 2, TARVO_FORMAT_RGB);
        tarvo_load_raw(image.get(), c.Pixels, c.Length, c.Width, c.Height, c.Format);
        EXPECT_EQ(tarvo_get_width(image.get()), 0);
        EXPECT_EQ(tarvo_get_height(image.get()), 0);
        EXPECT_EQ(tarvo_get_format(image.get()), TARVO_FORMAT_NONE) << "the old picture is not handed out as the new one";
        EXPECT_EQ(Message(image.get()), c.Message);
    }
}

// Goes through the interface with a null handle: operations return 0, getters give the values of
// an empty image, and the two calls whose results are not checked merely have to return.
TEST(TarvoLibrary, ANullHandleIsRefusedNeverDereferenced)
{
    uint8_t byte = 0;
    tarvo_free(nullptr);
    EXPECT_EQ(tarvo_load(nullptr, &byte, 1), 0);
    tarvo_load_raw(nullptr, &byte, 1, 1, 1, TARVO_FORMAT_RGB);
    EXPECT_EQ(tarvo_get_width(nullptr), 0);
    EXPECT_EQ(tarvo_get_height(nullptr), 0);
    EXPECT_EQ(tarvo_get_format(nullptr), TARVO_FORMAT_NONE);
    EXPECT_EQ(tarvo_copy_to_memory(nullptr, &byte, 1), 0);
    EXPECT_EQ(tarvo_resize(nullptr, 1, 1), 0);
    EXPECT_EQ(tarvo_clip(nullptr, 0, 0, 1, 1), 0);
    EXPECT_EQ(tarvo_copy_from(nullptr, nullptr), 0);
    EXPECT_EQ(tarvo_get_buffer(nullptr), nullptr);
    // With no image to hold a message, the call still returns a readable string and not null, so
    // callers can print it unchecked.
    EXPECT_STREQ(tarvo_get_error_message(nullptr), "No image object (null handle)");
}
