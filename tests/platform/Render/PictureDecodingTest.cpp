// Package pictures decoded straight into their textures' layout, reduced or not.

#include "platform/Render/PictureDecoding.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <functional>
#include <string>
#include <vector>

#include "platform/Render/Png.h"
#include "platform/Render/PremultipliedAlpha.h"
#include "tarvo/TestPng.h"

using namespace Platform;

namespace {

// Pixels that differ in every channel from pixel to pixel, with every alpha from 0 to 255.
std::vector<uint8_t> Noise(int width, int height, int channels)
{
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
    // The fixed seed makes the bytes the same in each run, and a shorter request gives the
    // beginning of a longer one.
    uint32_t seed = 99;
    for (auto& value : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after a few steps.
        value = static_cast<uint8_t>(seed >> 24);
    }
    return pixels;
}

// libpng hands over the file in pieces of its own choosing, so each call appends to the vector
// that was registered as the io pointer.
void OnWrite(png_structp png, png_bytep data, size_t length)
{
    auto* file = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    file->insert(file->end(), data, data + length);
}

// libpng reports errors by jumping back to the setjmp point. That point has its own small
// function, which holds no C++ objects of its own, so a jump skips no destructor here; the caller
// owns the vectors and cleans up.
bool WriteRows(png_structp png, png_infop info, std::vector<png_bytep>& rows, const std::function<void()>& header)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Runs after setjmp, since the calls that set the header can fail in the same way as the
    // writing.
    header();
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

// A file of the kinds the simplified writer cannot make: `rows` top first, `header` sets IHDR and the rest.
std::vector<uint8_t> LowLevelPng(int height, std::vector<uint8_t> rows,
                                 const std::function<void(png_structp, png_infop)>& header)
{
    std::vector<uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, OnWrite, nullptr);
    std::vector<png_bytep> pointers;
    // Bytes per row follow from the buffer, for example 37 * 11 * 4 = 1628 bytes over 11 rows give
    // 148. The height must not be zero and must divide the buffer evenly.
    const size_t stride = rows.size() / static_cast<size_t>(height);
    for (int y = 0; y < height; ++y)
        pointers.push_back(rows.data() + static_cast<size_t>(y) * stride);
    const bool written = WriteRows(png, info, pointers, [&] { header(png, info); });
    // Done before the result is looked at, so the libpng structures are freed on failure too.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error("LowLevelPng: libpng refused the picture");
    return file;
}

struct Kind {
    const char* Name;
    std::function<std::vector<uint8_t>(int width, int height)> Make;
};

std::vector<Kind> Kinds()
{
    // `channels` is really the number of bytes per pixel: the 16-bit kind passes 8, for four
    // components of two bytes. The inner lambda copies both values because it outlives this call.
    const auto simple = [](uint32_t format, int channels) {
        return [=](int width, int height) {
            return TarvoTest::EncodePng(width, height, format, Noise(width, height, channels));
        };
    };
    return {
        {"grey", simple(PNG_FORMAT_GRAY, 1)},
        {"colour", simple(PNG_FORMAT_RGB, 3)},
        {"colour and alpha", simple(PNG_FORMAT_RGBA, 4)},
        {"grey and alpha", simple(PNG_FORMAT_GA, 2)},
        {"16-bit colour and alpha", simple(PNG_FORMAT_LINEAR_RGB_ALPHA, 8)},
        {"palette with transparency",
         [](int width, int height) {
             // One byte per pixel, brought into the range 0 to 3 because the palette has four
             // entries.
             std::vector<uint8_t> indices = Noise(width, height, 1);
             for (auto& index : indices)
                 index %= 4;
             return LowLevelPng(height, indices, [=](png_structp png, png_infop info) {
                 png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                              PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                 static png_color palette[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {90, 90, 90}};
                 // Three alphas for four colours: by the PNG standard the entries without one are
                 // opaque, so the last grey has alpha 255.
                 static png_byte alpha[] = {255, 128, 0};
                 png_set_PLTE(png, info, palette, 4);
                 png_set_tRNS(png, info, alpha, 3, nullptr);
             });
         }},
        {"interlaced",
         [](int width, int height) {
             return LowLevelPng(height, Noise(width, height, 4), [=](png_structp png, png_infop info) {
                 // Adam7 spreads the picture over seven passes, so a row is complete only late in
                 // the file and cannot be finished as soon as it is first read.
                 png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                              PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
             });
         }},
        {"linear gamma",
         [](int width, int height) {
             return LowLevelPng(height, Noise(width, height, 3), [=](png_structp png, png_infop info) {
                 png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                              PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                 // Declares the samples to be linear, so a reader has to convert them and cannot
                 // take the bytes over as they are.
                 png_set_gAMA(png, info, 1.0);
             });
         }},
    };
}

