/*
 * Replays a command list against a plain model of the stage, with no engine stage behind it. Run
 * steps through the list by index and resolves labels, jumps, choices and If blocks itself; every
 * other command goes to Apply, which changes scenes, outputs and music and passes the commands on
 * stage objects to ApplyToObject in the uniform shape StageUseOf gives them. A command that
 * misuses the stage adds a text to the result's Faults and the walk goes on, while a malformed
 * list or path (missing label, unclosed block, wrong number of picks) fails the running test
 * directly.
 */
#include "tests/game/VNScripts/StageWalk.h"

#include <gtest/gtest.h>

#include <exception>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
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
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/RemoveScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"

namespace Oskelt::EpisodeTests {
namespace {

// Indexed by StageKind, so the order must match the enum; a new kind needs its name at the same
// position. The names appear in the fault texts that tests compare word for word.
const char* const c_KindNames[] = {"camera", "background", "figure", "picture"};

// Add needs the key to be free; Use and Remove need it to be taken. Use stands for any command
// that relies on the object without creating it or taking it away.
enum class Action { Add, Use, Remove };

// What a stage command does to one object of a scene, and what it shows there.
struct StageUse {
    StageKind What;
    Action How;
    Platform::NullableString Scene;
    Platform::NullableString Key;
    StageLook Look;
};

// An unset path becomes an empty string, which Update reads as "leave the picture as it is".
StageLook LookOf(const Platform::NullableString& filePath, std::optional<float> posX, std::optional<float> scaleX)
{
    return {filePath.ValueOrEmpty(), posX, scaleX};
}

// Reduces a command to the one object it touches, so that ApplyToObject can check all kinds with
// the same rules. Commands that touch no such object give nullopt, and Apply then ignores them. A
// new stage command has to be listed here, or the walk passes over it without any check.
std::optional<StageUse> StageUseOf(const CommandBase& command)
{
    const CommandBase* c = &command;
    if (auto* x = dynamic_cast<const AddBackGround*>(c))
        return StageUse{BackGround, Action::Add, x->VNSceneKey, x->VNBackGroundKey, LookOf(x->FilePath, x->PosX, x->ScaleX)};
    if (auto* x = dynamic_cast<const ModifyBackGround*>(c))
        return StageUse{BackGround, Action::Use, x->VNSceneKey, x->VNBackGroundKey, LookOf(x->FilePath, x->PosX, x->ScaleX)};
    if (auto* x = dynamic_cast<const RemoveBackGround*>(c)) return StageUse{BackGround, Action::Remove, x->VNSceneKey, x->VNBackGroundKey, {}};
    if (auto* x = dynamic_cast<const AddCamera*>(c)) return StageUse{Camera, Action::Add, x->VNSceneKey, x->VNCameraKey, {}};
    if (auto* x = dynamic_cast<const ModifyCamera*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey, {}};
    // This command and the two below only name a camera. Counting them as Use with an empty look
    // checks that the camera is there and changes nothing.
    if (auto* x = dynamic_cast<const SetSceneCamera*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey, {}};
    if (auto* x = dynamic_cast<const BlackEdge*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey, {}};
    if (auto* x = dynamic_cast<const Eyelid*>(c)) return StageUse{Camera, Action::Use, x->VNSceneKey, x->VNCameraKey, {}};
    if (auto* x = dynamic_cast<const RemoveCamera*>(c)) return StageUse{Camera, Action::Remove, x->VNSceneKey, x->VNCameraKey, {}};
    if (auto* x = dynamic_cast<const AddCharacter*>(c)) return StageUse{Figure, Action::Add, x->VNSceneKey, x->VNCharacterKey, {}};
    if (auto* x = dynamic_cast<const ModifyCharacter*>(c)) return StageUse{Figure, Action::Use, x->VNSceneKey, x->VNCharacterKey, {}};
    if (auto* x = dynamic_cast<const RemoveCharacter*>(c)) return StageUse{Figure, Action::Remove, x->VNSceneKey, x->VNCharacterKey, {}};
    if (auto* x = dynamic_cast<const AddImage*>(c))
        return StageUse{Picture, Action::Add, x->VNSceneKey, x->VNImageKey, LookOf(x->FilePath, x->PosX, x->ScaleX)};
    if (auto* x = dynamic_cast<const ModifyImage*>(c))
        return StageUse{Picture, Action::Use, x->VNSceneKey, x->VNImageKey, LookOf(x->FilePath, x->PosX, x->ScaleX)};
    if (auto* x = dynamic_cast<const RemoveImage*>(c)) return StageUse{Picture, Action::Remove, x->VNSceneKey, x->VNImageKey, {}};
    // A line whose speaker's figure gives the avatar and takes the pose changes.
    if (auto* x = dynamic_cast<const Say*>(c); x && !Platform::IsNullOrEmpty(x->VNCharacterKey))
        return StageUse{Figure, Action::Use, x->VNSceneKey, x->VNCharacterKey, {}};
    return std::nullopt;
}

// What a scene template brings with it: "Standard" its camera and background, the picture
// templates their picture slot.
SceneState TemplateObjects(const std::string& sceneName)
{
    // A scene name not listed here gives an empty scene, so each object in it must be added before
    // it is used.
    SceneState scene;
    if (sceneName == "Standard") {
        // The bare subscript is there for its side effect: operator[] inserts the key with an
        // empty look.
        scene.Objects[Camera]["camera"];
        scene.Objects[BackGround]["bg"];
    } else if (sceneName == "cg_vadek_1" || sceneName == "cg_brenn_1") {
        scene.Objects[Picture]["人"];
    }
    return scene;
}

// Later values replace earlier ones; what a command leaves unset stays.
void Update(StageLook& look, const StageLook& change)
{
    // An empty path can never clear a picture. A modify that sets only PosX therefore keeps the
    // file and scale of the earlier commands.
    if (!change.FilePath.empty())
        look.FilePath = change.FilePath;
    if (change.PosX)
        look.PosX = change.PosX;
    if (change.ScaleX)
        look.ScaleX = change.ScaleX;
}

// One walk in progress.
class Walker {
public:
    // Holds references to both arguments, which must outlive the walker. One walker serves one
    // Run, since the stage and variables are not reset and the result is moved out.
    Walker(const CommandList& list, const std::set<int>& spokenOffStage) : m_List(list), m_SpokenOffStage(spokenOffStage) {}

