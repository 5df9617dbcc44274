// A walk of Episode 1 along each of its eight paths (two options at each of three choices), keeping
// track of what stands on the stage: no command may name a scene, output, camera, background,
// figure or picture that is not there at that moment, and no add may reuse a key still in use.
// Each pick must also run its own branch and skip the other.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/BackGround/RemoveBackGround.h"
#include "game/VNCore/Command/Camera/AddCamera.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Camera/RemoveCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Character/RemoveCharacter.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Image/RemoveImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Output/ModifyOutput.h"
#include "game/VNCore/Command/Output/RemoveOutput.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/RemoveScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNScripts/Episode01.h"

namespace Oskelt {
namespace {

enum Kind { Camera, BackGround, Figure, Picture, KindCount };
const char* const c_KindNames[] = {"camera", "background", "figure", "picture"};

enum class Action { Add, Use, Remove };

// What a stage command does to one object of a scene.
struct StageUse {
    Kind What;
    Action How;
    Platform::NullableString Scene;
    Platform::NullableString Key;
};

std::optional<StageUse> StageUseOf(const CommandBase& command)
{
    const CommandBase* c = &command;
    if (auto* x = dynamic_cast<const AddBackGround*>(c)) return StageUse{BackGround, Action::Add, x->VNSceneKey, x->VNBackGroundKey};
    if (auto* x = dynamic_cast<const ModifyBackGround*>(c)) return StageUse{BackGround, Action::Use, x->VNSceneKey, x->VNBackGroundKey};
    if (auto* x = dynamic_cast<const RemoveBackGround*>(c)) return StageUse{BackGround, Action::Remove, x->VNSceneKey, x->VNBackGroundKey};
    if (auto* x = dynamic_cast<const AddCamera*>(c)) return StageUse{Camera, Action::Add, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const ModifyCamera*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const SetSceneCamera*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const BlackEdge*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const Eyelid*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const RemoveCamera*>(c)) return StageUse{Camera, Action::Remove, x->VNSceneKey, x->VNCameraKey};
    if (auto* x = dynamic_cast<const AddCharacter*>(c)) return StageUse{Figure, Action::Add, x->VNSceneKey, x->VNCharacterKey};
    if (auto* x = dynamic_cast<const ModifyCharacter*>(c)) return StageUse{Figure, Action::Use, x->VNSceneKey, x->VNCharacterKey};
    if (auto* x = dynamic_cast<const RemoveCharacter*>(c)) return StageUse{Figure, Action::Remove, x->VNSceneKey, x->VNCharacterKey};
    if (auto* x = dynamic_cast<const AddImage*>(c)) return StageUse{Picture, Action::Add, x->VNSceneKey, x->VNImageKey};
    if (auto* x = dynamic_cast<const ModifyImage*>(c)) return StageUse{Picture, Action::Use, x->VNSceneKey, x->VNImageKey};
    if (auto* x = dynamic_cast<const RemoveImage*>(c)) return StageUse{Picture, Action::Remove, x->VNSceneKey, x->VNImageKey};
    // A line whose speaker's figure gives the avatar and takes the pose changes.
    if (auto* x = dynamic_cast<const Say*>(c); x && !Platform::IsNullOrEmpty(x->VNCharacterKey))
        return StageUse{Figure, Action::Use, x->VNSceneKey, x->VNCharacterKey};
    return std::nullopt;
}

// Lines of Serrin spoken while her figure is off the stage: the model-essay picture is up (344,
// 350), or she has just left (680, whose pose tag then changes nothing). The line shows no avatar.
bool IsSpokenOffStage(int index)
{
    return index == 344 || index == 350 || index == 680;
}

using SceneObjects = std::array<std::set<std::string>, KindCount>;

// What a scene template brings with it.
SceneObjects TemplateObjects(const std::string& sceneName)
{
    SceneObjects objects;
    if (sceneName == "Standard") {
        objects[Camera] = {"camera"};
        objects[BackGround] = {"bg"};
    } else if (sceneName == "cg_vadek_1") {
        objects[Picture] = {"人"};
    }
    return objects;
}

class StageWalk {
public:
    explicit StageWalk(const CommandList& list) : m_List(list) {}