TEST(PictureDecoding, EveryKindOfFileGivesTheGeneralReadersPixelsPremultiplied)
{
    // Neither side is a multiple of 4 or 8, which leaves uneven rows and partly filled interlace
    // passes.
    constexpr int width = 37, height = 11;
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        const std::vector<uint8_t> file = kind.Make(width, height);
        // The expected pixels take the long way, a general decode followed by a separate
        // premultiplication, while the tested function does both in one go.
        PngImage expected = Png::Decode(file);
        PremultiplyAlpha(expected.Pixels);
        const DecodedPicture picture = DecodePackagePicture(file);
        EXPECT_EQ(picture.Size, glm::ivec2(width, height));
        EXPECT_EQ(picture.SourceSize, glm::ivec2(width, height));
        // Compared as a truth value so that a mismatch does not print 1628 bytes.
        EXPECT_TRUE(picture.Pixels == expected.Pixels);
    }
}

TEST(PictureDecoding, AReducedPictureIsTheMeanOfTheAreaEachPixelCovers)
{
    // 5 by 5 to 3 by 3: output pixel 0 covers source pixels 0 and 1 by 0.6 and 0.4, pixel 1
    // covers 1, 2 and 3 by 0.2, 0.6 and 0.2, pixel 2 covers 3 and 4 by 0.4 and 0.6.
    const double weights[3][5] = {{0.6, 0.4, 0, 0, 0}, {0, 0.2, 0.6, 0.2, 0}, {0, 0, 0, 0.4, 0.6}};
    std::vector<uint8_t> pixels = Noise(5, 5, 4);
    // Byte 3 is the first alpha and 16 bytes are four pixels, so pixels 0, 4, 8 and so on up to 24
    // become transparent.
    for (size_t i = 3; i < pixels.size(); i += 16)
        pixels[i] = 0;  // fully transparent pixels, whose colour must not show
    // 5 * 0.6 = 3 pixels on each side.
    const DecodedPicture picture = DecodePackagePicture(TarvoTest::EncodePng(5, 5, PNG_FORMAT_RGBA, pixels), 0.6f);
    ASSERT_EQ(picture.Size, glm::ivec2(3, 3));
    EXPECT_EQ(picture.SourceSize, glm::ivec2(5, 5));

    std::vector<uint8_t> premultiplied = pixels;  // rows top first, as in the file
    // The mean has to be taken over premultiplied values; with straight ones the colour of the
    // transparent pixels would leak into their neighbours.
    PremultiplyAlpha(premultiplied);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c) {
                // Each output pixel spans 5 / 3 source pixels per axis, so a fully covered one
                // weighs 3 / 5 = 0.6. Output 0 takes all of source 0 and two thirds of source 1,
                // which gives 0.6 and 0.4. The weights of both axes are multiplied.
                double sum = 0;
                for (int sy = 0; sy < 5; ++sy)
                    for (int sx = 0; sx < 5; ++sx)
                        sum += weights[y][sy] * weights[x][sx] * premultiplied[static_cast<size_t>(sy * 5 + sx) * 4 + c];
                // The picture's rows go bottom first.
                const int got = picture.Pixels[static_cast<size_t>((2 - y) * 3 + x) * 4 + c];
                // Half a step is what one rounding to the nearest value can cost. Rounding once
                // more in between, say after each row, could exceed it.
                EXPECT_NEAR(got, sum, 0.5 + 1e-3) << "pixel " << x << ", " << y << " channel " << c;
            }
}

