// The episodes against the application package: every picture, piece of music, scene template and
// quiz (with its question pictures) that a command of Episode 1 or 2 names, prefixed as that command prefixes it, must be found
// by the game's own asset store (assets/ and the generated root) or template registry, so a missing
// one fails here instead of showing a miss in play. The list of what was checked is written to
// build/tests/episode-resources.txt.

#include "tests/assets/EpisodeResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "game/Managers/GameServices.h"
#include "game/Managers/Static/CharacterManager.h"
#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Prefabs.h"
#include "platform/Core/Runtime.h"

namespace Oskelt::ContentTests {
namespace {

// One scanned episode. Name is the short label that starts the listing's lines and the failure
// messages.
struct Episode {
    const char* Name;
    EpisodeResources Resources;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point to a
// newly added kind; the last return covers a value outside the enumeration.
const char* KindName(ResourceKind kind)
{
    switch (kind) {
    case ResourceKind::Picture: return "picture";
    case ResourceKind::Music: return "music";
    case ResourceKind::Quiz: return "quiz";
    case ResourceKind::SceneTemplate: return "template";
    }
    return "?";
}

// Puts a line break before each item, so the result can follow a message directly: {"a", "b"}
// becomes two indented lines below it, and an empty list adds nothing.
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "\n  " + item;
    return text;
}

class EpisodeResourcesTest : public testing::Test {
protected:
    // GoogleTest calls this once, before the fixture's first test, so both command lists are built
    // and scanned a single time and the tests share the results. The order, E01 then E02, has to
    // match Outlines(), which is paired with it by position.
    static void SetUpTestSuite()
    {
        s_Episodes = {{"E01", CollectResources(Episode01().GetCommands())},
                      {"E02", CollectResources(Episode02().GetCommands())}};
    }

    // The paths of `kind` that `found` does not answer for, each with the first command naming it.
    static std::vector<std::string> Missing(const Episode& episode, ResourceKind kind,
                                            const std::function<bool(const std::string&)>& found)
    {
        // An entry reads like "BGM/x (first named at 12)", where 12 is the command's position in
        // the list, counted from 0.
        std::vector<std::string> missing;
        for (const auto& [path, use] : episode.Resources.Paths)
            if (use.Kind == kind && !found(path))
                missing.push_back(path + " (first named at " + std::to_string(use.FirstIndex) + ")");
        return missing;
    }

    static bool InPackage(Platform::AssetKind kind, const std::string& path)
    {
        // Asks the shared store, the one main() gives the generated root to, whether it can
        // resolve the path. Nothing is loaded or decoded here, so a damaged file that resolves
        // still passes.
        return Platform::AssetStore::Shared().Resolve(kind, path).has_value();
    }

