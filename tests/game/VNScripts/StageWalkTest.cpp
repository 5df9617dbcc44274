// The stage walk itself, on a small list: it reports each command that names what is not on the
// stage, each add of a live key, and follows a choice to its label.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Character/RemoveCharacter.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/Output/RemoveOutput.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "tests/game/VNScripts/StageWalk.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// Works for any command with a VNCharacterKey. The scene key stays unset, so the command acts in
// the default scene.
template <class T>
std::shared_ptr<T> Key(const char* key)
{
    auto command = std::make_shared<T>();
    command->VNCharacterKey = key;
    return command;
}

std::shared_ptr<AddChoice> ToLabel(const char* label)
{
    auto option = std::make_shared<AddChoice>();
    option->Option = ChoiceOption::JumpToLabel;
    option->TargetLabel = label;
    return option;
}

std::shared_ptr<Label> Named(const char* name)
{
    auto label = std::make_shared<Label>();
    label->LabelName = name;
    return label;
}

// One list is walked twice, once per option, so the difference between the two results comes from
// the pick alone.
TEST(StageWalkTest, ItReportsWhatNoStageHoldsAndFollowsThePick)
{
    auto scene = std::make_shared<AddScene>();
    scene->VNSceneKey = "main";
    scene->SceneName = "Standard";
    // Stands before the AddScene in the list on purpose of the check: naming a default scene that
    // is not there yet is no fault, as long as it stands when a command needs it.
    auto setDefault = std::make_shared<SetDefaultScene>();
    setDefault->VNSceneKey = "main";
    // Neither adds the background nor names a scene: it passes only because the default scene is
    // "main" and the "Standard" template brings "bg".
    auto bg = std::make_shared<ModifyBackGround>();
    bg->VNBackGroundKey = "bg";
    bg->FilePath = "教室/早";
    auto output = std::make_shared<RemoveOutput>();
    output->OutputKey = "none";
    const CommandList list = {
        setDefault, scene, bg,                                      // 0-2: the template's "bg"
        Key<ModifyCharacter>("x"),                                  // 3: no figure "x"
        Key<AddCharacter>("y"), Key<AddCharacter>("y"),             // 4-5: "y" added twice
        output,                                                     // 6: no output
        ToLabel("a"), ToLabel("b"), std::make_shared<ShowChoice>(), // 7-9
        Named("a"), Key<RemoveCharacter>("y"),                      // 10-11
        Named("b"), Key<RemoveCharacter>("y"),                      // 12-13
    };
    // The walker refers to the list, so the list must be a named object that lives through both
    // walks.
    const StageWalk walker(list, {});

    // Pick 0 jumps to 10, and 11 removes "y". Nothing jumps over the second label, so 13 removes
    // "y" again and gives the fourth fault. The double add at 5 had left a single "y".
    const WalkResult first = walker.Walk({{}, {0}}, {3});
    EXPECT_EQ(first.Faults, (std::vector<std::string>{"command 3: names figure \"x\", which is not on stage",
                                                      "command 5: adds figure \"y\" while it is still on stage",
                                                      "command 6: names output \"none\", which does not exist",
                                                      "command 13: names figure \"y\", which is not on stage"}));
    // The stage before 3 already holds the change made by command 2.
    EXPECT_EQ(first.Before.at(3).Scenes.at("main").Objects[BackGround].at("bg").FilePath, "教室/早");

    // Pick 1 goes from 9 straight to 12, so 13 is the only removal of "y" and succeeds. The faults
    // of 3, 5 and 6 remain.
    const WalkResult second = walker.Walk({{}, {1}});
    EXPECT_FALSE(second.Ran.contains(10) || second.Ran.contains(11));
    EXPECT_EQ(second.Faults.size(), 3u);
    // Also shows that the failed modify of "x" created no figure.
    EXPECT_TRUE(second.End.Scenes.at("main").Objects[Figure].empty());
}

}  // namespace
}  // namespace Oskelt
