/*
 * Walks a command list once, from first to last, and gathers the resource paths its commands name,
 * along with the characters and poses that lead to no path. Collector::Visit() picks a rule by the
 * command's type, and the helpers add the folder and skip empty names or look poses up in the
 * character data. Entrances record which character stands under a figure key, and later pose
 * changes and lines read that record, so the list order matters. A fresh Collector serves each
 * list, which keeps one episode's figures out of another's.
 */
#include "tests/assets/EpisodeResources.h"

#include <memory>
#include <set>

#include "game/Managers/Static/CharacterManager.h"
#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/ShowEpisodeCover.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Json/Dictionary.h"
#include "tests/game/VNScripts/PoseTags.h"

namespace Oskelt::ContentTests {
namespace {

class Collector {
public:
    EpisodeResources Found;

    // try_emplace leaves an existing entry alone, so a path named by commands 3 and 9 keeps index
    // 3, and the kind it was first recorded with.
    void Add(ResourceKind kind, const std::string& path, int index) { Found.Paths.try_emplace(path, ResourceUse{kind, index}); }

    // A background picture and the light it casts on figures, which the picture's loader looks for beside it.
    void AddBackGround(const Platform::NullableString& file, int index)
    {
        if (Platform::IsNullOrEmpty(file))
            return;
        Add(ResourceKind::Picture, "BackGround/" + file.Value(), index);
        Add(ResourceKind::Picture, "BackGround/" + file.Value() + "_Blend", index);
    }

    void AddPrefixed(ResourceKind kind, const char* folder, const Platform::NullableString& name, int index)
    {
        if (!Platform::IsNullOrEmpty(name))
            Add(kind, folder + name.Value(), index);
    }

    // The picture of pose `pose` of character `id`, as the figure shows it.
    void AddPose(const std::string& id, const std::string& pose, int index)
    {
        // Two failures are told apart: a null path is reported as no simple character, a
        // KeyNotFoundError as a missing pose. Both become problem lines, so the scan goes on past
        // a bad name.
        try {
            const Platform::NullableString path = CharacterManager::GetCharacterPosePath(id, pose);
            if (path.IsNull())
                Problem(index, "no simple character " + id);
            else
                Add(ResourceKind::Picture, path.Value(), index);
        } catch (const Platform::KeyNotFoundError&) {
            Problem(index, id + " has no pose " + pose);
        }
    }

    void Problem(int index, const std::string& text) { Found.Problems.push_back("command " + std::to_string(index) + ": " + text); }

    // The first matching type wins, and a command of none of these types adds nothing. A command
    // that starts to load a resource needs a branch here, or its path goes unchecked.
    void Visit(const CommandBase& command, int index)
    {
        if (const auto* cover = dynamic_cast<const ShowEpisodeCover*>(&command)) {
            AddPrefixed(ResourceKind::Picture, "", cover->BackGroundFilePath, index);  // a full path
        } else if (const auto* add = dynamic_cast<const Oskelt::AddBackGround*>(&command)) {
            // The type above is written Oskelt::AddBackGround because this class has a member
            // function AddBackGround() that hides the plain name.
            AddBackGround(add->FilePath, index);  // its RuleMap field is never read
        } else if (const auto* modify = dynamic_cast<const ModifyBackGround*>(&command)) {
            AddBackGround(modify->FilePath, index);
            AddPrefixed(ResourceKind::Picture, "RuleMap/", modify->RuleMap, index);
        } else if (const auto* image = dynamic_cast<const AddImage*>(&command)) {
            AddPrefixed(ResourceKind::Picture, "Image/", image->FilePath, index);
        } else if (const auto* changed = dynamic_cast<const ModifyImage*>(&command)) {
            AddPrefixed(ResourceKind::Picture, "Image/", changed->FilePath, index);
        } else if (const auto* figure = dynamic_cast<const AddCharacter*>(&command)) {
            VisitEntrance(*figure, index);
        } else if (const auto* change = dynamic_cast<const ModifyCharacter*>(&command)) {
            if (!Platform::IsNullOrEmpty(change->Pose))
                AddFigurePose(change->VNCharacterKey, change->Pose.Value(), index);
        } else if (const auto* line = dynamic_cast<const Say*>(&command)) {
            VisitLine(*line, index);
        } else if (const auto* message = dynamic_cast<const AddMessage*>(&command)) {
            Add(ResourceKind::Picture, AddMessage::AvatarPath(message->AvatarFileName, message->Name), index);
        } else if (const auto* music = dynamic_cast<const PlayBackGroundMusic*>(&command)) {
            AddPrefixed(ResourceKind::Music, "BGM/", music->Path, index);  // none: the music only stops
        } else if (const auto* scene = dynamic_cast<const AddScene*>(&command)) {
            AddPrefixed(ResourceKind::SceneTemplate, "Scene/", scene->SceneName, index);
        } else if (const auto* quiz = dynamic_cast<const StartExercise*>(&command)) {
            // Recorded even when the quiz name is empty, where AddPrefixed() would skip it, so
            // such a command still shows up in the result.
            Add(ResourceKind::Quiz, ExerciseDataObject::PathOf(quiz->ExerciseName.ValueOrEmpty()), index);
        }
    }

private:
    void VisitEntrance(const AddCharacter& figure, int index)
    {
        const std::string id = figure.CharacterID.ValueOrEmpty();
        // Noted before the character is looked up, so a later pose change under this key is still
        // tied to this ID and not reported as a missing figure. A second entrance under the same
        // key replaces the first.
        m_Figures[figure.VNCharacterKey.ValueOrEmpty()] = id;
        const std::shared_ptr<CharacterData> data = CharacterManager::GetCharacterData(id);
        if (!data) {
            Problem(index, "no character " + id);
            return;
        }
        // An entrance without a pose shows a simple character's default pose.
        if (!Platform::IsNullOrEmpty(figure.Pose))
            AddPose(id, figure.Pose.Value(), index);
        else if (data->CharacterType == CharacterType::Simple)
            AddPose(id, data->DefaultPose.ValueOrEmpty(), index);
    }

