#pragma once
// A static walk of an episode's command list along one path (the script variables it starts with
// and one pick per choice list), keeping track of what stands on the stage: no command may name a
// scene, output, camera, background, figure or picture that is not there at that moment, and no
// add may reuse a key still in use. The walk follows If/Else/EndIf, labels, jumps and choices as
// the script player does, evaluating conditions with the engine's own expression evaluator.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt::EpisodeTests {

enum StageKind { Camera, BackGround, Figure, Picture, StageKindCount };

/// What a background or a picture shows, as the commands so far have set it (unset: the template's).
struct StageLook {
    std::string FilePath;
    std::optional<float> PosX;
    std::optional<float> ScaleX;
};

/// The objects of one scene by kind and key.
struct SceneState {
    std::array<std::map<std::string, StageLook>, StageKindCount> Objects;

    /// True when an object of `kind` stands under `key`.
    bool Has(StageKind kind, const std::string& key) const { return Objects[kind].contains(key); }
};

/// The whole stage at one moment of the walk.
struct StageState {
    std::map<std::string, SceneState> Scenes;
    std::set<std::string> Outputs;
    std::string DefaultScene;
    /// The music asked for last; empty once stopped.
    std::string Music;
};

/// Where the walk starts: the Bool script variables it inherits and one option per choice list.
struct WalkPath {
    std::map<std::string, bool> Variables;
    std::vector<int> Picks;
};

/// What one walk saw.
struct WalkResult {
    std::set<int> Ran;
    std::vector<std::string> Faults;
    /// The stage just before each requested index ran (only indices the path reached).
    std::map<int, StageState> Before;
    /// The stage where the walk stopped: past the last command, or at a NextScript.
    StageState End;
};

class StageWalk {
public:
    /// A walker over `list`; `spokenOffStage` are lines whose speaker's figure is meant to be away.
    StageWalk(const CommandList& list, std::set<int> spokenOffStage);

    /// Plays `path` through the list, noting the stage before each index of `snapshots`.
    WalkResult Walk(const WalkPath& path, const std::set<int>& snapshots = {}) const;

private:
    const CommandList& m_List;
    std::set<int> m_SpokenOffStage;
};

/// The indices first to last, both included.
std::vector<int> Range(int first, int last);

}  // namespace Oskelt::EpisodeTests
