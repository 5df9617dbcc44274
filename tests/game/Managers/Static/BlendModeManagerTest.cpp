// The blend-mode table read from the data asset "BlendMode".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Support/LogCapture.h"
#include "game/Managers/Static/BlendModeManager.h"
#include "platform/Assets/AssetStore.h"

using namespace Oskelt;
using Platform::LogLevel;

namespace {

// Points BlendModeManager at an AssetStore over a temporary folder, in which the tests write
// BlendMode.json.
class BlendModeManagerTest : public testing::Test {
protected:
    BlendModeManagerTest()
    {
        // mkdtemp fills in the X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "oskelt-blend-XXXXXX").string();
        Root = mkdtemp(pattern.data());
        Store.emplace(std::vector<std::filesystem::path>{Root});
        BlendModeManager::UseAssetStore(&*Store);
    }
    ~BlendModeManagerTest() override
    {
        // The manager was given a pointer to Store, so it is taken away before Store is destroyed.
        BlendModeManager::UseAssetStore(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    void WriteAsset(const std::string& json) { std::ofstream(Root / "BlendMode.json", std::ios::binary) << json; }

    std::filesystem::path Root;
    std::optional<Platform::AssetStore> Store;
    TestSupport::LogCapture Log;
};

TEST_F(BlendModeManagerTest, EntriesAreFoundByTheirIdsAndTheFirstOfARepeatedIdWins)
{
    // Of five rows three remain: the row with an empty ID is passed over, and the second Multiply
    // is dropped with a warning. Its SrcFactor of 1 would otherwise show in place of the first
    // row's 2, DstColor.
    WriteAsset(R"({"BlendMode":[{"ID":"Multiply","SrcFactor":2,"DstFactor":0},)"
               R"({"ID":"","SrcFactor":1},{"ID":"Screen","SrcFactor":1,"DstFactor":6,"Op":22},)"
               R"({"ID":"Multiply","SrcFactor":1},{"ID":"Plain"}]})");
    const auto& table = BlendModeManager::BlendModeDataDictionary();
    EXPECT_EQ(table.Count(), 3u);
    auto multiply = BlendModeManager::GetBlendMode("Multiply");
    ASSERT_NE(multiply, nullptr);
    EXPECT_EQ(multiply->SrcFactor, Platform::BlendFactor::DstColor);
    EXPECT_EQ(multiply->DstFactor, Platform::BlendFactor::Zero);
    EXPECT_EQ(BlendModeManager::GetBlendMode("Screen")->Op, BlendOperation::Screen);
    auto plain = BlendModeManager::GetBlendMode("Plain");  // defaults: alpha blending, added
    EXPECT_EQ(plain->SrcFactor, Platform::BlendFactor::SrcAlpha);
    EXPECT_EQ(plain->DstFactor, Platform::BlendFactor::OneMinusSrcAlpha);
    EXPECT_EQ(plain->Op, BlendOperation::Add);
    EXPECT_EQ(BlendModeManager::GetBlendMode("Overlay"), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Multiply"));
}

TEST_F(BlendModeManagerTest, AMissingAssetOrListLeavesTheTableEmptyWithOneError)
{
    for (const char* asset : {"", R"({"BlendMode":null})", R"({"Other":1})", "not json"}) {
        SCOPED_TRACE(asset);
        // The empty case writes nothing, so it must come first, while BlendMode.json does not
        // exist yet; the later cases overwrite one another's file.
        if (*asset)
            WriteAsset(asset);
        // Makes the next lookup load this case's file; the log is emptied too, so each case must
        // report its own error.
        BlendModeManager::Reset();
        Log.Entries.clear();
        EXPECT_EQ(BlendModeManager::GetBlendMode("Multiply"), nullptr);
        EXPECT_EQ(BlendModeManager::BlendModeDataDictionary().Count(), 0u);
        EXPECT_TRUE(Log.Contains(LogLevel::Error, "Failed to load BlendModeData or BlendMode list is null"));
    }
}

}  // namespace