    // A pose change of the figure under `key`: the character that the last entrance under that key brought.
    void AddFigurePose(const Platform::NullableString& key, const std::string& pose, int index)
    {
        // Entrances add keys and nothing here removes one, so a key goes on answering with its
        // last character for the rest of the list.
        const auto figure = m_Figures.find(key.ValueOrEmpty());
        if (figure == m_Figures.end())
            Problem(index, "no figure " + key.ValueOrEmpty() + " for pose " + pose);
        else
            AddPose(figure->second, pose, index);
    }

    // A line loads its poses from its own character's data and shows them on its figure.
    void VisitLine(const Say& line, int index)
    {
        std::vector<std::string> poses;
        for (const EpisodeTests::PoseTag& tag : EpisodeTests::PoseTags(line.Content.ValueOrEmpty()))
            poses.push_back(tag.Name);
        for (const Say::PoseData& timed : Say::ParsePose(line.Pose))
            poses.push_back(timed.PoseName);
        // Empty names would otherwise be looked up as poses. A name given twice stays twice: Add()
        // folds the paths into one entry, but a missing pose is then reported twice.
        std::erase(poses, std::string());
        if (poses.empty())
            return;
        // An override that has a value wins; otherwise the speaker's name is turned into an ID,
        // which is empty when the name belongs to no character.
        const std::string id = line.OverrideCharacterID.HasValue()
                                   ? line.OverrideCharacterID.Value()
                                   : CharacterManager::GetCharacterID(line.Name.ValueOrEmpty()).ValueOrEmpty();
        const bool hasFigure = !Platform::IsNullOrEmpty(line.VNCharacterKey);
        if (id.empty() && !hasFigure)
            Problem(index, "a line changes the pose of no character");
        // The two lookups are independent. With the override Corvel on a figure of Serrin, a pose
        // is sought for Corvel and then for Serrin, and either may fail alone. When both are the
        // same character, a missing pose gives two problem lines.
        for (const std::string& pose : poses) {
            if (!id.empty())
                AddPose(id, pose, index);
            if (hasFigure)
                AddFigurePose(line.VNCharacterKey, pose, index);
        }
    }

    std::map<std::string, std::string> m_Figures;  // figure key to character ID
};

}  // namespace

std::vector<std::string> EpisodeResources::Of(ResourceKind kind) const
{
    std::vector<std::string> paths;
    for (const auto& [path, use] : Paths)
        if (use.Kind == kind)
            paths.push_back(path);
    return paths;
}

EpisodeResources CollectResources(const CommandList& list)
{
    Collector collector;
    for (std::size_t i = 0; i < list.size(); ++i)
        collector.Visit(*list[i], static_cast<int>(i));
    // Found is a member, not a local variable, so a plain return would copy it; the move hands
    // over the map and the list.
    return std::move(collector.Found);
}

}  // namespace Oskelt::ContentTests
