// The dialogue line: content and pose parsing, poses over time and at exit, the backlog entry,
// the read-line record, the stop of a skip at an unread line and the auto-play hold.

#include <gtest/gtest.h>

#include "game/Managers/Static/HasReadManager.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/TextSettings.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"
#include "game/VNCore/Command/Say.h"
#include "platform/Core/Log.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Managers/ServicesTestSupport.h"

namespace Oskelt {
namespace {

using Platform::LogLevel;
using TestSupport::EngineHarness;

/// One stage figure recording its pose changes as "pose@duration".
class FakeFigure : public IStageCharacter {
public:
    std::shared_ptr<Platform::Texture> GetTexture() override { return nullptr; }
    void SetPose(const std::string& poseName, float duration, int) override
    {
        // std::to_string writes six decimals, so 0.3 becomes "0.300000" and is cut to "0.3"; this
        // holds for durations below 10.
        Poses.push_back(poseName + "@" + std::to_string(duration).substr(0, 3));
    }
    std::vector<std::string> Poses;
};

class FakeStage : public IStageCharacters {
public:
    IStageCharacter* GetCharacter(const std::string&, const std::string& characterKey) override
    {
        // Any other key gives null, as for a character who is not on the stage. The figure belongs
        // to the stage, so callers get a plain pointer they must not delete.
        return characterKey == "serrin" ? &Figure : nullptr;
    }
    // The action runs at once, which makes the stage count as shown from the start.
    void RunWhenStageShown(std::function<void()> action) override { action(); }
    FakeFigure Figure;
};

std::shared_ptr<Say> Line(const std::string& name, const std::string& content, const std::string& pose = {})
{
    auto say = std::make_shared<Say>();
    say->Name = name;
    say->Content = content;
    say->VNCharacterKey = "serrin";
    // Without a pose the field keeps its default instead of being set to an empty string.
    if (!pose.empty())
        say->Pose = pose;
    return say;
}

class SayTest : public testing::Test {
protected:
    SayTest()
    {
        Engine.Core->Register<IStageCharacters>(&Stage);
        // Ten characters per second is the base for the frame lengths in these tests: a line of
        // five characters types for 0.5 s.
        TextSettings::Instance().TextSpeed.SetValue(10);  // 0.1 s per character
    }

    void Play(CommandList commands)
    {
        // The list is captured by value but holds shared pointers, so each start of the script
        // plays the same command objects, and a test can keep one and question it while it runs.
        Engine.AddScript("S", [commands](EngineHarness&) { return commands; });
        Engine.Start("S");
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder exists
    // before the engine and outlasts it.
    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    EngineHarness Engine;
    FakeStage Stage;
};

TEST(SayParsing, ContentSplitsIntoTextAndPoseTags)
{
    struct Row {
        const char* Content;
        const char* Raw;
        std::vector<std::pair<int, std::string>> Poses;  // position, name
    };
    // Positions count characters of the text without its tags, not bytes: in the first row the
    // pose stands at 1, although the character before it takes three bytes in UTF-8. A tag that is
    // never closed stays in the text as written, while a closed tag with no name is still a pose,
    // at position 2.
    const Row rows[] = {
        {"啊<pose=开心>哈", "啊哈", {{1, "开心"}}},
        {"<pose=严肃>开头", "开头", {{0, "严肃"}}},
        {"没有结尾<pose=开心", "没有结尾<pose=开心", {}},
        {"末尾<pose=", "末尾<pose=", {}},
        {"空的<pose=>名字", "空的名字", {{2, ""}}},
        {"", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Content);
        std::string raw;
        std::vector<std::pair<int, std::string>> poses;
        for (const Say::TextSegment& segment : Say::ParseContent(row.Content)) {
            raw += segment.Text;
            // A segment with no text is a pose tag. Empty content must therefore give no empty
            // segment, or the last row would report a pose.
            if (segment.Text.empty())
                poses.emplace_back(segment.Position, segment.PoseName);
        }
        EXPECT_EQ(raw, row.Raw);
        EXPECT_EQ(poses, row.Poses);
    }
}

TEST(SayParsing, TimedPosesTakeBothWidthsOfSeparatorAndMalformedPiecesAreLoggedAndSkipped)
{
    TestSupport::LogCapture log;
    // Splits into six pieces at either semicolon. The first two parse after the spaces around the
    // name are trimmed; "2:3:4" has a part too many, the gap between the two semicolons is an
    // empty piece, and "abc" is not a number. Each bad piece is logged and the rest go on.
    const auto poses = Say::ParsePose("0.5:开心；1.5： 严肃 ;2:3:4;;abc:哭");
    ASSERT_EQ(poses.size(), 2u);
    EXPECT_EQ(poses[0].Time, 0.5f);
    EXPECT_EQ(poses[0].PoseName, "开心");
    EXPECT_EQ(poses[1].Time, 1.5f);
    EXPECT_EQ(poses[1].PoseName, "严肃");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "动作格式错误：'2:3:4'，应为 '时间:动作名' 格式。"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "动作格式错误：''"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "无法解析时间 'abc'，请确保格式正确。"));
}

TEST_F(SayTest, PoseTagsSwitchWhenTypingReachesThemAndLeavingAppliesThePendingOnesAtOnce)
{
    // Three poses of two kinds: one by time at 0.05 s, and two tags after the second and fourth
    // characters, which typing reaches at 0.2 s and 0.4 s.
    Play({Line("Serrin", "一二<pose=开心>三四<pose=严肃>五", "0.05:哭")});
    Engine.Frame(0.016);  // executes; typing takes 0.5 s
    EXPECT_TRUE(Stage.Figure.Poses.empty());
    Engine.Frame(0.1);
    Engine.Frame(0.15);
    // At 0.25 s the timed pose and the first tag are due and the second tag is not. Both were
    // switched with the normal 0.3 s blend.
    EXPECT_EQ(Stage.Figure.Poses, (std::vector<std::string>{"哭@0.3", "开心@0.3"}));
    Engine.ClickFrame();  // completes the text, does not advance
    EXPECT_EQ(Engine.State().CommandIndex, 0);
    Engine.ClickFrame();
    // Leaving the line early must not lose the last pose, or the next line would start from the
    // wrong one. It is applied with duration 0, since no time is left to blend.
    EXPECT_EQ(Stage.Figure.Poses, (std::vector<std::string>{"哭@0.3", "开心@0.3", "严肃@0.0"}));

    EXPECT_TRUE(Engine.Log.Contains("DialogBox.SetName Serrin"));
    EXPECT_TRUE(Engine.Log.Contains("DialogBox.SetText 一二三四五"));
    const auto& backlog = Engine.Core->Get<HistoryModel>().HistoryList;
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(backlog[0]->Name, "Serrin");
    EXPECT_EQ(backlog[0]->Content, "一二三四五");
    EXPECT_EQ(backlog[0]->VoiceKey, "Serrin");
    EXPECT_EQ(backlog[0]->ScriptName, "S");
    EXPECT_EQ(backlog[0]->TargetIndex, 0);
    // The read record's key is the command's index followed by the text without tags, so the same
    // words elsewhere in the script count as another line.
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("S", "0一二三四五"));
}

