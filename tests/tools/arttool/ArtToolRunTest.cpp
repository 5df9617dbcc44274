// The art tool run as the build runs it: interface pictures of every shape kind come out at
// their sizes, a rerun after an entry is dropped removes its picture, and a bad manifest fails
// the build with a message naming the file.

#include "platform/Render/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ArtToolRunTest : public testing::Test {
protected:
    ArtToolRunTest() : Folder(fs::temp_directory_path() / ("oskelt-arttool-run-" + std::to_string(::getpid())))
    {
        fs::remove_all(Folder);
        fs::create_directories(Folder / "out");
    }
    ~ArtToolRunTest() override { fs::remove_all(Folder); }

    // Runs the tool over one manifest; returns its exit status. Paths are this test's own.
    int Run(const std::string& manifest)
    {
        std::ofstream(Folder / "UI.json") << manifest;
        const std::string command = std::string("'") + OSKELT_ARTTOOL_PATH + "' --out '" + (Folder / "out").string() +
                                    "' --stamp '" + (Folder / "stamp").string() + "' '" + (Folder / "UI.json").string() +
                                    "' >'" + (Folder / "log").string() + "' 2>&1";
        return std::system(command.c_str());
    }
    std::string Log() const
    {
        std::ifstream in(Folder / "log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Platform::PngImage Picture(const std::string& path) const
    {
        std::ifstream in(Folder / "out" / (path + ".png"), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return Platform::Png::Decode(bytes);
    }

    fs::path Folder;
};

const uint8_t* FromTop(const Platform::PngImage& image, int x, int y)
{
    return &image.Pixels[(static_cast<size_t>(image.Height - 1 - y) * image.Width + x) * 4];
}

TEST_F(ArtToolRunTest, InterfacePicturesComeOutAtTheirSizesAndADroppedOneIsRemoved)
{
    const std::string kept = R"(
        {"Path": "UI/Toolbar/存档", "Kind": "ui_icon", "Shape": "circle", "Colour": "#6022FF", "Glyph": "存", "Size": [96, 96]},
        {"Path": "UI/CheckMark", "Kind": "ui_shape", "Shape": "check", "Colour": "#FFFFFF", "Size": [64, 64]},
        {"Path": "UI/ClickMarker", "Kind": "ui_shape", "Shape": "triangle", "Colour": "#6022FF", "Size": [48, 48]})";
    const std::string panel = R"(
        {"Path": "UI/DialogPanel", "Kind": "ui_panel", "Colour": "#101020CC", "Border": "#6022FF", "BorderWidth": 4, "Size": [600, 200]})";
    ASSERT_EQ(Run(R"({"Pictures": [)" + kept + "," + panel + "]}"), 0) << Log();

    const Platform::PngImage icon = Picture("UI/Toolbar/存档");
    EXPECT_EQ(icon.Width, 96);
    EXPECT_EQ(FromTop(icon, 1, 1)[3], 0) << "outside the circle";
    EXPECT_EQ(FromTop(icon, 20, 48)[3], 255) << "on the circle";
    bool glyph = false;  // some white pixels of the glyph in the middle of the purple disc
    for (int y = 30; y < 66; ++y)
        for (int x = 30; x < 66; ++x)
            glyph |= FromTop(icon, x, y)[0] > 200 && FromTop(icon, x, y)[1] > 200;
    EXPECT_TRUE(glyph);

    const Platform::PngImage check = Picture("UI/CheckMark");
    EXPECT_EQ(FromTop(check, 27, 47)[3], 255) << "the tick's corner";
    EXPECT_EQ(FromTop(check, 60, 60)[3], 0);
    const Platform::PngImage marker = Picture("UI/ClickMarker");
    EXPECT_EQ(FromTop(marker, 24, 24)[3], 255);
    EXPECT_EQ(FromTop(marker, 24, 45)[3], 0) << "below the point";
    const Platform::PngImage dialog = Picture("UI/DialogPanel");
    EXPECT_EQ(dialog.Width, 600);
    EXPECT_EQ(dialog.Height, 200);
    EXPECT_EQ(FromTop(dialog, 300, 1)[2], 255) << "the border";
    EXPECT_EQ(FromTop(dialog, 300, 100)[3], 0xCC) << "the translucent inside";

    // Drop the panel: the rerun removes its picture and keeps the rest.
    ASSERT_EQ(Run(R"({"Pictures": [)" + kept + "]}"), 0) << Log();
    EXPECT_FALSE(fs::exists(Folder / "out/UI/DialogPanel.png"));
    EXPECT_TRUE(fs::exists(Folder / "out/UI/CheckMark.png"));
}

TEST_F(ArtToolRunTest, ABadManifestFailsWithItsFileAndEntryNamed)
{
    EXPECT_NE(Run(R"({"Pictures": [{"Path": "UI/X", "Kind": "ui_shape", "Shape": "hexagon"}]})"), 0);
    EXPECT_NE(Log().find("UI.json: UI/X: unknown shape \"hexagon\""), std::string::npos) << Log();
    EXPECT_NE(Run(R"({"Pictures": [{"Path": "BackGround/x", "Place": "moon base"}]})"), 0);
    EXPECT_NE(Log().find("unknown place \"moon base\""), std::string::npos) << Log();
}

}  // namespace
