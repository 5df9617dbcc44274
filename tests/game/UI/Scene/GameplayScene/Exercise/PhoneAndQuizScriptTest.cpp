// A script (one value per field, the index last) through the real panels: the phone opens, a message arrives, the player closes the
// phone, a quiz is answered and submitted; a game saved after the quiz loads with its score and no
// quiz, and a game saved at the quiz loads with the quiz open again.

#include <gtest/gtest.h>

#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"

using namespace GameplayTest;

namespace {

const std::string c_Script = "Oskelt.Gameplay.Command.OpenPhone:\n"
                             "Oskelt.Gameplay.Command.OpenChat:class,高二（3）班,\n"
                             "Oskelt.Gameplay.Command.AddMessage:,Corvel,班长,,早上好,\n"
                             "Oskelt.Gameplay.Command.AddMessage:true,Nerith,,,马上到,\n"
                             "Oskelt.Gameplay.Command.ClosePhone:\n"
                             "Oskelt.Gameplay.Command.StartExercise:Demo,\n" +
                             SayLine("Nerith", "呼……总算写完了。");

class PhoneAndQuizScriptTest : public GameplayFixture {
protected:
    Platform::GameObject* Root(const std::string& name) { return FindObject("GameplayCanvas/" + name); }
    int Score() { return Engine().Get<Oskelt::KnowledgeScoreModel>().Score; }
};

TEST_F(PhoneAndQuizScriptTest, ThePhoneAndTheQuizPlayAndLoadLikeTheStory)
{
    AddScript("S", c_Script);
    StartWith("S");
    Run(0.7);
    EXPECT_TRUE(Root("PhonePanel")->ActiveSelf());
    Run(2.5);  // "早上好" and "马上到": 3 units each, 0.9 s
    const auto chat = Engine().Get<Oskelt::ChatDataModel>().Data.At("class");
    ASSERT_EQ(chat->Messages.size(), 2u);
    EXPECT_EQ(Oskelt::PhoneChatController::Instance()->CurrentData(), chat);
    EXPECT_EQ(State().CommandIndex, 4) << "the story waits for the close button";

    ClickAt({0, -585});  // the phone's close button
    Run(0.7);
    EXPECT_FALSE(Root("PhonePanel")->ActiveSelf());
    EXPECT_EQ(State().CommandIndex, 5);
    EXPECT_TRUE(Root("ExercisePanel")->ActiveSelf());
    const Oskelt::Archive atTheQuiz = Host->GetArchive();

    Oskelt::ExerciseManager* quiz = Oskelt::ExerciseManager::Instance();
    quiz->ChooseAnswer(1);  // the first question's right answer: 20 points
    quiz->Submit();
    Run(0.7);
    auto* result = Root("ExerciseResult")->GetComponent<Oskelt::ExerciseResultController>();
    EXPECT_EQ(result->TotalScore, 20);
    result->Close();
    Run(1);
    EXPECT_EQ(Score(), 20);
    EXPECT_EQ(State().CommandIndex, 6) << "the story goes on after the quiz";
    const Oskelt::Archive afterTheQuiz = Host->GetArchive();

    Host->LoadFromArchive(afterTheQuiz);
    Run(1);
    EXPECT_EQ(Score(), 20) << "the stored score, not asked again";
    EXPECT_EQ(State().CommandIndex, 6);
    EXPECT_FALSE(Root("ExercisePanel")->ActiveSelf());
    EXPECT_FALSE(Root("PhonePanel")->ActiveSelf());
    EXPECT_EQ(Engine().Get<Oskelt::ChatDataModel>().Data.At("class")->Messages.size(), 2u);

    Host->LoadFromArchive(atTheQuiz);
    Run(1);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Root("ExercisePanel")->ActiveSelf()) << "the quiz opens again";
    EXPECT_EQ(quiz->RuntimeData().at(0).Answer, -1) << "from its first question, unanswered";
    EXPECT_FALSE(State().CanContinue);
}

}  // namespace