    WalkResult Run(const WalkPath& path, const std::set<int>& snapshots)
    {
        // The inherited variables must be set before the first command runs, as any If may read
        // them.
        for (const auto& [name, value] : path.Variables)
            m_Variables.SetVariable(name, {VariableType::Bool, value ? "True" : "False"});
        std::vector<const AddChoice*> options;
        std::size_t choiceCount = 0;
        int i = 0;
        // LabelIndex and BlockEnd answer a failed search with the list's size, which ends this
        // loop instead of reading past the list.
        while (i < static_cast<int>(m_List.size())) {
            // Copied before the command takes effect. If the path comes by the same index again,
            // the later stage replaces the earlier one.
            if (snapshots.contains(i))
                m_Result.Before[i] = m_Stage;
            m_Result.Ran.insert(i);
            const CommandBase* command = m_List[i].get();
            // Fault texts and the off-stage check read the index from here, so it must be set
            // before anything is applied.
            m_At = i;
            if (auto* choice = dynamic_cast<const AddChoice*>(command)) {
                options.push_back(choice);
            } else if (dynamic_cast<const ClearChoice*>(command)) {
                options.clear();
            } else if (dynamic_cast<const ShowChoice*>(command)) {
                // A wrong number of options fails the test but does not stop the walk; a pick
                // beyond the options then makes at() throw.
                EXPECT_EQ(options.size(), 2u) << "choice list at " << i;
                if (choiceCount >= path.Picks.size()) {
                    ADD_FAILURE() << "the path has no pick for the choice list at " << i;
                    break;
                }
                // Picks are used up in the order the lists are met. With options "a" and "b" and
                // Picks {1}, the first list takes "b".
                const AddChoice* picked = options.at(path.Picks[choiceCount++]);
                options.clear();
                if (picked->Option == ChoiceOption::JumpToLabel) {
                    i = LabelIndex(picked->TargetLabel);
                    continue;
                }
                // An option that does not jump sets its variable, and the walk goes on behind the
                // list, where a later If can read it.
                m_Variables.SetVariable(picked->TargetVariable.Value(), {picked->VariableType, picked->VariableValue});
            } else if (auto* jump = dynamic_cast<const JumpToLabel*>(command)) {
                i = LabelIndex(jump->Label);
                continue;
            } else if (auto* condition = dynamic_cast<const If*>(command)) {
                // With If at 10, Else at 14 and EndIf at 18, a false condition resumes at 15, the
                // Else's first command. Without the Else, BlockEnd gives 17 and the walk resumes
                // at the EndIf, which does nothing.
                if (!Holds(condition->Condition.ValueOrEmpty())) {
                    i = BlockEnd(i, true) + 1;
                    continue;
                }
            } else if (dynamic_cast<const Else*>(command)) {
                // A false condition lands behind the Else, so stepping onto it means the If's own
                // branch has just run; the rest of the block is skipped.
                i = BlockEnd(i, false) + 1;
                continue;
            } else if (dynamic_cast<const NextScript*>(command)) {
                break;
            } else {
                Apply(*command);
            }
            ++i;
        }
        // Catches a path written for more choice lists than it meets. After the break for a
        // missing pick the two counts are equal, so that failure is not reported twice.
        EXPECT_EQ(choiceCount, path.Picks.size()) << "picks left over";
        m_Result.End = m_Stage;
        return std::move(m_Result);
    }

private:
    void Fault(const std::string& what) { m_Result.Faults.push_back("command " + std::to_string(m_At) + ": " + what); }

