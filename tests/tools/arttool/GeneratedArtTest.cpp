// The pictures the art tool wrote: every path the manifests name is there as a PNG that
// decodes, backgrounds are opaque scenes, poses stand on a transparent ground with the head
// where the avatar crop looks. Writes a contact sheet, build/tests/art-sample.png, to look at.

#include "tools/arttool/Manifest.h"

#include "platform/Assets/AssetStore.h"
#include "platform/Render/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the generated pictures by decoding them and measuring their pixels. The manifests,
// collected here from the asset folder, say which pictures must exist; the fixture's store loads
// them from the generated root, and Decode turns a path into pixels or throws. Rows are stored
// bottom first, so the tests read through PixelFromTop and their coordinates count from the top.
// The last test shrinks pictures with Paste onto one sheet and writes it as a PNG. The tests share
// no state, but the art tool must have run before them.
std::vector<fs::path> ManifestFiles() { return ArtTool::ManifestFilesIn(fs::path(OSKELT_ASSET_DIR) / "ArtManifest"); }

// Reads pictures from the generated root only, so that a file in assets/ cannot hide a missing one.
class GeneratedArtTest : public testing::Test {
protected:
    GeneratedArtTest() : Store(std::vector<fs::path>{OSKELT_GENERATED_ASSET_DIR}) {}

    Platform::PngImage Decode(const std::string& path) const
    {
        const auto bytes = Store.LoadBytes(Platform::AssetKind::Picture, path);
        // A throw works where ASSERT_TRUE cannot: that macro returns without a value, and this
        // method has to return a picture. By default GoogleTest reports the exception as a failure
        // of the running test.
        if (!bytes)
            throw std::runtime_error("missing " + path);
        return Platform::Png::Decode(*bytes);
    }

    Platform::AssetStore Store;
};

// The pixel at (x, y) counted from the top, as a painter sees the picture.
const uint8_t* PixelFromTop(const Platform::PngImage& image, int x, int y)
{
    // With four bytes a pixel and the bottom row first, y 0 of a 2160-row picture is stored row
    // 2159. Neither coordinate is checked: x must be below Width and y below Height.
    return &image.Pixels[(static_cast<size_t>(image.Height - 1 - y) * image.Width + x) * 4];
}

TEST_F(GeneratedArtTest, EveryPathTheManifestsNameIsAGeneratedPicture)
{
    const ArtTool::Manifest manifest = ArtTool::LoadManifest(ManifestFiles());
    // Misses are gathered rather than failed one by one, so a single run tells how many there are.
    // An entry can stand for several paths, hence the inner loop.
    std::vector<std::string> missing;
    for (const ArtTool::ArtEntry& entry : manifest.Entries)
        for (const std::string& path : ArtTool::ProducedPaths(entry))
            if (!Store.Resolve(Platform::AssetKind::Picture, path))
                missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first " << (missing.empty() ? "" : missing[0]);
}

TEST_F(GeneratedArtTest, BackgroundsAreOpaqueDetailedScenesAtSixteenByNine)
{
    for (const char* path : {"BackGround/教室/早", "BackGround/公交站台/L3-夜晚开灯", "BackGround/电影院/电影院"}) {
        const Platform::PngImage image = Decode(path);
        EXPECT_EQ(image.Width, 3840) << path;
        EXPECT_EQ(image.Height, 2160) << path;
        int opaque = 0, samples = 0;
        double sum = 0, sumSquares = 0;
        // A coarse grid stands in for the whole picture: steps of 37 and 41 take 59 rows by 94
        // columns, 5546 samples.
        for (int y = 0; y < image.Height; y += 37)
            for (int x = 0; x < image.Width; x += 41) {
                const uint8_t* p = PixelFromTop(image, x, y);
                opaque += p[3] == 255;
                const double light = (p[0] + p[1] + p[2]) / 3.0;
                sum += light;
                sumSquares += light * light;
                ++samples;
            }
        EXPECT_EQ(opaque, samples) << path;
        const double mean = sum / samples;
        // The standard deviation, as the root of the mean square less the squared mean. One flat
        // colour gives 0; half the samples at 100 and half at 130 give 15, which passes.
        EXPECT_GT(std::sqrt(sumSquares / samples - mean * mean), 12.0) << path << " is nearly one flat colour";
    }
    const Platform::PngImage blend = Decode("BackGround/教室/早_Blend");
    EXPECT_LT(blend.Width, 1000);
    EXPECT_EQ(PixelFromTop(blend, 0, 0)[3], 255);
}

TEST_F(GeneratedArtTest, NightIsDarkerThanDayAndDuskIsWarmer)
{
    auto average = [&](const std::string& path) {
        const Platform::PngImage image = Decode(path);
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < image.Height; y += 29)
            for (int x = 0; x < image.Width; x += 31, ++n) {
                const uint8_t* p = PixelFromTop(image, x, y);
                r += p[0];
                g += p[1];
                b += p[2];
            }
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    const auto day = average("BackGround/小卧室/L0-白天");
    const auto dusk = average("BackGround/小卧室/L1-傍晚");
    const auto dark = average("BackGround/小卧室/L2-夜晚关灯");
    EXPECT_LT(dark[0] + dark[1] + dark[2], (day[0] + day[1] + day[2]) * 0.6);
    // Warmth is the ratio of red to blue, which scaling the brightness alone leaves unchanged.
    // With day at 120 over 100, dusk must exceed 1.32.
    EXPECT_GT(dusk[0] / dusk[2], day[0] / day[2] * 1.1);
}

