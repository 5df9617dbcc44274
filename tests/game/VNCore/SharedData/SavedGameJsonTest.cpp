// The saved-game records' JSON form, byte for byte, and how files from outside are read.

#include <gtest/gtest.h>

#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/SharedData/ArchiveInfo.h"
#include "game/VNCore/SharedData/Choice.h"
#include "platform/Json/Json.h"

using namespace Oskelt;

namespace {

// Pins the JSON text of saved games in both directions: records built in code must serialize to an
// exact string, and that string must read back into records that serialize the same. The sample
// built here fills nested lists, maps and shared records, and also sets view fields that must not
// reach the file. The reading tests then cover null values, an unknown key and malformed entries,
// where the reader for outside files is more lenient than the strict one but still reports errors
// by path.
Archive SampleArchive()
{
    Archive archive;
    archive.ScriptName = "E01";
    archive.TargetIndex = 40;
    auto line = std::make_shared<History>();
    line->ScriptName = "E01";
    line->TargetIndex = 12;
    line->Name = "艾拉";
    line->Content = "早上好。";
    line->VoiceKey = "Ulvar";
    line->HasGeneratedSize = true;  // layout caches are never written
    line->TextSizeDelta = {300, 40};
    auto choice = std::make_shared<History>();
    choice->ScriptName = "E01";
    choice->TargetIndex = 30;
    choice->IsChioce = true;
    choice->Content = ">去面馆";
    archive.HistoryList = {line, choice};

    Choice picked;
    picked.Content = "去面馆";
    picked.Option = ChoiceOption::JumpToLabel;
    picked.TargetLabel = "noodle";
    // The inner call gives the choice as JSON text and the outer one quotes that text as a JSON
    // string. Writing the archive escapes it once more, so a quote around Content ends up as \\\"
    // in the expected text.
    const std::string choiceData = "{\"choice\":" + Platform::ToJson(Platform::ToJson(picked)) + "}";
    archive.PersistentData["E01"].CommandPersistentData.Set(30, choiceData);
    // Set after 30 on purpose of order: the expected text lists "30" before "7", so keys are
    // written as inserted, not sorted.
    archive.PersistentData["E01"].CommandPersistentData.Set(7, "{}");

    PerScriptData carried;
    carried.KnowledgeScore = 5;
    auto chat = std::make_shared<ChatData>();
    chat->ID = "group";
    chat->Name = "班级群";
    auto message = std::make_shared<MessageData>();
    message->Name = "Serrin";
    message->Content = "到了吗？";
    message->FadeInValue = 0.25f;  // view state, never written
    chat->Messages.push_back(message);
    carried.ChatData.Set("group", chat);
    // The value is kept as text whatever the type; the type itself is written as a number, here 2.
    carried.VariableData.Set("withvadek", VariableData{VariableType::Bool, "True"});
    archive.PerScriptData.Set("E02", carried);
    return archive;
}

// Adjacent raw literals join into one string without line breaks. Field order is part of the
// expectation, strings that were never set appear as null, and Chinese text is written unescaped.
const char* const c_SampleArchiveJson =
    R"({"ScriptName":"E01","TargetIndex":40,"HistoryList":[)"
    R"({"ScriptName":"E01","TargetIndex":12,"IsChioce":false,"Name":"艾拉","Content":"早上好。","VoiceKey":"Ulvar"},)"
    R"({"ScriptName":"E01","TargetIndex":30,"IsChioce":true,"Name":null,"Content":">去面馆","VoiceKey":null}],)"
    R"("PersistentData":{"E01":{"CommandPersistentData":{"30":"{\"choice\":\"{\\\"Content\\\":\\\"去面馆\\\",\\\"Option\\\":2,)"
    R"(\\\"TargetIndex\\\":0,\\\"TargetLabel\\\":\\\"noodle\\\",\\\"TargetVariable\\\":null,\\\"VariableType\\\":0,)"
    R"(\\\"VariableValue\\\":null}\"}","7":"{}"}}},)"
    R"("PerScriptData":{"E02":{"KnowledgeScore":5,"ChatData":{"group":{"ID":"group","Name":"班级群","Messages":[)"
    R"({"IsSendMyself":false,"Name":"Serrin","Title":null,"AvatarFileName":null,"Content":"到了吗？","IsRead":false}]}},)"
    R"("VariableData":{"withvadek":{"Type":2,"Value":"True"}}}}})";

}  // namespace

