// The backlog's sample frame: morning lines of the first episode over the blurred classroom, one
// entry chosen with its action menu. Writes "backlog-sample.png" in build/tests/.

#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySampleSupport.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"

using namespace GameplayTest;

namespace {

// The entries go straight into the model's list instead of being played line by line, so the frame
// depends only on the table below.
TEST_F(GameplaySampleFixture, BacklogSample)
{
    Oskelt::GameplayManager* host = Start(SayLine("Nerith", "今天有小测？我怎么不知道？"));
    ASSERT_NE(host, nullptr);
    const std::pair<const char*, const char*> lines[] = {
        {"", "早晨的阳光洒满了教室，同学们三三两两地走进来。"},
        {"？？？", "早上好呀，睡美人！"},
        {"Nerith", "……Corvel？"},
        {"Corvel", "不然还能是谁？你睡傻啦？"},
        {"", "Corvel，我的青梅竹马。就住在我家隔壁，从幼儿园起就跟我同班。"},
        {"Nerith", "现在几点了？"},
        {"Corvel", "七点二十五。再过五分钟，老师就要来发小测卷子了。"},
        {"", "小测。这两个字比闹钟还管用，我彻底清醒了。"},
        {"Nerith", "今天有小测？我怎么不知道？"},
        {"", ">先把课本翻开看两眼"},
    };
    auto& backlog = host->Core().Get<Oskelt::HistoryModel>().HistoryList;
    backlog.clear();
    // Counting up from 90 gives the ten entries the distinct targets 90 to 99, all in script
    // "E01".
    int index = 90;
    for (auto [name, content] : lines) {
        auto entry = std::make_shared<Oskelt::History>();
        entry->ScriptName = "E01";
        entry->TargetIndex = index++;
        entry->Name = name;
        entry->Content = content;
        // Only the last line starts with '>', so it alone is flagged. An empty text would be fine
        // too: its first char is the terminator, which gives false.
        entry->IsChioce = content[0] == '>';
        backlog.push_back(entry);
    }
    Oskelt::HistoryPanelManager* panel = Oskelt::HistoryPanelManager::Instance();
    panel->ShowPanel(backlog);
    Run(0.7);
    // Index 6 is Corvel's "七点二十五" line. It is chosen only after the panel has had 0.7 s to open.
    panel->ChooseHistory(backlog[6]);
    Run(0.1);
    const auto shot = Shoot("backlog-sample.png");
    EXPECT_NE(panel->BlurTexture(), nullptr);
    const Platform::Color32 shade = At(*shot, {1100, -640});
    EXPECT_LT(shade.R, 120) << "the dark shade over the blurred game";
    // A picture alone could hide a problem that was merely logged, so a single logged error fails
    // the sample as well.
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
}

}  // namespace