    bool Holds(const std::string& condition)
    {
        // A condition that cannot be evaluated is recorded and counts as false, so the walk
        // continues in the Else branch or behind the block.
        try {
            return m_Variables.EvaluateCondition(condition);
        } catch (const std::exception& error) {
            Fault("condition \"" + condition + "\" fails: " + error.what());
            return false;
        }
    }

    // Searches from the start of the list, so jumps may lead backwards, and the first label of a
    // name wins. The index is the label's own, so the label itself is counted in Ran.
    int LabelIndex(const Platform::NullableString& name) const
    {
        for (std::size_t i = 0; i < m_List.size(); ++i)
            if (auto* label = dynamic_cast<const Label*>(m_List[i].get()); label && label->LabelName == name)
                return static_cast<int>(i);
        ADD_FAILURE() << "no label " << name.ValueOrEmpty();
        return static_cast<int>(m_List.size());
    }

    // From an If: its Else (or the command before its EndIf when `toElse` finds no Else); from an
    // Else: the command before its EndIf.
    int BlockEnd(int from, bool toElse) const
    {
        // Counts the open blocks so that a nested Else or EndIf is not taken for this block's. For
        // If 2, If 3, Else 4, EndIf 5, Else 6, EndIf 7, a search from 2 passes 4 at depth 2, falls
        // back to depth 1 at 5 and returns 6.
        int depth = 1;
        for (std::size_t i = from + 1; i < m_List.size(); ++i) {
            const CommandBase* command = m_List[i].get();
            if (dynamic_cast<const If*>(command))
                ++depth;
            else if (dynamic_cast<const Else*>(command) && depth == 1 && toElse)
                return static_cast<int>(i);
            else if (dynamic_cast<const EndIf*>(command) && --depth == 0)
                return static_cast<int>(i) - 1;
        }
        ADD_FAILURE() << "block at " << from << " has no end";
        return static_cast<int>(m_List.size());
    }

    // The scene a command acts in: its own key, else the default scene; either must stand.
    SceneState* SceneOf(const Platform::NullableString& key)
    {
        // The pointer returned leads into the stage's own map and holds until that scene is
        // removed. Null means the fault is already recorded, so callers need not report it again.
        const std::string name = Platform::IsNullOrEmpty(key) ? m_Stage.DefaultScene : key.Value();
        const auto scene = m_Stage.Scenes.find(name);
        if (scene == m_Stage.Scenes.end()) {
            Fault("acts in scene \"" + name + "\", which is not on stage");
            return nullptr;
        }
        return &scene->second;
    }

    void NeedOutput(const Platform::NullableString& key)
    {
        if (!m_Stage.Outputs.contains(key.ValueOrEmpty()))
            Fault("names output \"" + key.ValueOrEmpty() + "\", which does not exist");
    }