    // Plays the list with `picks` (one option number per choice list); returns the indices run.
    std::set<int> Walk(const std::array<int, 3>& picks)
    {
        std::set<int> ran;
        std::vector<const AddChoice*> options;
        std::map<std::string, std::string> variables;
        std::size_t choiceCount = 0;
        int i = 0;
        while (i < static_cast<int>(m_List.size())) {
            ran.insert(i);
            const CommandBase* command = m_List[i].get();
            m_At = i;
            if (auto* choice = dynamic_cast<const AddChoice*>(command)) {
                options.push_back(choice);
            } else if (dynamic_cast<const ClearChoice*>(command)) {
                options.clear();
            } else if (dynamic_cast<const ShowChoice*>(command)) {
                EXPECT_EQ(options.size(), 2u) << "choice list at " << i;
                const AddChoice* picked = options.at(picks.at(choiceCount++));
                options.clear();
                if (picked->Option == ChoiceOption::JumpToLabel) {
                    i = LabelIndex(picked->TargetLabel);
                    continue;
                }
                variables[picked->TargetVariable.Value()] = picked->VariableValue.Value();
            } else if (auto* jump = dynamic_cast<const JumpToLabel*>(command)) {
                i = LabelIndex(jump->Label);
                continue;
            } else if (auto* condition = dynamic_cast<const If*>(command)) {
                const auto value = variables.find(condition->Condition.Value());
                EXPECT_NE(value, variables.end()) << "If at " << i << " tests a variable nothing set";
                if (value == variables.end() || value->second != "true") {
                    i = BlockEnd(i, true) + 1;
                    continue;
                }
            } else if (dynamic_cast<const Else*>(command)) {
                i = BlockEnd(i, false);
                continue;
            } else if (dynamic_cast<const NextScript*>(command)) {
                break;
            } else {
                Apply(*command);
            }
            ++i;
        }
        EXPECT_EQ(choiceCount, picks.size());
        return ran;
    }

    std::vector<std::string> Faults;

private:
    void Fault(const std::string& what) { Faults.push_back("command " + std::to_string(m_At) + ": " + what); }

    int LabelIndex(const Platform::NullableString& name) const
    {
        for (std::size_t i = 0; i < m_List.size(); ++i)
            if (auto* label = dynamic_cast<const Label*>(m_List[i].get()); label && label->LabelName == name)
                return static_cast<int>(i);
        ADD_FAILURE() << "no label " << name.ValueOrEmpty();
        return static_cast<int>(m_List.size());
    }

    // From an If: its Else (or EndIf when `toElse`); from an Else: its EndIf.
    int BlockEnd(int from, bool toElse) const
    {
        int depth = 1;
        for (std::size_t i = from + 1; i < m_List.size(); ++i) {
            const CommandBase* command = m_List[i].get();
            if (dynamic_cast<const If*>(command))
                ++depth;
            else if (dynamic_cast<const Else*>(command) && depth == 1 && toElse)
                return static_cast<int>(i);
            else if (dynamic_cast<const EndIf*>(command) && --depth == 0)
                return static_cast<int>(i) - (toElse ? 1 : 0);
        }
        ADD_FAILURE() << "block at " << from << " has no end";
        return static_cast<int>(m_List.size());
    }

    // The scene a command acts in: its own key, else the default scene; either must stand.
    SceneObjects* SceneOf(const Platform::NullableString& key)
    {
        const std::string name = Platform::IsNullOrEmpty(key) ? m_DefaultScene : key.Value();
        const auto scene = m_Scenes.find(name);
        if (scene == m_Scenes.end()) {
            Fault("acts in scene \"" + name + "\", which is not on stage");
            return nullptr;
        }
        return &scene->second;
    }

    void NeedOutput(const Platform::NullableString& key)
    {
        if (!m_Outputs.contains(key.ValueOrEmpty()))
            Fault("names output \"" + key.ValueOrEmpty() + "\", which does not exist");
    }

