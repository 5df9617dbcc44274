#pragma once
// A stage that a load has just rebuilt, waiting for its pictures. The silent replay leaves every
// background, picture and figure with the picture or pose it is to show; those pictures go to the
// front of the sprite cache's queue and load in the background while the stage's outputs stay
// hidden (its scenes run on unseen, so the objects the replay made have started by then). From
// the frame after the load, once every one is in (a picture missing from the package is a cached
// miss, so it is in too) the whole stage shows them in the same frame, and the rest of the
// script's pictures go on loading from the next. A queue that makes no progress holds the stage
// at most c_MaxHoldSeconds: the pictures still missing then load at once.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Oskelt {

class OutputManager;
class VNSceneController;

class StageRestore {
public:
    /// The longest the outputs stay hidden, in seconds of unscaled time.
    static constexpr float c_MaxHoldSeconds = 1.0f;

    /// Starts the wait for the pictures `scenes` were left to show, with `outputs` (null: none)
    /// hidden meanwhile.
    void Begin(const std::vector<VNSceneController*>& scenes, OutputManager* outputs);
    /// Once per frame: shows the stage when its pictures are in or the hold has lasted too long.
    void Update(const std::vector<VNSceneController*>& scenes);
    /// Keeps `action` to run once the stage shows; an action kept before is dropped unrun.
    void Keep(std::function<void()> action) { m_ShownAction = std::move(action); }
    /// Drops the wait and the kept action without showing anything (the stage is being reset).
    void Cancel();
    /// True from Begin until the stage shows.
    bool IsWaiting() const { return m_Waiting; }

private:
    void Show(const std::vector<VNSceneController*>& scenes);

    bool m_Waiting = false;
    std::vector<std::string> m_Paths;
    float m_Deadline = 0;
    int64_t m_BeginFrame = 0;
    OutputManager* m_Outputs = nullptr;
    std::function<void()> m_ShownAction;
};

}  // namespace Oskelt
