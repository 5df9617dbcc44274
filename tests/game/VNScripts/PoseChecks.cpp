/*
 * Walks a command list once, in order and without running it, and looks up each character and pose
 * it names in the character data. A map from figure key to character is filled by the adds and
 * read by the changes and lines, so a figure has to be added earlier in the list than it is used.
 * Mismatches become test failures that carry the command's index, and the walk goes on to the end.
 * The returned count lets a caller see that the list held poses at all.
 */
#include "tests/game/VNScripts/PoseChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/Managers/Static/CharacterManager.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "tests/game/VNScripts/PoseTags.h"

namespace Oskelt::EpisodeTests {
namespace {

void ExpectPose(int index, const std::string& id, const std::string& pose)
{
    const std::shared_ptr<CharacterData> data = CharacterManager::GetCharacterData(id);
    // The assertion leaves only this function, which keeps the next line from reading a null pose
    // table; the caller's walk goes on.
    ASSERT_TRUE(data && data->SimpleCharacterPose) << "command " << index << ": no simple character " << id;
    EXPECT_TRUE(data->SimpleCharacterPose->ContainsKey(pose)) << "command " << index << ": " << id << " has no pose " << pose;
}

// The poses a line switches to: its tags, then its timed poses.
std::vector<std::string> PosesOf(const Say& say)
{
    std::vector<std::string> poses;
    for (const PoseTag& tag : PoseTags(say.Content.ValueOrEmpty()))
        poses.push_back(tag.Name);
    // Both kinds land in one list and are checked alike; a pose named twice is checked and counted
    // twice.
    for (const Say::PoseData& timed : Say::ParsePose(say.Pose))
        poses.push_back(timed.PoseName);
    return poses;
}

}  // namespace

int ExpectEveryPoseExists(const CommandList& list, const std::set<std::string>& selfNamed)
{
    // The character of each figure key, as the adds so far have set it.
    std::map<std::string, std::string> figures;
    int posesChecked = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int index = static_cast<int>(i);
        const CommandBase* command = list[i].get();
        if (const auto* add = dynamic_cast<const AddCharacter*>(command)) {
            // Noted before the character is looked up, so later commands on this key still find a
            // figure when the ID is unknown. A second add with the same key replaces the
            // character.
            figures[add->VNCharacterKey.Value()] = add->CharacterID.Value();
            const std::shared_ptr<CharacterData> data = CharacterManager::GetCharacterData(add->CharacterID.Value());
            EXPECT_TRUE(data) << "command " << index << ": no character " << add->CharacterID.Value();
            if (!data)
                continue;
            // An entrance without a pose is checked, and counted, with the character's default
            // pose.
            ExpectPose(index, data->ID, add->Pose.HasValue() ? add->Pose.Value() : data->DefaultPose.Value());
            ++posesChecked;
        } else if (const auto* modify = dynamic_cast<const ModifyCharacter*>(command)) {
            const auto figure = figures.find(modify->VNCharacterKey.ValueOrEmpty());
            EXPECT_NE(figure, figures.end()) << "command " << index << ": no figure " << modify->VNCharacterKey.ValueOrEmpty();
            // A change without a pose, or with an empty one, needs only its figure to exist and
            // adds nothing to the count.
            if (figure != figures.end() && !Platform::IsNullOrEmpty(modify->Pose)) {
                ExpectPose(index, figure->second, modify->Pose.Value());
                ++posesChecked;
            }
        } else if (const auto* say = dynamic_cast<const Say*>(command)) {
            // The character whose data the line uses: the override, else the one its name leads to.
            std::string id;
            if (say->OverrideCharacterID.HasValue()) {
                id = say->OverrideCharacterID.Value();
                EXPECT_TRUE(CharacterManager::GetCharacterData(id)) << "line " << index << ": no character " << id;
            } else if (say->Name.HasValue()) {
                // A name that leads to no character leaves the ID empty, as does a line with
                // neither name nor override; that fails below only if the line has poses or a
                // figure key whose character differs.
                id = CharacterManager::GetCharacterID(say->Name.Value()).ValueOrEmpty();
            }
            if (say->VNCharacterKey.HasValue()) {
                const auto figure = figures.find(say->VNCharacterKey.Value());
                // If a key was added for one character and the line resolves to another, the line
                // fails here, as it does when the key was never added.
                EXPECT_TRUE(figure != figures.end() && figure->second == id) << "line " << index << " speaks for another figure";
            }
            if (say->Name.HasValue() && selfNamed.contains(say->Name.Value())) {
                EXPECT_EQ(CharacterManager::GetCharacterID(say->Name.Value()), say->Name) << "line " << index;
            }
            for (const std::string& pose : PosesOf(*say)) {
                EXPECT_FALSE(id.empty()) << "line " << index << " changes the pose of no character";
                if (!id.empty())
                    ExpectPose(index, id, pose);
                ++posesChecked;
            }
        }
    }
    return posesChecked;
}

}  // namespace Oskelt::EpisodeTests