    void Apply(const CommandBase& command)
    {
        if (auto* add = dynamic_cast<const AddScene*>(&command)) {
            // emplace leaves a standing scene untouched, so after a repeated add its objects stay
            // as they were.
            if (!m_Stage.Scenes.emplace(add->VNSceneKey.Value(), TemplateObjects(add->SceneName.Value())).second)
                Fault("adds scene \"" + add->VNSceneKey.Value() + "\" again");
        } else if (auto* remove = dynamic_cast<const RemoveScene*>(&command)) {
            // The scene's objects go with it. DefaultScene keeps the name, so commands without a
            // scene key are faults until a scene stands under it again.
            if (m_Stage.Scenes.erase(remove->SceneKey.Value()) == 0)
                Fault("removes scene \"" + remove->SceneKey.Value() + "\", which is not on stage");
        } else if (auto* setDefault = dynamic_cast<const SetDefaultScene*>(&command)) {
            m_Stage.DefaultScene = setDefault->VNSceneKey.Value();  // may name a scene added just after
        } else if (auto* addOutput = dynamic_cast<const AddOutput*>(&command)) {
            if (!m_Stage.Outputs.insert(addOutput->OutputKey.Value()).second)
                Fault("adds output \"" + addOutput->OutputKey.Value() + "\" again");
        } else if (auto* modifyOutput = dynamic_cast<const ModifyOutput*>(&command)) {
            NeedOutput(modifyOutput->OutputKey);
        } else if (auto* removeOutput = dynamic_cast<const RemoveOutput*>(&command)) {
            NeedOutput(removeOutput->OutputKey);
            m_Stage.Outputs.erase(removeOutput->OutputKey.ValueOrEmpty());
        } else if (auto* bind = dynamic_cast<const SetSceneOutput*>(&command)) {
            // Called only for the fault it records when the scene is missing.
            SceneOf(bind->VNSceneKey);
            NeedOutput(bind->OutputKey);
        } else if (auto* music = dynamic_cast<const PlayBackGroundMusic*>(&command)) {
            m_Stage.Music = music->Path.ValueOrEmpty();
        } else if (const std::optional<StageUse> use = StageUseOf(command)) {
            ApplyToObject(command, *use);
        }
    }

    void ApplyToObject(const CommandBase& command, const StageUse& use)
    {
        SceneState* scene = SceneOf(use.Scene);
        if (!scene)
            return;
        std::map<std::string, StageLook>& objects = scene->Objects[use.What];
        const std::string key = use.Key.ValueOrEmpty();
        const std::string what = std::string(c_KindNames[use.What]) + " \"" + key + "\"";
        // Only spoken lines can be excused, and only at the listed indices; other commands at a
        // missing figure stay faults.
        const bool offStageLine = dynamic_cast<const Say*>(&command) && m_SpokenOffStage.contains(m_At);
        if (use.How == Action::Add) {
            // On a repeated add the first object and its look stay, and the add's own look is
            // dropped.
            if (!objects.emplace(key, use.Look).second)
                Fault("adds " + what + " while it is still on stage");
            return;
        }
        const auto object = objects.find(key);
        // The rule is reversed for these lines: the figure must be away. One that is present is a
        // fault, so an exception that no longer applies shows up.
        if (offStageLine) {
            if (object != objects.end())
                Fault("is spoken with " + what + " on stage after all");
            return;
        }
        if (object == objects.end()) {
            Fault("names " + what + ", which is not on stage");
            return;
        }
        if (use.How == Action::Remove)
            objects.erase(object);
        else
            Update(object->second, use.Look);
    }

    const CommandList& m_List;
    // Both references point to data of the StageWalk that created this walker.
    const std::set<int>& m_SpokenOffStage;
    VariableManager m_Variables;
    StageState m_Stage;
    WalkResult m_Result;
    int m_At = 0;
};

}  // namespace

// The list is held by reference and must outlive this object; the set of lines is owned.
StageWalk::StageWalk(const CommandList& list, std::set<int> spokenOffStage)
    : m_List(list), m_SpokenOffStage(std::move(spokenOffStage))
{
    // Goes over the member, because the parameter has been moved from. An index past the end gives
    // a null line and fails here, as does a command that is no line or names no figure.
    for (int index : m_SpokenOffStage) {
        const auto* line = index < static_cast<int>(list.size()) ? dynamic_cast<const Say*>(list[index].get()) : nullptr;
        EXPECT_TRUE(line && !Platform::IsNullOrEmpty(line->VNCharacterKey)) << index << " is no line naming a figure";
    }
}

WalkResult StageWalk::Walk(const WalkPath& path, const std::set<int>& snapshots) const
{
    // A new walker for each path keeps variables, stage and faults of one walk out of the next.
    return Walker(m_List, m_SpokenOffStage).Run(path, snapshots);
}

// Empty when first is greater than last; Range(3, 5) gives 3, 4, 5.
std::vector<int> Range(int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i <= last; ++i)
        indices.push_back(i);
    return indices;
}

}  // namespace Oskelt::EpisodeTests