    // Static because SetUpTestSuite() is static and has no fixture object to write to; the tests
    // read it and do not change it.
    static inline std::vector<Episode> s_Episodes;
};

TEST_F(EpisodeResourcesTest, EveryPictureAndPieceOfMusicTheEpisodesNameIsInThePackage)
{
    // The listing gets a tab-separated line for each path: episode, kind, first index, path. An
    // episode's lines are written before its checks, and the checks are EXPECTs that do not stop
    // the loop, so a failing run still lists both episodes.
    std::ofstream listing(std::filesystem::path(OSKELT_TEST_OUTPUT_DIR) / "episode-resources.txt");
    for (const Episode& episode : s_Episodes) {
        for (const auto& [path, use] : episode.Resources.Paths)
            listing << episode.Name << '\t' << KindName(use.Kind) << '\t' << use.FirstIndex << '\t' << path << '\n';
        // Guards against passing on nothing: a scan that found no pictures would also have none
        // missing. 41 different paths are enough, 40 are not.
        EXPECT_GT(episode.Resources.Of(ResourceKind::Picture).size(), 40u) << episode.Name;
        const auto pictures = Missing(episode, ResourceKind::Picture, [](const std::string& path) {
            return InPackage(Platform::AssetKind::Picture, path);
        });
        // Compared with an empty list instead of testing empty(), so that a failure prints the
        // missing paths themselves.
        EXPECT_EQ(pictures, std::vector<std::string>{}) << episode.Name << " names pictures not in the package:" << Join(pictures);
        const auto music = Missing(episode, ResourceKind::Music, [](const std::string& path) {
            return InPackage(Platform::AssetKind::Audio, path);
        });
        EXPECT_EQ(music, std::vector<std::string>{}) << episode.Name << " names music not in the package:" << Join(music);
    }
}

TEST_F(EpisodeResourcesTest, EveryFigureAndPoseTheEpisodesNameHasItsCharacterData)
{
    // Problems holds lines such as "command 4: Serrin has no pose 微笑". They never become paths, so
    // the package check above cannot notice them, and this test is the one that fails for them.
    for (const Episode& episode : s_Episodes)
        EXPECT_EQ(episode.Resources.Problems, std::vector<std::string>{}) << episode.Name << Join(episode.Resources.Problems);
}

TEST_F(EpisodeResourcesTest, EverySceneTemplateTheEpisodesNameIsRegisteredByTheGame)
{
    // The runtime is here to supply the Scenes() that registration takes. Registration has to come
    // before the Prefabs::Has() lookups below, which ask for the templates by path.
    Platform::Runtime runtime;
    RegisterGameServiceSetups(runtime.Scenes());  // what start-up registers, templates included
    std::vector<std::string> all, missing;
    for (const Episode& episode : s_Episodes)
        for (const std::string& path : episode.Resources.Of(ResourceKind::SceneTemplate)) {
            all.push_back(episode.Name + std::string(" ") + path);
            if (!Platform::Prefabs::Has(path))
                missing.push_back(all.back());
        }
    // With no template named at all, `missing` would be empty and the test would pass without
    // having checked anything; `all` is kept to rule that out.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(missing, std::vector<std::string>{}) << "scene templates the game does not register:" << Join(missing);
}

TEST_F(EpisodeResourcesTest, EveryQuizTheEpisodesNameReadsWithItsQuestionPicturesInThePackage)
{
    // The path of an empty name is the bare folder. Load() takes a quiz name, not a path, so this
    // length is cut off the front: "Exercise/Demo" loses the 9 characters of "Exercise/" and
    // leaves "Demo".
    const std::string folder = ExerciseDataObject::PathOf("");
    std::vector<std::string> all, missing;
    for (const Episode& episode : s_Episodes)
        for (const std::string& path : episode.Resources.Of(ResourceKind::Quiz)) {
            all.push_back(episode.Name + std::string(" ") + path);
            // Read as the quiz command reads it when the script is set.
            const std::shared_ptr<ExerciseData> quiz = ExerciseDataObject::Load(path.substr(folder.size()));
            if (!quiz || quiz->Questions.empty()) {
                // A quiz that cannot be used gets one line and is skipped, because the loop below
                // would read questions through a null pointer when loading failed.
                missing.push_back(all.back() + ": missing, damaged or without questions");
                continue;
            }
            // The question's sprite path goes to the store as it is, with no folder put before it,
            // unlike the paths the commands name.
            for (const QuestionData& question : quiz->Questions)
                if (!InPackage(Platform::AssetKind::Picture, question.QuestionSprite.ValueOrEmpty()))
                    missing.push_back(all.back() + ": question picture " + question.QuestionSprite.ValueOrEmpty());
        }
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(missing, std::vector<std::string>{}) << "quizzes the episodes cannot use:" << Join(missing);
}

// The paths the story's outline promises for each episode; the scan of the built lists must find
// every one, or the scan misses a rule or an episode lost a command.
struct Outline {
    const char* Episode;
    // Names without their folder, which the test adds; FullPaths already carry theirs and are
    // compared as they stand. Outlines() fills these lists by position and they share one type, so
    // swapping two of them compiles and shows up only as unseen paths.
    std::vector<std::string> BackGrounds, Pictures, Music, Templates, Quizzes, Avatars, FullPaths;
    std::vector<std::pair<std::string, std::vector<std::string>>> Poses;  // character ID, pose names ("": default)
};

// Built on the first call and kept. A name listed here must be found by the scan, but a path the
// scan finds beyond these is no failure, so a new command in an episode does not force a change
// here.
const std::vector<Outline>& Outlines()
{
    static const std::vector<Outline> outlines = {
        {"E01",
         {"走廊/白天", "食堂/L0-白天", "楼梯间/夕阳", "天空/003", "校门/傍晚1", "教室/早", "走廊/清晨", "教室/白天",
          "校门/白天2", "面馆/白天", "商业街/city_1", "公交站台/L1-傍晚", "公交站台/L3-夜晚开灯", "小卧室/L1-傍晚",
          "小卧室/L3-夜晚开灯", "客厅/L3-夜晚开灯", "小卧室/L2-夜晚关灯", "电影院/电影院", "教室/晚", "城墙/公园白天"},
         {"举范文/01", "举范文/02", "举范文/03", "cg_vadek_1/vadek_1_emo_1", "cg_vadek_1/vadek_1_emo_2"},
         {"慢日常", "日常", "日常2", "欢乐"},
         {"Standard", "cg_vadek_1"},
         {"Demo"},
         {"Quorrel", "Tovrin"},
         {"BackGround/校门/傍晚1"},
         {{"Corvel", {"普通", "正常", "微笑", "开心", "惊喜", "惊讶", "悲伤", "难过", "尴尬", "生气", "睡了"}},
          {"Serrin", {"普通", "正常", "说", "开心", "严肃", "震惊", "哭", "生气", "难过", "惊恐", "伤心"}},
          {"Orvanne", {"普通", "惊讶", "睡", "开心", "哭"}},
          {"Ysmera", {"尴尬", "说", "难过", "生气"}},
          {"黑影女孩", {"正常"}},
          {"黑影女人", {"正常"}},
          {"黑影男孩", {""}}}},
        {"E02",
         {"商业街/city_4", "商场/商场", "商业街/city_1", "小卧室/L0-白天", "城墙/公园白天", "城墙/白天", "城墙/白天2",
          "城墙/公园傍晚", "面馆/白天", "天空/023", "公交站台/L1-傍晚", "小卧室/L3-夜晚开灯", "教室/早", "走廊/白天",
          "校门/傍晚1", "天文台/白天", "走廊/清晨", "学校办公室/L0-白天", "教室/白天", "电影院/电影院"},
         {"cg_brenn_1/brenn_1_emo_1", "cg_brenn_1/brenn_1_emo_2", "cg_brenn_1/brenn_1_emo_3", "参观揽客/04",
          "参观揽客/05", "参观揽客/06", "fin/fin_1", "fin/fin_2"},
         {"日常2", "日常", "欢乐", "慢日常", "抒情伤感", "紧张"},
         {"Standard", "cg_brenn_1"},
         {"EP2文综小测"},
         {"Dessik", "Quorrel", "Wyndolin", "ZINDRA", "Tovrin"},
         {"BackGround/商场/商场"},
         {{"Serrin", {"开心", "正常", "难过", "说", "普通", "严肃", "震惊", "生气", "悲伤", "哭"}},
          {"Corvel", {"悲伤", "睡了", "普通", "微笑", "惊讶", "尴尬", "开心", "惊喜", "伤心", "生气"}},
          {"Orvanne", {"普通", "开心", "睡"}},
          {"Ysmera", {"微笑", "尴尬", "盯", "说", "睡"}},
          {"Ishra", {"普通", "正常", "说", "惊讶", "睡了", "悲伤"}},
          {"Talmond", {"普通"}}}},
    };
    return outlines;
}

// Prefixed("BGM/", {"日常", "欢乐"}) gives "BGM/日常" and "BGM/欢乐", in the order given.
std::vector<std::string> Prefixed(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + name);
    return paths;
}

TEST_F(EpisodeResourcesTest, TheScanFindsEveryPathTheStoryOutlineNames)
{
    // The loop pairs outline and episode by index, so a difference in length has to stop the test
    // here before it could read past the end of the outlines.
    ASSERT_EQ(Outlines().size(), s_Episodes.size());
    for (std::size_t e = 0; e < s_Episodes.size(); ++e) {
        const Outline& outline = Outlines()[e];
        const EpisodeResources& found = s_Episodes[e].Resources;
        // Starts from the paths that need no prefix; the prefixed ones are appended to this copy.
        std::vector<std::string> wanted = outline.FullPaths;
        // Each background must bring its light companion too, the pair that the scan's
        // AddBackGround() records: "天空/003" asks for "BackGround/天空/003" and
        // "BackGround/天空/003_Blend".
        for (const std::string& path : Prefixed("BackGround/", outline.BackGrounds)) {
            wanted.push_back(path);
            wanted.push_back(path + "_Blend");
        }
        // std::pair deduces const char* from the folder literals whatever their length, so the
        // entries have one type and can form a single braced list. The folders are spelled out
        // here and not taken from the game's code, so a changed prefix makes this test fail.
        for (const auto& [folder, names] : {std::pair{"Image/", outline.Pictures}, std::pair{"BGM/", outline.Music},
                                            std::pair{"Scene/", outline.Templates}, std::pair{"Exercise/", outline.Quizzes},
                                            std::pair{"Avatar/", outline.Avatars}})
            for (const std::string& path : Prefixed(folder, names))
                wanted.push_back(path);
        for (const auto& [id, poses] : outline.Poses) {
            // Checked before use because an empty pose name is replaced by data->DefaultPose. The
            // pose path comes from the same function the scan calls, so this part shows that the
            // scan reached the pose, not that the path itself is right.
            const std::shared_ptr<CharacterData> data = CharacterManager::GetCharacterData(id);
            ASSERT_TRUE(data) << id;
            for (const std::string& pose : poses)
                wanted.push_back(CharacterManager::GetCharacterPosePath(id, pose.empty() ? data->DefaultPose.Value() : pose).Value());
        }
        std::vector<std::string> unseen;
        // Looked up by path alone; the kind recorded with it is not compared.
        for (const std::string& path : wanted)
            if (!found.Paths.contains(path))
                unseen.push_back(path);
        EXPECT_EQ(unseen, std::vector<std::string>{}) << outline.Episode << ": the scan does not find" << Join(unseen);
    }
}

// A plain TEST outside the fixture, so it runs on a small hand-made list and does not need the
// episodes. The commands take positions 0 to 6 in the order they are added, which the index in the
// expected problem depends on.
TEST(EpisodeResources, EachCommandNamesItsResourceUnderItsOwnFolder)
{
    CommandList list;
    // The type_identity argument carries the command type, so a call can deduce T without the
    // awkward explicit template syntax of a generic lambda. The returned reference points at the
    // command, which the list's shared pointer owns, so it stays valid as the list grows.
    auto add = [&list]<class T>(std::type_identity<T>) -> T& {
        auto command = std::make_shared<T>();
        list.push_back(command);
        return *command;
    };
    AddBackGround& background = add(std::type_identity<AddBackGround>());
    background.FilePath = "教室/早";
    background.RuleMap = "不读";  // an added background never reads its rule map
    // Has no picture path, so it adds its rule map and neither a background nor a light companion.
    add(std::type_identity<ModifyBackGround>()).RuleMap = "斜";
    AddCharacter& entrance = add(std::type_identity<AddCharacter>());  // no pose: the default one
    entrance.CharacterID = "Serrin";
    entrance.VNCharacterKey = "k";
    ModifyCharacter& change = add(std::type_identity<ModifyCharacter>());  // the figure's character, by its key
    change.VNCharacterKey = "k";
    change.Pose = "开心";
    Say& line = add(std::type_identity<Say>());  // the override's data, and the figure's, which lacks this pose
    line.Name = "？？？";
    line.OverrideCharacterID = "Corvel";
    line.VNCharacterKey = "k";
    line.Content = "<pose=微笑>嗯。";
    add(std::type_identity<AddMessage>()).Name = "Quorrel";  // no avatar file: the sender's name
    add(std::type_identity<PlayBackGroundMusic>());  // no path: nothing to load

    const EpisodeResources found = CollectResources(list);
    std::vector<std::string> paths;
    for (const auto& [path, use] : found.Paths)
        paths.push_back(path);
    // Serrin's 普通 comes from the entrance without a pose, 开心 from the pose change, and Corvel's 微笑
    // from the line's override. The command without a music path adds nothing, so no "BGM/" entry
    // may appear.
    const std::vector<std::string> expected = {
        "Avatar/Quorrel",
        "BackGround/教室/早",
        "BackGround/教室/早_Blend",
        CharacterManager::GetCharacterPosePath("Corvel", "微笑").Value(),
        CharacterManager::GetCharacterPosePath("Serrin", "开心").Value(),
        CharacterManager::GetCharacterPosePath("Serrin", "普通").Value(),
        "RuleMap/斜",
    };
    // Compared as sets, because the scan returns paths in the map's order while the list above is
    // written by hand.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), std::set<std::string>(expected.begin(), expected.end()));
    // The line is command 4, counting from 0. Its 微笑 is found for Corvel but not for Serrin, who
    // stands under "k", so exactly one problem remains; a second line or another index fails the
    // test.
    EXPECT_EQ(found.Problems, (std::vector<std::string>{"command 4: Serrin has no pose 微笑"})) << Join(found.Problems);
}

}  // namespace
}  // namespace Oskelt::ContentTests
