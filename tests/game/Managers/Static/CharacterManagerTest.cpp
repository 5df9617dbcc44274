/*
 * Checks character lookup by ID, alias and pose, the volume chosen for a voice, and the parsing of
 * character JSON. The Characters tests go through the static CharacterManager, reading either the
 * store the base fixture leaves in place or a small package written by UsePackage, which has to
 * run before the lookups that depend on it. The CharacterData tests need no manager: text goes
 * through CharacterDataObject::Parse, then ToCharacterData, which builds the pose table that the
 * lookups search by name and alias. Refusals show up as null results, exceptions or log entries,
 * and the tests pin down which one each case gives.
 */
#include "game/Managers/Static/CharacterManager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/Managers/ServicesTestSupport.h"
#include "game/Settings/AudioSettings.h"
#include "game/VNCore/SharedData/Character/CharacterDataObject.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/JsonError.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::WriteFile;

namespace {

class Characters : public ServicesTest::ServicesFixture {
protected:
    // A package of its own, holding the given character files.
    void UsePackage(const std::map<std::string, std::string>& files)
    {
        for (const auto& [name, text] : files)
            WriteFile(Folder.Root / "package" / "CharacterData" / (name + ".json"), text);
        // Built only after the files are on disk, so the new store finds the whole package
        // whenever it chooses to look.
        m_Store.emplace(std::vector<std::filesystem::path>{Folder.Root / "package"});
        // The manager gets a plain pointer, so the fixture owns the store and has to keep it alive
        // while the test makes its lookups.
        CharacterManager::UseAssetStore(&*m_Store);
    }

private:
    // Empty until UsePackage runs; tests that never call it use the store set up by the base
    // fixture.
    std::optional<Platform::AssetStore> m_Store;
};

// Builds the JSON of one simple character. `aliases` and `poses` are pasted in as they are and
// must be JSON arrays, while `id` goes between quotes without escaping. With the default `poses`
// the DefaultPose "a" names no pose at all, and such a character still loads.
std::string Simple(const std::string& id, const std::string& aliases, const std::string& poses = "[]")
{
    // Simple("A", "[]") begins {"ID":"A","VoiceKey":null,"CharacterAliases":[] and goes on with
    // the fixed size, type and default pose.
    return R"({"ID":")" + id + R"(","VoiceKey":null,"CharacterAliases":)" + aliases +
           R"(,"Size":[100,200],"CharacterType":0,"DefaultPose":"a","SimpleCharacterPose":)" + poses + "}";
}

}  // namespace

// What the two episodes name: every character, with every pose they ask for.
TEST_F(Characters, TheEpisodesCharactersHaveEveryPoseTheyUse)
{
    // The names may be pose names or aliases; ContainsKey below accepts both, so a pose can be
    // renamed in the assets as long as the old name stays as an alias.
    const std::map<std::string, std::vector<std::string>> poses = {
        {"Corvel", {"普通", "正常", "微笑", "开心", "惊喜", "惊讶", "悲伤", "难过", "尴尬", "生气", "睡了", "伤心"}},
        {"Serrin", {"普通", "正常", "说", "开心", "严肃", "震惊", "哭", "生气", "难过", "惊恐", "伤心", "悲伤"}},
        {"Orvanne", {"普通", "惊讶", "睡", "开心", "哭"}},
        {"Ysmera", {"尴尬", "说", "难过", "生气", "微笑", "盯", "睡"}},
        {"Ishra", {"普通", "正常", "说", "惊讶", "睡了", "悲伤"}},
        {"Talmond", {"普通"}},
        {"黑影女孩", {"正常"}},
        {"黑影女人", {"正常"}},
        {"黑影男孩", {"正常"}},
    };
    // nullptr stands for a character without a voice key, which is compared as null and not as an
    // empty string.
    const std::map<std::string, Platform::NullableString> voiceKeys = {
        {"Serrin", "Serrin"}, {"Corvel", "Corvel"}, {"Ishra", "Ishra"}, {"Talmond", "Talmond"},
        {"Orvanne", nullptr}, {"Ysmera", nullptr}, {"黑影女孩", nullptr}, {"黑影女人", nullptr}, {"黑影男孩", nullptr},
    };
    for (const auto& [id, names] : poses) {
        SCOPED_TRACE(id);
        const auto record = CharacterManager::GetCharacterData(id);
        // ASSERT leaves the whole test here, because the lines below dereference the record.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->ID, id);
        EXPECT_EQ(record->VoiceKey, voiceKeys.at(id));
        EXPECT_EQ(record->CharacterType, CharacterType::Simple);
        ASSERT_TRUE(record->SimpleCharacterPose.has_value());
        ASSERT_FALSE(record->DefaultPose.IsNull());
        // The default pose has to be a key of the table as well, or showing the character without
        // a named pose would find nothing.
        EXPECT_TRUE(record->SimpleCharacterPose->ContainsKey(record->DefaultPose.Value()));
        for (const std::string& pose : names)
            EXPECT_TRUE(record->SimpleCharacterPose->ContainsKey(pose)) << pose;
        EXPECT_GT(record->Size.x, 0);
        // An ID is not an alias of itself, as the next test shows, so this holds only because each
        // of these characters lists its own ID among its aliases.
        EXPECT_EQ(CharacterManager::GetCharacterID(id), id);
    }
    // The alias 正常 leads to the pose whose file is 普通, so the path follows the pose that was found
    // and not the name that was asked for.
    EXPECT_EQ(CharacterManager::GetCharacterPosePath("Corvel", "正常"), "Character/Corvel/普通");
    EXPECT_TRUE(CharacterManager::GetCharacterID("Nerith").IsNull());
    EXPECT_EQ(CharacterManager::GetCharacterData(""), nullptr);
    EXPECT_TRUE(CharacterManager::GetCharacterPosePath("Nobody", "普通").IsNull());
    // An unknown character gives null, but an unknown pose of a known character throws, so callers
    // have to treat the two cases differently.
    EXPECT_THROW(CharacterManager::GetCharacterPosePath("Corvel", "飞"), Platform::KeyNotFoundError);
    // Covers everything above: neither loading these characters nor the failed lookups may log an
    // error.
    EXPECT_EQ(Log.Count(LogLevel::Error), 0);
}

