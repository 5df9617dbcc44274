// The art manifests against what the game asks for: every pose of every character, every
// picture the episodes, templates and quizzes name. A missing entry fails here, not in play.

#include "tools/arttool/Manifest.h"

#include "game/VNCore/SharedData/Character/CharacterDataObject.h"
#include "platform/Assets/AssetStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares the resource paths that the art manifests produce with the paths the game needs. The
// fixture loads the manifests from the asset folder for each of its tests and indexes what they
// produce. Those tests collect wanted paths from character data, quiz files or lists written out
// here, then expect Missing to return nothing, so one failure names all the gaps together. The
// plain tests at the end write small manifests to a temporary folder and check how they are loaded
// or refused.
std::vector<fs::path> ManifestFiles() { return ArtTool::ManifestFilesIn(fs::path(OSKELT_ASSET_DIR) / "ArtManifest"); }

// Paths holds everything an entry yields, including extra files such as a background's "_Blend"
// companion. Entries is keyed by the entry's own path alone, so a companion is found in the first
// but has no key of its own in the second.
struct Produced {
    std::set<std::string> Paths;
    // Points into the fixture's Manifest.Entries, so that list must stay unchanged while these
    // pointers are in use.
    std::map<std::string, const ArtTool::ArtEntry*> Entries;
};

class ArtManifestTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a manifest that fails to load fails every
    // test using it.
    ArtManifestTest() : Manifest(ArtTool::LoadManifest(ManifestFiles()))
    {
        for (const ArtTool::ArtEntry& entry : Manifest.Entries) {
            Made.Entries[entry.Path] = &entry;
            for (const std::string& path : ArtTool::ProducedPaths(entry))
                Made.Paths.insert(path);
        }
    }

    // Keeps the order of `wanted` and any repeats, so a missing path asked for twice is listed
    // twice.
    std::vector<std::string> Missing(const std::vector<std::string>& wanted) const
    {
        std::vector<std::string> missing;
        for (const std::string& path : wanted)
            if (!Made.Paths.contains(path))
                missing.push_back(path);
        return missing;
    }

    ArtTool::Manifest Manifest;
    Produced Made;
};

// Each item starts its own indented line, so the list begins below the message it is appended to.
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "\n  " + item;
    return text;
}

TEST_F(ArtManifestTest, EveryPoseOfEveryCharacterHasAPictureOfTheCharactersSize)
{
    Platform::AssetStore store;
    const std::vector<std::string> assets = store.List(Platform::AssetKind::Data, "CharacterData");
    // Without any character data the loop below would check nothing and the test would pass.
    ASSERT_FALSE(assets.empty());
    std::vector<std::string> wanted;
    for (const std::string& asset : assets) {
        const auto data = Oskelt::CharacterDataObject::Parse(*store.LoadText(Platform::AssetKind::Data, asset));
        const std::string folder = "Character/" + data.ID + "/";
        std::vector<std::string> paths;
        for (const auto& pose : data.SimpleCharacterPose)
            paths.push_back(folder + pose->FileName);
        // A layered pose needs one picture per layer, at Character/ID/LayerName/FileName. A layer
        // without a file name draws nothing and asks for none.
        for (const auto& pose : data.LayeredCharacterPose)
            for (const auto& layer : pose->Layers)
                if (!Platform::IsNullOrEmpty(layer.FileName))
                    paths.push_back(folder + layer.LayerName.ValueOrEmpty() + "/" + layer.FileName.ValueOrEmpty());
        for (const std::string& path : paths) {
            wanted.push_back(path);
            auto entry = Made.Entries.find(path);
            // The size is compared just for entries of kind "pose" described under this exact
            // path. A path with no entry is left to the Missing check at the end.
            if (entry != Made.Entries.end() && entry->second->Kind == "pose") {
                EXPECT_EQ(entry->second->Width, data.Size.x) << path;
                EXPECT_EQ(entry->second->Height, data.Size.y) << path;
            }
        }
        EXPECT_TRUE(Manifest.Characters.contains(data.ID)) << "no look for " << data.ID;
    }
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{}) << "poses without a picture:" << Join(Missing(wanted));
}

TEST_F(ArtManifestTest, EveryPictureTheEpisodesNameIsDrawn)
{
    // These names are written out by hand and not read from the episodes, so a picture newly used
    // by an episode has to be added here to be covered.
    std::vector<std::string> wanted;
    for (const char* file :
         {"走廊/白天", "食堂/L0-白天", "楼梯间/夕阳", "天空/003", "校门/傍晚1", "教室/早", "走廊/清晨", "教室/白天",
          "校门/白天2", "面馆/白天", "商业街/city_1", "公交站台/L1-傍晚", "公交站台/L3-夜晚开灯", "小卧室/L1-傍晚",
          "小卧室/L3-夜晚开灯", "客厅/L3-夜晚开灯", "小卧室/L2-夜晚关灯", "电影院/电影院", "教室/晚", "城墙/公园白天",
          "商业街/city_4", "商场/商场", "小卧室/L0-白天", "城墙/白天", "城墙/白天2", "城墙/公园傍晚", "天空/023",
          "天文台/白天", "学校办公室/L0-白天"}) {
        // Each background comes with its companion, so that figures take on its light.
        wanted.push_back(std::string("BackGround/") + file);
        wanted.push_back(std::string("BackGround/") + file + "_Blend");
    }
    // Unlike the backgrounds, these pictures and the avatars below are wanted without a "_Blend"
    // companion.
    for (const char* file :
         {"举范文/01", "举范文/02", "举范文/03", "cg_vadek_1/vadek_1_emo_1", "cg_vadek_1/vadek_1_emo_2",
          "cg_brenn_1/brenn_1_emo_1", "cg_brenn_1/brenn_1_emo_2", "cg_brenn_1/brenn_1_emo_3", "参观揽客/04",
          "参观揽客/05", "参观揽客/06", "fin/fin_1", "fin/fin_2"})
        wanted.push_back(std::string("Image/") + file);
    for (const char* sender : {"Quorrel", "Tovrin", "Dessik", "Wyndolin", "ZINDRA"})
        wanted.push_back(std::string("Avatar/") + sender);
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{}) << "pictures not drawn:" << Join(Missing(wanted));
}