TEST(PictureDecoding, ReducedSizesRoundToTheNearestPixelAndKeepAFlatColourExact)
{
    struct Case {
        glm::ivec2 From, To;
    };
    for (const Case c : {Case{{3840, 2160}, {2304, 1296}}, Case{{1200, 2400}, {720, 1440}}, Case{{1, 1}, {1, 1}},
                         Case{{2, 7}, {1, 4}}, Case{{1, 2}, {1, 1}}, Case{{129, 64}, {77, 38}}}) {
        SCOPED_TRACE(std::to_string(c.From.x) + "x" + std::to_string(c.From.y));
        // For example 129 * 0.6 = 77.4 gives 77 and 64 * 0.6 = 38.4 gives 38. A side of 1 gives
        // 0.6 and stays at 1.
        EXPECT_EQ(ReducedSize(c.From, 0.6f), c.To);
        // The two large cases check only the size; encoding and decoding them would slow the test
        // down.
        if (c.From.x * c.From.y > 10000)
            continue;
        std::vector<uint8_t> flat(static_cast<size_t>(c.From.x) * c.From.y * 4);
        for (size_t i = 0; i < flat.size(); i += 4)
            flat[i] = 180, flat[i + 1] = 40, flat[i + 2] = 9, flat[i + 3] = 200;
        // The mean of equal pixels is that pixel, so only the premultiplication shows: 180 * 200 /
        // 255 = 141.2, 40 * 200 / 255 = 31.4 and 9 * 200 / 255 = 7.1. Weights that did not add up
        // to 1 would shift these.
        const DecodedPicture picture = DecodePackagePicture(TarvoTest::EncodePng(c.From.x, c.From.y, PNG_FORMAT_RGBA, flat), 0.6f);
        ASSERT_EQ(picture.Size, c.To);
        for (size_t i = 0; i < picture.Pixels.size(); i += 4)
            ASSERT_EQ(std::vector<uint8_t>(picture.Pixels.begin() + i, picture.Pixels.begin() + i + 4),
                      (std::vector<uint8_t>{141, 31, 7, 200}))
                << "pixel " << i / 4;
    }
}

TEST(PictureDecoding, DamagedFilesAndBadScalesAreRefused)
{
    std::vector<uint8_t> file = TarvoTest::EncodePng(40, 40, PNG_FORMAT_RGBA, Noise(40, 40, 4));
    // Noise hardly compresses, so the first half holds an intact header and part of the pixels,
    // and the error appears only in the middle of decoding.
    file.resize(file.size() / 2);
    // Both the plain and the reducing way through the decoder must notice the missing data.
    for (const float scale : {1.0f, 0.6f})
        EXPECT_THROW(DecodePackagePicture(file, scale), PngError) << scale;
    EXPECT_THROW(DecodePackagePicture(std::vector<uint8_t>{1, 2, 3}), PngError);
    // The file is valid here, so the scale of 0 is refused as a bad argument and not as a damaged
    // picture.
    EXPECT_THROW(DecodePackagePicture(TarvoTest::EncodePng(2, 2, PNG_FORMAT_RGBA, Noise(2, 2, 4)), 0), std::invalid_argument);
}

TEST(PictureDecoding, APictureNoLongerWantedStopsDecoding)
{
    // Tall enough that the decoder asks more than once before it is finished.
    const std::vector<uint8_t> file = TarvoTest::EncodePng(8, 300, PNG_FORMAT_RGBA, Noise(8, 300, 4));
    for (const float scale : {1.0f, 0.6f}) {
        int asked = 0;
        // Answers no the first time and yes the second, so decoding is already under way when it
        // is told to stop.
        EXPECT_THROW(DecodePackagePicture(file, scale, [&] { return ++asked == 2; }), DecodeStopped) << scale;
        EXPECT_EQ(asked, 2);  // asked now and then, not for every row
        // A callback that never stops the work must leave the pixels the same as having none.
        EXPECT_EQ(DecodePackagePicture(file, scale, [] { return false; }).Pixels, DecodePackagePicture(file, scale).Pixels);
    }
}

}  // namespace