TEST_F(Characters, DuplicateIdsAndAliasesKeepTheFirstAndAreReported)
{
    // File b repeats the ID of a, c repeats one alias of a, d is JSON that breaks off, and e gives
    // the name x to one pose and the alias x to another.
    UsePackage({
        {"a", Simple("A", R"(["甲","共用"])")},
        {"b", Simple("A", R"(["乙"])")},
        {"c", Simple("C", R"(["共用","丙"])")},
        {"d", "{\"ID\":"},
        {"e", Simple("E", "[]", R"([{"PoseName":"x"},{"PoseName":"y","PoseAliases":["x"]}])")},
    });
    EXPECT_EQ(CharacterManager::GetCharacterID("共用"), "A");
    EXPECT_EQ(CharacterManager::GetCharacterID("丙"), "C");
    // The second record with ID A is dropped whole, so even its alias 乙, which nobody else claims,
    // leads nowhere.
    EXPECT_TRUE(CharacterManager::GetCharacterID("乙").IsNull());
    // A clash of aliases costs C only the shared alias; the record and its other alias 丙 stay
    // usable.
    EXPECT_NE(CharacterManager::GetCharacterData("C"), nullptr);
    EXPECT_EQ(CharacterManager::GetCharacterData("E"), nullptr);  // two poses under one name
    EXPECT_TRUE(CharacterManager::GetCharacterID("A").IsNull());  // an ID is no alias of itself
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "CharacterData/b"));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "\"共用\""));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "CharacterData/d"));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "CharacterData/e"));
}

TEST_F(Characters, VoiceVolumesFollowTheSettingsAndUnknownKeysCountAsOthers)
{
    // No character files are needed: the volume is chosen from the voice key and the settings
    // alone.
    UsePackage({});
    AudioSettings& audio = AudioSettings::Instance();
    // Three different values show which setting was read. The key Serrin reads
    // CharacterVolume_Brenn and Talmond reads CharacterVolume_Pasko, so a key need not match the
    // name of its setting.
    audio.CharacterVolume_Brenn.SetValue(0.5f);
    audio.CharacterVolume_Others.SetValue(0.25f);
    audio.CharacterVolume_Pasko.SetValue(0.75f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume("Serrin"), 0.5f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume("Talmond"), 0.75f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume(""), 0.25f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume(nullptr), 0.25f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume("Ketsa"), 0.25f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume("Ketsa"), 0.25f);
    // Of the four lookups that fell back to the volume for others, two repeat the same unknown
    // key, yet only one warning is logged in total.
    EXPECT_EQ(Log.Count(LogLevel::Warning), 1);
    // The setting is read at each call; a volume cached from the first lookup would still give 0.5
    // here.
    audio.CharacterVolume_Brenn.SetValue(1.0f);
    EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume("Serrin"), 1.0f);
}