TEST_F(SayTest, APoseTheCharacterLacksIsLoggedAndLeavesThePoseAsItWas)
{
    Play({Line("Serrin", "好<pose=不存在>的"), Line("Serrin", "下一句")});
    // Logged before any frame has run, so the pose names are checked while the script is loaded.
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "没有动作 \"不存在\""));
    Engine.Frame(0.01);
    // Two characters type in 0.2 s, so the text is complete here and the click below advances
    // instead of finishing it.
    Engine.Frame(0.5);
    Engine.ClickFrame();
    EXPECT_EQ(Engine.State().CommandIndex, 1) << "the script loaded and plays on";
    EXPECT_TRUE(Stage.Figure.Poses.empty());
}

TEST_F(SayTest, SkippingStopsAtTheFirstUnreadLineWhichStillGetsItsBacklogEntry)
{
    // Only the first line is marked as read, in the index-and-text form of the key, so the skip
    // runs through it and has to stop at the second.
    HasReadManager::AddHasReadDialog("S", "0读过的");
    Play({Line("", "读过的"), Line("", "没读过"), Line("", "之后")});
    Engine.State().IsSkip = true;
    Engine.Frame(0.5);
    Engine.Frame(0.5);
    EXPECT_EQ(Engine.Log.Count("Host.InterruptSkip"), 1);
    // The line that was skipped and the one that stopped the skip are both in the backlog; the
    // third has not been reached.
    EXPECT_EQ(Engine.Core->Get<HistoryModel>().HistoryList.size(), 2u);

    // With SkipUnreadText on, unread lines do not stop it.
    GameplaySettings::Instance().SkipUnreadText.SetValue(true);
    Engine.Frame(0.5);
    EXPECT_EQ(Engine.Log.Count("Host.InterruptSkip"), 1);
}

TEST_F(SayTest, AutoplayHoldsALineUntilTypingPlusTheAutoplayDelayAndShowsThatWait)
{
    GameplaySettings::Instance().AutoplaySpeed.SetValue(2);
    auto first = Line("", "一二三四五六七八九十");  // 1 s of typing
    Play({first, Line("", "下一句")});
    Engine.State().IsAutoplay = true;
    Engine.Frame(0.01);
    const float start = StateModel::NowTime();
    // Ten characters take 1 s to type and the autoplay delay adds 2 s, so the line is held for 3 s
    // from its start.
    EXPECT_FLOAT_EQ(first->GetExtraWaitTargetTime(), start + 3);
    Engine.Frame(1.99);
    std::string name;
    bool onlyAutoplay = false;
    // The progress covers the delay alone: after 1.99 s, 0.99 s of its 2 s have passed, about 0.5.
    // Measured over the whole 3 s it would be about 0.66.
    EXPECT_NEAR(first->GetWaitProgress(name, onlyAutoplay), 0.5f, 0.01f);
    EXPECT_EQ(name, "WAIT(AUTOPLAY)");
    EXPECT_TRUE(onlyAutoplay);
    // Brings the wait to 2.89 s, just short of the 3 s target; the 0.2 s below passes it, with no
    // click involved.
    Engine.Frame(0.9);
    EXPECT_EQ(Engine.State().CommandIndex, 0);
    Engine.Frame(0.2);
    EXPECT_EQ(Engine.State().CommandIndex, 1);
}

TEST_F(SayTest, TheVoicePathHintOfALineWithoutAClipIsLoggedOncePerPathAcrossLoads)
{
    Play({Line("Serrin", "只说一次的提示。"), Line("Nerith", "主角不提示。"), Line("", "旁白也不提示。")});
    // Play has already started the script once, so this second start loads the same lines again
    // and must not repeat the hint.
    Engine.Start("S");
    int hints = 0;
    for (const auto& entry : Log.Entries)
        if (entry.Message.starts_with("语音路径提示："))
            ++hints;
    EXPECT_EQ(hints, 1);
    // Two places are offered for the clip, one by the command's index and one by the line's text.
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "语音路径提示：Voice/S/Serrin/0或Voice/S/Serrin/只说一次的提示。"));
}

}  // namespace
}  // namespace Oskelt