TEST_F(GeneratedArtTest, APoseStandsOnATransparentGroundWithItsHeadInTheAvatarCrop)
{
    const Platform::PngImage pose = Decode("Character/Serrin/开心");
    ASSERT_EQ(pose.Width, 1200);
    ASSERT_EQ(pose.Height, 2400);
    EXPECT_EQ(PixelFromTop(pose, 5, 5)[3], 0);
    EXPECT_EQ(PixelFromTop(pose, 5, 2395)[3], 0);
    // The avatar crop (scale 3 at (0.3333, 0.79)) is a 400-pixel square from x 400, y 104 from the top.
    int opaque = 0, samples = 0;
    // The square's top is 2400 - 0.79 × 2400 - 400 = 104. The grid stays inside it with 33 by 28
    // samples, 924 in all, of which more than 831 must be opaque.
    for (int y = 150; y < 480; y += 10)
        for (int x = 460; x < 740; x += 10, ++samples)
            opaque += PixelFromTop(pose, x, y)[3] == 255;
    EXPECT_GT(opaque, samples * 9 / 10);
    EXPECT_EQ(PixelFromTop(pose, 600, 2385)[3], 0) << "between the feet";
    EXPECT_EQ(PixelFromTop(pose, 540, 2380)[3], 255) << "a shoe on the bottom edge";
}

// Box-filters `image` into a `w` × `h` tile at (left, top) of the sheet, over a light grey ground.
void Paste(std::vector<uint8_t>& sheet, int sheetWidth, int sheetHeight, const Platform::PngImage& image, int left,
           int top, int w, int h)
{
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            // The source columns this tile pixel averages. Shrinking 3840 to 396 gives columns 0
            // to 8, then 9 to 18. Where the source is smaller than the tile the span would be
            // empty, so max keeps one column and the pixel is repeated.
            const int x0 = tx * image.Width / w, x1 = std::max(x0 + 1, (tx + 1) * image.Width / w);
            const int y0 = ty * image.Height / h, y1 = std::max(y0 + 1, (ty + 1) * image.Height / h);
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            // Skipping alternate pixels saves work on large pictures. Both spans hold at least one
            // pixel, so n is never 0 in the divisions below.
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2, ++n) {
                    const uint8_t* p = PixelFromTop(image, x, y);
                    // Colour is weighted by alpha, so the colour stored in a fully transparent
                    // pixel does not tint the tile.
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * p[3] / 255.0;
                    sum[3] += p[3];
                }
            const double alpha = sum[3] / n / 255.0;
            const int sx = left + tx, sy = top + ty;
            // Only the right and bottom edges are clipped; left and top must not be negative.
            if (sx >= sheetWidth || sy >= sheetHeight)
                continue;
            uint8_t* out = &sheet[(static_cast<size_t>(sheetHeight - 1 - sy) * sheetWidth + sx) * 4];
            // The ground shows through by what alpha leaves: an opaque pixel keeps its colour, a
            // clear one becomes 205. The sum cannot pass 255, so it fits the byte.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::lround(sum[c] / n + 205 * (1 - alpha)));
            out[3] = 255;
        }
}

TEST_F(GeneratedArtTest, AContactSheetOfThePicturesIsWritten)
{
    const ArtTool::Manifest manifest = ArtTool::LoadManifest(ManifestFiles());
    // These point into manifest.Entries, so the manifest must stay alive and unchanged until the
    // sheet is drawn.
    std::vector<const ArtTool::ArtEntry*> backgrounds, poses, others;
    for (const ArtTool::ArtEntry& entry : manifest.Entries) {
        if (entry.Kind == "background")
            backgrounds.push_back(&entry);
        else if (entry.Kind == "pose")
            poses.push_back(&entry);
        else
            others.push_back(&entry);
    }
    // The three bands fill the same width: 6 × 400, 24 × 100 and 8 × 300. A change to one tile
    // width needs its column count changed too, here and in the loops below.
    constexpr int width = 2400, tileW = 400, tileH = 225, poseW = 100, poseH = 200, otherH = 225;
    // Rounds up to whole rows: 7 backgrounds need 12 / 6 = 2 rows, and none need 0.
    const int backgroundRows = static_cast<int>((backgrounds.size() + 5) / 6);
    const int poseRows = static_cast<int>((poses.size() + 23) / 24);
    const int otherRows = static_cast<int>((others.size() + 7) / 8);
    const int height = backgroundRows * tileH + poseRows * poseH + otherRows * otherH;
    std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        Paste(sheet, width, height, Decode(backgrounds[i]->Path), static_cast<int>(i % 6) * tileW,
              static_cast<int>(i / 6) * tileH, tileW - 4, tileH - 4);
    int top = backgroundRows * tileH;
    for (size_t i = 0; i < poses.size(); ++i)
        Paste(sheet, width, height, Decode(poses[i]->Path), static_cast<int>(i % 24) * poseW,
              top + static_cast<int>(i / 24) * poseH, poseW - 2, poseH - 2);
    top += poseRows * poseH;
    for (size_t i = 0; i < others.size(); ++i) {
        const Platform::PngImage image = Decode(others[i]->Path);
        // Keeps the proportions at a height of 221 until the width reaches 296. A 96 × 96 icon
        // becomes 221 wide; a 600 × 200 panel would need 663 and is squeezed to 296.
        const int w = std::min(300 - 4, image.Width * (otherH - 4) / image.Height);
        Paste(sheet, width, height, image, static_cast<int>(i % 8) * 300, top + static_cast<int>(i / 8) * otherH, w,
              otherH - 4);
    }
    const std::vector<uint8_t> png = Platform::Png::Encode(width, height, 4, sheet);
    const fs::path file = fs::path(OSKELT_TEST_OUTPUT_DIR) / "art-sample.png";
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the check below.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
