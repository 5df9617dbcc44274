// The voice clip each line of the episodes looks up, through the line's own lookup: under the
// script's name, the voice key of the line's character ("其他" for narration and for a character
// without one) and the line's index, then under its text without pose tags; and the volume each
// voice key plays at.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/Managers/Static/CharacterManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "platform/Audio/AudioTestSupport.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Managers/ServicesTestSupport.h"
#include "tests/game/VNScripts/KeepOnly.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;
using TestSupport::EngineHarness;

// The text of a line with its pose tags taken out.
std::string WithoutPoseTags(std::string content)
{
    for (std::size_t at = content.find("<pose="); at != std::string::npos; at = content.find("<pose=", at))
        content.erase(at, content.find('>', at) + 1 - at);
    return content;
}

class EpisodeVoicesTest : public testing::Test {
protected:
    EpisodeVoicesTest() { VoiceManager::UseAssetStore(&Voices.Store); }
    ~EpisodeVoicesTest() override { VoiceManager::UseAssetStore(nullptr); }

    // Sets the episode's lines (with nothing else) as script `name` and plays each line once,
    // in list order; returns the indices of the lines that found a clip, and notes each line's
    // voice key from its backlog entry.
    std::set<int> LinesWithAClip(const std::string& name, CommandList list)
    {
        Engine.AddScript(name, [&list](EngineHarness& e) { return KeepOnly<Say>(list, e.Log); });
        Engine.Start(name);
        std::set<int> voiced;
        for (const auto& command : Engine.Core->Get<ScriptModel>().CommandList) {
            auto* line = dynamic_cast<Say*>(command.get());
            if (!line)
                continue;
            line->Execute();
            VoiceKeys.insert(Engine.Core->Get<HistoryModel>().HistoryList.back()->VoiceKey.ValueOr("(none)"));
            std::string wait;
            bool onlyAutoplay = false;
            line->GetWaitProgress(wait, onlyAutoplay);
            if (wait == "VOICE")
                voiced.insert(line->Index);
        }
        return voiced;
    }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    AudioTest::TempAssetRoot Voices;
    EngineHarness Engine;
    std::set<std::string> VoiceKeys;
};

TEST_F(EpisodeVoicesTest, EachLineFindsItsClipByItsIndexThenByItsTextUnderItsVoiceKey)
{
    const CommandList episode1 = Episode01().GetCommands();
    const CommandList episode2 = Episode02().GetCommands();
    auto text = [](const CommandList& list, int index) {
        return WithoutPoseTags(dynamic_cast<const Say&>(*list[index]).Content.Value());
    };
    struct Case {
        const char* Script;
        int Index;
        std::string Path;
    };
    const Case cases[] = {
        {"E01", 11, "Voice/E01/其他/11"},                          // narration
        {"E01", 63, "Voice/E01/Corvel/63"},                        // "？？？" voiced as Corvel
        {"E01", 99, "Voice/E01/Corvel/" + text(episode1, 99)},     // by its text, the tag left out
        {"E02", 15, "Voice/E02/Serrin/15"},                        // her first line, with no figure key
        {"E02", 304, "Voice/E02/其他/304"},                        // route B's first line, narration
        {"E02", 598, "Voice/E02/其他/598"},                        // Orvanne, whose data has no voice key
        {"E02", 936, "Voice/E02/Talmond/936"},                     // "？？？" voiced as Talmond
        {"E02", 164, "Voice/E02/Serrin/" + text(episode2, 164)},   // by its text, both tags left out
        {"E02", 1248, "Voice/E02/其他/1248"},                      // the last line
    };
    std::map<std::string, std::set<int>> expected;
    for (const Case& c : cases) {
        Voices.AddClip(c.Path, 0.5);
        expected[c.Script].insert(c.Index);
    }
    EXPECT_EQ(text(episode2, 164).find('<'), std::string::npos);

    // Only the lines whose clip was written find one: no line finds another's.
    EXPECT_EQ(LinesWithAClip("E01", episode1), expected["E01"]);
    EXPECT_EQ(LinesWithAClip("E02", episode2), expected["E02"]);
    // Every voiced character carries a key of the volume table.
    EXPECT_EQ(VoiceKeys, (std::set<std::string>{"(none)", "Serrin", "Corvel", "Ishra", "Talmond"}));
}

TEST(EpisodeVoiceVolumeTest, EachVoiceKeyPlaysAtItsOwnVolumeAndAnyOtherAtTheOthersVolume)
{
    ServicesTest::TempDataFolder folder;
    AudioSettings& settings = AudioSettings::Instance();
    settings.CharacterVolume_Brenn.SetValue(0.1f);
    settings.CharacterVolume_Vadek.SetValue(0.2f);
    settings.CharacterVolume_Zindra.SetValue(0.3f);
    settings.CharacterVolume_Pasko.SetValue(0.4f);
    settings.CharacterVolume_Others.SetValue(0.5f);
    const std::pair<Platform::NullableString, float> volumes[] = {
        {"Serrin", 0.1f}, {"Corvel", 0.2f}, {"Ishra", 0.3f}, {"Talmond", 0.4f},
        {"其他", 0.5f},   {nullptr, 0.5f},  {"", 0.5f},      {"Orvanne", 0.5f},
    };
    for (const auto& [key, volume] : volumes)
        EXPECT_FLOAT_EQ(CharacterManager::GetVoiceVolume(key), volume) << key.ValueOr("null");
}

}  // namespace
}  // namespace Oskelt