    void Apply(const CommandBase& command)
    {
        if (auto* add = dynamic_cast<const AddScene*>(&command)) {
            if (!m_Scenes.emplace(add->VNSceneKey.Value(), TemplateObjects(add->SceneName.Value())).second)
                Fault("adds scene \"" + add->VNSceneKey.Value() + "\" again");
        } else if (auto* remove = dynamic_cast<const RemoveScene*>(&command)) {
            if (m_Scenes.erase(remove->SceneKey.Value()) == 0)
                Fault("removes scene \"" + remove->SceneKey.Value() + "\", which is not on stage");
        } else if (auto* setDefault = dynamic_cast<const SetDefaultScene*>(&command)) {
            m_DefaultScene = setDefault->VNSceneKey.Value();  // may name a scene added just after
        } else if (auto* addOutput = dynamic_cast<const AddOutput*>(&command)) {
            if (!m_Outputs.insert(addOutput->OutputKey.Value()).second)
                Fault("adds output \"" + addOutput->OutputKey.Value() + "\" again");
        } else if (auto* modifyOutput = dynamic_cast<const ModifyOutput*>(&command)) {
            NeedOutput(modifyOutput->OutputKey);
        } else if (auto* removeOutput = dynamic_cast<const RemoveOutput*>(&command)) {
            NeedOutput(removeOutput->OutputKey);
            m_Outputs.erase(removeOutput->OutputKey.ValueOrEmpty());
        } else if (auto* bind = dynamic_cast<const SetSceneOutput*>(&command)) {
            SceneOf(bind->VNSceneKey);
            NeedOutput(bind->OutputKey);
        } else if (const std::optional<StageUse> use = StageUseOf(command)) {
            SceneObjects* scene = SceneOf(use->Scene);
            if (!scene)
                return;
            std::set<std::string>& objects = (*scene)[use->What];
            const std::string key = use->Key.ValueOrEmpty();
            const std::string what = std::string(c_KindNames[use->What]) + " \"" + key + "\"";
            if (use->How == Action::Add && !objects.insert(key).second)
                Fault("adds " + what + " while it is still on stage");
            const bool offStageLine = dynamic_cast<const Say*>(&command) && IsSpokenOffStage(m_At);
            if (use->How != Action::Add && !objects.contains(key) && !offStageLine)
                Fault("names " + what + ", which is not on stage");
            if (offStageLine && objects.contains(key))
                Fault("is spoken with " + what + " on stage after all");
            if (use->How == Action::Remove)
                objects.erase(key);
        }
    }

    const CommandList& m_List;
    std::map<std::string, SceneObjects> m_Scenes;
    std::set<std::string> m_Outputs;
    std::string m_DefaultScene;
    int m_At = 0;
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i <= last; ++i)
        indices.push_back(i);
    return indices;
}

TEST(Episode01StageWalkTest, EveryPathNamesOnlyWhatStandsOnTheStageAndRunsOnlyItsOwnBranches)
{
    const CommandList list = Episode01().GetCommands();
    // Per choice list, the indices only its first option runs and those only its second runs.
    struct Branches {
        std::vector<int> First, Second;
    };
    const Branches branches[] = {
        {Range(631, 669), Range(670, 681)},
        {Range(998, 1001), Range(1002, 1004)},
        {[] {
             std::vector<int> first = Range(1335, 1403);
             for (int i : Range(1499, 1501))
                 first.push_back(i);
             return first;
         }(),
         [] {
             std::vector<int> second = Range(1404, 1439);
             for (int i : Range(1502, 1503))
                 second.push_back(i);
             return second;
         }()},
    };
    for (int path = 0; path < 8; ++path) {
        const std::array<int, 3> picks = {path & 1, (path >> 1) & 1, (path >> 2) & 1};
        SCOPED_TRACE("picks " + std::to_string(picks[0]) + std::to_string(picks[1]) + std::to_string(picks[2]));
        StageWalk walk(list);
        const std::set<int> ran = walk.Walk(picks);
        EXPECT_EQ(walk.Faults, std::vector<std::string>{});
        EXPECT_TRUE(ran.contains(static_cast<int>(list.size()) - 1));
        for (std::size_t choice = 0; choice < std::size(branches); ++choice) {
            const std::vector<int>& taken = picks[choice] == 0 ? branches[choice].First : branches[choice].Second;
            const std::vector<int>& skipped = picks[choice] == 0 ? branches[choice].Second : branches[choice].First;
            for (int i : taken)
                EXPECT_TRUE(ran.contains(i)) << "command " << i << " does not run";
            for (int i : skipped)
                EXPECT_FALSE(ran.contains(i)) << "command " << i << " runs on the other branch";
        }
        // Everything outside the branches runs on every path (1440 and 1504 close the blocks).
        std::set<int> branchIndices;
        for (const Branches& b : branches) {
            branchIndices.insert(b.First.begin(), b.First.end());
            branchIndices.insert(b.Second.begin(), b.Second.end());
        }
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (!branchIndices.contains(i)) {
                EXPECT_TRUE(ran.contains(i)) << "command " << i << " is skipped";
            }
        }
    }
}

}  // namespace
}  // namespace Oskelt