TEST_F(ArtManifestTest, EveryQuestionPictureOfAQuizIsDrawn)
{
    // A quiz names its question pictures by resource path; the quizzes' files may not all exist yet.
    Platform::AssetStore store;
    std::vector<std::string> wanted;
    for (const std::string& quiz : store.List(Platform::AssetKind::Data, "Exercise")) {
        const auto root = nlohmann::json::parse(*store.LoadText(Platform::AssetKind::Data, quiz));
        // Quiz data sits either under "CurrentData" or at the top level. Both branches refer to
        // `root`, so it must outlive `data`.
        const auto& data = root.contains("CurrentData") ? root.at("CurrentData") : root;
        // A quiz without "Questions" yields an empty array and adds nothing. A question whose
        // sprite is absent or null is skipped in the same way.
        for (const auto& question : data.value("Questions", nlohmann::json::array()))
            if (question.contains("QuestionSprite") && question.at("QuestionSprite").is_string())
                wanted.push_back(question.at("QuestionSprite").get<std::string>());
    }
    // Checked by name, so these two quizzes need their first picture even when the store lists no
    // file for them.
    for (const char* quiz : {"Demo", "EP2文综小测"})
        EXPECT_TRUE(Made.Paths.contains(std::string("Exercise/") + quiz + "/1")) << quiz;
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{}) << "question pictures not drawn:" << Join(Missing(wanted));
}

TEST(ArtManifest, BarePathsAreDrawnByTheirFolderUnlessDescribedElsewhere)
{
    const fs::path folder = fs::temp_directory_path() / "oskelt-art-manifest-test";
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before LoadManifest reads it.
    std::ofstream(folder / "a.json") << R"({"Characters": {"Serrin": {"Theme": "#4FA3E0"}},
        "Pictures": [{"Path": "Image/x/1", "Kind": "cg", "Character": "Serrin", "Place": "sky"}]})";
    // "Image/x/1" is also described in a.json. The repeat adds no entry and the description wins,
    // which leaves three entries with the first still a "cg". The other two take their kind from
    // their leading folder.
    std::ofstream(folder / "b.json") << R"({"paths": ["Image/x/1", "Avatar/Quorrel", "BackGround/天空/009"]})";
    const ArtTool::Manifest manifest = ArtTool::LoadManifest({folder / "a.json", folder / "b.json"});
    // Stops the test on a wrong count, since the lines below index up to the third entry.
    ASSERT_EQ(manifest.Entries.size(), 3u);
    EXPECT_EQ(manifest.Entries[0].Kind, "cg");
    EXPECT_EQ(manifest.Entries[1].Kind, "avatar");
    EXPECT_EQ(manifest.Entries[2].Kind, "background");
    EXPECT_EQ(ArtTool::ProducedPaths(manifest.Entries[2]),
              (std::vector<std::string>{"BackGround/天空/009", "BackGround/天空/009_Blend"}));
    fs::remove_all(folder);
}

TEST(ArtManifest, ManifestsThatMakeNoSenseAreRefusedWithTheirFileAndPath)
{
    const fs::path folder = fs::temp_directory_path() / "oskelt-art-manifest-errors";
    fs::create_directories(folder);
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Each message is a fragment of the expected error text. The second case differs from a
    // repeated bare path: two descriptions of one path in "Pictures" are an error. In the fourth,
    // a width of 100000 breaks the 8..4096 range although the height of 10 fits.
    const Case cases[] = {
        {R"({"Pictures": [{"Path": "Image/a", "Kind": "hologram"}]})", "unknown kind \"hologram\""},
        {R"({"Pictures": [{"Path": "Image/a"}, {"Path": "Image/a"}]})", "\"Image/a\" is described twice"},
        {R"({"Pictures": [{"Path": "../secret", "Kind": "image"}]})", "is not a relative resource path"},
        {R"({"Pictures": [{"Path": "Image/a", "Size": [100000, 10]}]})", "outside 8..4096"},
        {R"({"Pictures": [{"Path": "Character/Nobody/笑", "Kind": "pose"}]})", "no look is given for the character \"Nobody\""},
        {R"({"Characters": {"A": {"Hair": "brown"}}})", "Hair"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // Opening the file again empties it, so each case replaces the one before.
        std::ofstream(folder / "bad.json") << c.Json;
        try {
            ArtTool::LoadManifest({folder / "bad.json"});
            // Reached only when loading did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.Json;
        } catch (const ArtTool::ManifestError& error) {
            // The error has to give both the reason and the file it came from, as several
            // manifests are loaded together.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
        }
    }
    fs::remove_all(folder);
}

}  // namespace
