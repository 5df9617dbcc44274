// The art manifests against what the game asks for: every pose of every character and every
// question picture of the quizzes. The episodes' own paths are checked against the package in
// tests/assets.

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

std::vector<fs::path> ManifestFiles() { return ArtTool::ManifestFilesIn(fs::path(OSKELT_ASSET_DIR) / "ArtManifest"); }

struct Produced {
    std::set<std::string> Paths;
    std::map<std::string, const ArtTool::ArtEntry*> Entries;
};

class ArtManifestTest : public testing::Test {
protected:
    ArtManifestTest() : Manifest(ArtTool::LoadManifest(ManifestFiles()))
    {
        for (const ArtTool::ArtEntry& entry : Manifest.Entries) {
            Made.Entries[entry.Path] = &entry;
            for (const std::string& path : ArtTool::ProducedPaths(entry))
                Made.Paths.insert(path);
        }
    }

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
    ASSERT_FALSE(assets.empty());
    std::vector<std::string> wanted;
    for (const std::string& asset : assets) {
        const auto data = Oskelt::CharacterDataObject::Parse(*store.LoadText(Platform::AssetKind::Data, asset));
        const std::string folder = "Character/" + data.ID + "/";
        std::vector<std::string> paths;
        for (const auto& pose : data.SimpleCharacterPose)
            paths.push_back(folder + pose->FileName);
        for (const auto& pose : data.LayeredCharacterPose)
            for (const auto& layer : pose->Layers)
                if (!Platform::IsNullOrEmpty(layer.FileName))
                    paths.push_back(folder + layer.LayerName.ValueOrEmpty() + "/" + layer.FileName.ValueOrEmpty());
        for (const std::string& path : paths) {
            wanted.push_back(path);
            auto entry = Made.Entries.find(path);
            if (entry != Made.Entries.end() && entry->second->Kind == "pose") {
                EXPECT_EQ(entry->second->Width, data.Size.x) << path;
                EXPECT_EQ(entry->second->Height, data.Size.y) << path;
            }
        }
        EXPECT_TRUE(Manifest.Characters.contains(data.ID)) << "no look for " << data.ID;
    }
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{}) << "poses without a picture:" << Join(Missing(wanted));
}

TEST_F(ArtManifestTest, EveryQuestionPictureOfAQuizIsDrawn)
{
    // A quiz names its question pictures by resource path; the quizzes' files may not all exist yet.
    Platform::AssetStore store;
    std::vector<std::string> wanted;
    for (const std::string& quiz : store.List(Platform::AssetKind::Data, "Exercise")) {
        const auto root = nlohmann::json::parse(*store.LoadText(Platform::AssetKind::Data, quiz));
        const auto& data = root.contains("CurrentData") ? root.at("CurrentData") : root;
        for (const auto& question : data.value("Questions", nlohmann::json::array()))
            if (question.contains("QuestionSprite") && question.at("QuestionSprite").is_string())
                wanted.push_back(question.at("QuestionSprite").get<std::string>());
    }
    for (const char* quiz : {"Demo", "EP2文综小测"})
        EXPECT_TRUE(Made.Paths.contains(std::string("Exercise/") + quiz + "/1")) << quiz;
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{}) << "question pictures not drawn:" << Join(Missing(wanted));
}

TEST(ArtManifest, BarePathsAreDrawnByTheirFolderUnlessDescribedElsewhere)
{
    const fs::path folder = fs::temp_directory_path() / "oskelt-art-manifest-test";
    fs::create_directories(folder);
    std::ofstream(folder / "a.json") << R"({"Characters": {"Serrin": {"Theme": "#4FA3E0"}},
        "Pictures": [{"Path": "Image/x/1", "Kind": "cg", "Character": "Serrin", "Place": "sky"}]})";
    std::ofstream(folder / "b.json") << R"({"paths": ["Image/x/1", "Avatar/Quorrel", "BackGround/天空/009"]})";
    const ArtTool::Manifest manifest = ArtTool::LoadManifest({folder / "a.json", folder / "b.json"});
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
        std::ofstream(folder / "bad.json") << c.Json;
        try {
            ArtTool::LoadManifest({folder / "bad.json"});
            ADD_FAILURE() << "accepted: " << c.Json;
        } catch (const ArtTool::ManifestError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
        }
    }
    fs::remove_all(folder);
}

}  // namespace