TEST(SavedGameJson, ASampleArchiveIsWrittenExactly)
{
    EXPECT_EQ(Platform::ToJson(SampleArchive()), c_SampleArchiveJson);
    // An empty archive still writes all its fields: the unset name is null, but empty containers
    // are [] or {}.
    EXPECT_EQ(Platform::ToJson(Archive{}),
              R"({"ScriptName":null,"TargetIndex":0,"HistoryList":[],"PersistentData":{},"PerScriptData":{}})");
}

TEST(SavedGameJson, ReadingBackGivesTheSameRecordsWithFreshViewState)
{
    const auto archive = Platform::FromOutsideJson<Archive>(c_SampleArchiveJson);
    ASSERT_TRUE(archive);
    // Writing the result again compares all the serialized fields at once; the checks below cover
    // the view state, which this text cannot show.
    EXPECT_EQ(Platform::ToJson(*archive), c_SampleArchiveJson);
    const History& line = *archive->HistoryList.at(0);
    EXPECT_FALSE(line.HasGeneratedSize);
    EXPECT_FALSE(line.IsRenderSize);
    // The sample held 300 × 40 here and 0.25 in FadeInValue, so defaults of 0 × 0 and 1 show that
    // neither travelled through the file.
    EXPECT_EQ(line.TextSizeDelta, glm::vec2(0, 0));
    const MessageData& message = *archive->PerScriptData.At("E02").ChatData.At("group")->Messages.at(0);
    EXPECT_EQ(message.FadeInValue, 1);
    // The key is the string "7" in JSON and an integer again once read.
    EXPECT_EQ(archive->PersistentData.At("E01").CommandPersistentData.At(7), "{}");
}

TEST(SavedGameJson, SlotSummaries)
{
    ArchiveInfo info;
    info.ArchiveName = "存档 1";
    info.Index = 3;
    EXPECT_EQ(Platform::ToJson(info), R"({"ArchiveName":"存档 1","SaveTime":null,"Content":null,"Index":3,"Tags":null})");
    // Tags distinguishes never set, written as null, from a list, and a list may itself hold null
    // entries.
    info.Tags = std::vector<Platform::NullableString>{"a", "b", nullptr};
    EXPECT_EQ(Platform::ToJson(info),
              R"({"ArchiveName":"存档 1","SaveTime":null,"Content":null,"Index":3,"Tags":["a","b",null]})");
}

TEST(SavedGameJson, NullsFromOutsideReadAsDefaults)
{
    // Nulls stand in for a number, a list, maps and an enum, and "Unknown" is a key the archive
    // does not have; the outside reader must accept them all.
    const char* text =
        R"({"ScriptName":"E01","TargetIndex":null,"HistoryList":null,"PersistentData":null,)"
        R"("PerScriptData":{"E02":{"KnowledgeScore":null,"ChatData":null,)"
        R"("VariableData":{"v":{"Type":null,"Value":"1"}}}},"Unknown":1})";
    EXPECT_THROW(Platform::FromJson<Archive>(text), Platform::JsonError) << "the strict reader refuses null numbers";
    const auto archive = Platform::FromOutsideJson<Archive>(text);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->TargetIndex, 0);
    EXPECT_TRUE(archive->HistoryList.empty());
    EXPECT_TRUE(archive->PersistentData.Empty());
    const PerScriptData& carried = archive->PerScriptData.At("E02");
    EXPECT_EQ(carried.KnowledgeScore, 0);
    EXPECT_TRUE(carried.ChatData.Empty());
    EXPECT_EQ(carried.VariableData.At("v").Type, VariableType::Int);
    // A document that is just null gives an empty result instead of throwing.
    EXPECT_FALSE(Platform::FromOutsideJson<Archive>("null"));
}

TEST(SavedGameJson, MalformedEntriesFailWithWhereTheyAre)
{
    struct Case {
        const char* Text;
        const char* Path;
    };
    // Paths name the route to the bad value: list entries by index, map entries by quoted key. The
    // last text is never closed and must raise the same error type.
    for (const Case& c : {Case{R"({"TargetIndex":"x"})", "TargetIndex"},
                          Case{R"({"HistoryList":[1]})", "HistoryList[0]"},
                          Case{R"({"PersistentData":{"E01":{"CommandPersistentData":{"seven":"{}"}}}})",
                               R"(PersistentData["E01"].CommandPersistentData["seven"])"},
                          Case{R"({"ScriptName":"E01")", ""}}) {
        SCOPED_TRACE(c.Text);
        try {
            Platform::FromOutsideJson<Archive>(c.Text);
            ADD_FAILURE() << "should fail";
        } catch (const Platform::JsonError& error) {
            // A substring match, so the reported path may hold more than the expected part.
            EXPECT_NE(error.Path().find(c.Path), std::string::npos) << error.what();
        }
    }
}