TEST(CharacterData, PosesAreFoundByNameAndAliasAsTheSameObject)
{
    // The member "Unknown" is ignored, so an asset may carry members that the parser does not
    // know.
    const CharacterDataObject asset = CharacterDataObject::Parse(
        R"({"ID":"S","Size":[1000,2000],"AvatarData":{"Scale":2,"Pos":[0.25,0.75]},"CharacterType":0,"DefaultPose":"a",
            "SimpleCharacterPose":[{"PoseName":"a","PoseAliases":["b","c"],"FileName":"fa"}],"Unknown":1})");
    const auto record = asset.ToCharacterData();
    ASSERT_TRUE(record->SimpleCharacterPose.has_value());
    // One pose fills three keys: its name a and its aliases b and c.
    EXPECT_EQ(record->SimpleCharacterPose->Count(), 3u);
    EXPECT_EQ(record->SimpleCharacterPose->At("c"), record->SimpleCharacterPose->At("a"));
    EXPECT_EQ(record->SimpleCharacterPose->At("a"), asset.SimpleCharacterPose[0]);
    EXPECT_EQ(record->AvatarData, asset.AvatarData);
    // The avatar scale divides the size: 1000 / 2 = 500.
    EXPECT_FLOAT_EQ(record->Size.x / record->AvatarData->Scale, 500.0f);
    EXPECT_EQ(record->AvatarData->Pos, glm::vec2(0.25f, 0.75f));
    EXPECT_TRUE(record->VoiceKey.IsNull());
    EXPECT_FALSE(record->LayeredCharacterPose.has_value());
}

TEST(CharacterData, ALayeredCharacterHasOnlyItsLayeredTable)
{
    const auto record = CharacterDataObject::Parse(
        R"({"ID":"L","CharacterType":1,"DefaultPose":"a","SimpleCharacterPose":[{"PoseName":"a"}],
            "LayeredCharacterPose":[{"PoseName":"笑","PoseAliases":["smile"],"PoseType":1,
              "Layers":[{"LayerName":"face","IsVisible":true,"TintColor":[1,0.5,0,1],"FileName":"f2",
                         "MoveY":true,"Position":[0,1.5,0],"Easing":13,"Duration":0.5}]}]})")
                            .ToCharacterData();
    // The asset gives a DefaultPose and a simple pose too, but for type 1 the conversion leaves
    // both out.
    EXPECT_TRUE(record->DefaultPose.IsNull());
    EXPECT_FALSE(record->SimpleCharacterPose.has_value());
    ASSERT_TRUE(record->LayeredCharacterPose.has_value());
    const auto& pose = record->LayeredCharacterPose->At("smile");
    EXPECT_EQ(pose->PoseType, LayeredCharacterPoseType::Action);
    ASSERT_EQ(pose->Layers.size(), 1u);
    const PoseLayerData& layer = pose->Layers[0];
    EXPECT_EQ(layer.LayerName, "face");
    EXPECT_EQ(layer.TintColor, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_TRUE(layer.MoveY);
    EXPECT_FALSE(layer.MoveX);
    EXPECT_EQ(layer.Position.y, 1.5f);
    // The layer gives no Scale, which then defaults to one on each axis; a default of zero would
    // make the layer vanish.
    EXPECT_EQ(layer.Scale, glm::vec3(1.0f));
    EXPECT_EQ(layer.Easing, 13);
}

TEST(CharacterData, BadAssetsAreRefusedWithTheMemberAtFault)
{
    // Each pair holds a text and the path the error must report: nested members are joined with
    // dots and array elements carry their index.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"VoiceKey":"x"})", "ID"},
        {R"({"ID":"A","Size":[1]})", "Size"},
        {R"({"ID":"A","CharacterType":7})", "CharacterType"},
        {R"({"ID":"A","SimpleCharacterPose":[{"PoseName":5}]})", "SimpleCharacterPose[0].PoseName"},
        {R"({"ID":"A","AvatarData":{"Scale":"big"}})", "AvatarData.Scale"},
    };
    for (const auto& [text, where] : cases) {
        SCOPED_TRACE(text);
        try {
            CharacterDataObject::Parse(text);
            // Reached only when Parse did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::JsonError& error) {
            EXPECT_EQ(error.Path(), where);
        }
    }
}
