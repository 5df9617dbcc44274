// The player's font: loaded at start-up from the remembered path (or refused), named after its
// file, flavorized with the game's underlay, announced to the text views.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/CustomFontManager.h"
#include "game/Settings/TextSettings.h"
#include "platform/Render/Material.h"
#include "platform/Text/FontAsset.h"
#include "platform/Text/SystemFonts.h"
#include "platform/Text/TextShader.h"

using namespace Oskelt;
using Platform::LogLevel;
namespace fs = std::filesystem;

namespace {

// The manager's state is static and outlives a test, so the fixture resets it before and after
// each one and counts the announcements in between.
class CustomFont : public ServicesTest::ServicesFixture {
protected:
    CustomFont()
    {
        CustomFontManager::Reset();
        // The subscriber holds `this`, so it must not be called once the fixture is gone.
        CustomFontManager::OnFontChanged.Subscribe([this] { ++Changes; });
    }
    ~CustomFont() override { CustomFontManager::Reset(); }

    // Makes `path` the remembered font and runs the start-up set-up.
    void StartWith(const std::string& path)
    {
        // The path has to be stored first, because Initialize takes it from the settings.
        TextSettings::Instance().CustomFontPath.SetValue(path);
        CustomFontManager::Initialize();
    }

    // Announcements since construction; StartWith does not set it back, so it adds up over several
    // starts in one test.
    int Changes = 0;
};

}  // namespace

TEST(CustomFontName, IsThePartAfterTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* Path;
        const char* Name;
    };
    // Backslashes separate folders on every platform here, which std::filesystem would not do on
    // Linux. In the mixed path the last separator is the slash before 混合.ttc, and a path with no
    // separator is its own name.
    const Case cases[] = {
        {"D:\\Fonts\\A.ttf", "A.ttf"},
        {"C:\\Fonts\\MyFont.ttf", "MyFont.ttf"},
        {"/usr/share/fonts/truetype/B.otf", "B.otf"},
        {"C:\\Users\\p/Fonts/混合.ttc", "混合.ttc"},
        {"Plain.ttf", "Plain.ttf"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomFontManager::FontDisplayName(c.Path), c.Name) << c.Path;
}

TEST_F(CustomFont, ARememberedFontFileBecomesTheGameFontWithTheUnderlay)
{
    const Platform::FontFileLocation builtIn = Platform::BuiltInCjkFontLocation();
    // The bytes are those of the built-in font, so the name checked below can only come from the
    // file name. It also takes a path with Chinese characters through the loader.
    const fs::path copy = Folder.Root / "玩家字体.ttc";
    fs::copy_file(builtIn.Path, copy);
    StartWith(copy.string());

    ASSERT_TRUE(CustomFontManager::CustomFont);
    EXPECT_EQ(CustomFontManager::CustomFont->Name, "玩家字体.ttc");
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "CustomFont Initialize : 玩家字体.ttc"));
    const Platform::Material& material = *CustomFontManager::CustomFont->GetMaterial();
    EXPECT_TRUE(material.IsKeywordEnabled("UNDERLAY_ON"));
    EXPECT_FLOAT_EQ(material.GetFloat(CustomFontManager::UnderlayDilateId), 0.72f);
    const Platform::Color underlay = material.GetColor(CustomFontManager::UnderlayColorId);
    // Channels are stored as fractions of one, so multiplying by 255 gives back the byte values
    // 32, 33 and 47.
    EXPECT_FLOAT_EQ(underlay.R * 255, 32);
    EXPECT_FLOAT_EQ(underlay.G * 255, 33);
    EXPECT_FLOAT_EQ(underlay.B * 255, 47);
    EXPECT_FLOAT_EQ(underlay.A, 1);
    // The manager must use the text shader's own property; a colour stored under another id would
    // never be drawn.
    EXPECT_EQ(CustomFontManager::UnderlayColorId, Platform::TextShader::UnderlayColorId());
}

TEST_F(CustomFont, APathThatGivesNoFontIsRefusedAndTheDefaultFontStays)
{
    const fs::path notAFont = Folder.Root / "notes.ttf";
    ServicesTest::WriteFile(notAFont, "these are not the glyphs you are looking for");
    const fs::path huge = Folder.Root / "huge.ttf";
    // resize_file works only on a file that exists, so an empty one is created first.
    std::ofstream(huge).close();
    // One byte above the limit, the smallest size that has to be refused.
    fs::resize_file(huge, CustomFontManager::c_MaxFontFileSize + 1);  // sparse: nothing is written
    // A folder with a font's extension shows that the kind of entry is checked and not just its
    // name.
    const fs::path folder = Folder.Root / "folder.ttf";
    fs::create_directories(folder);

    struct Case {
        std::string Path;
        std::string Warning;
    };
    const Case cases[] = {
        {(Folder.Root / "missing.ttf").string(), "does not exist or is not a file"},
        {folder.string(), "does not exist or is not a file"},
        {huge.string(), "too large"},
        {notAFont.string(), "is not a font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        // Two cases expect the same warning, so an entry left from the turn before would let the
        // next one pass unearned.
        Log.Entries.clear();
        StartWith(c.Path);
        EXPECT_EQ(CustomFontManager::CustomFont, nullptr);
        // The counter runs on through all the turns, so zero here means that none of the refusals
        // so far was announced.
        EXPECT_EQ(Changes, 0);
        EXPECT_TRUE(Log.Contains(LogLevel::Warning, c.Warning));
        EXPECT_FALSE(Log.Contains(LogLevel::Info, "CustomFont Initialize"));
        EXPECT_EQ(TextSettings::Instance().CustomFontPath.Value(), c.Path);  // the path is kept
    }

    // No remembered font is no refusal.
    Log.Entries.clear();
    StartWith("");
    EXPECT_EQ(CustomFontManager::CustomFont, nullptr);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 0);
}

TEST_F(CustomFont, SetFontFlavorizesAnyFontAndTellsEverySubscriber)
{
    auto font = Platform::FontAsset::BuiltIn();
    ASSERT_TRUE(font);
    int second = 0;
    // The subscriber refers to locals of this test and is therefore unsubscribed before they go
    // out of scope.
    const int id = CustomFontManager::OnFontChanged.Subscribe([&] {
        EXPECT_EQ(CustomFontManager::CustomFont, font);  // already set when the views hear of it
        ++second;
    });
    CustomFontManager::SetFont(font);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(second, 1);
    // The underlay is put on the material of the font that was passed in, so other holders of this
    // font see it too.
    EXPECT_TRUE(font->GetMaterial()->IsKeywordEnabled("UNDERLAY_ON"));

    CustomFontManager::OnFontChanged.Unsubscribe(id);
    // Setting the same font again is still announced: SetFont does not compare it with the current
    // one. Changes goes from 1 to 2, while `second` stays at 1 after the unsubscribe.
    CustomFontManager::SetFont(font);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(second, 1);
    // Null passes straight through, so a caller may flavorize the result of a failed load without
    // checking it first.
    EXPECT_EQ(CustomFontManager::Flavorize(nullptr), nullptr);
}
