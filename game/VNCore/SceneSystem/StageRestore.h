#pragma once
// A stage that a load has just rebuilt, waiting for its pictures. The silent replay leaves every
// background, picture and figure with the picture or pose it is to show; those pictures go to the
// front of the sprite cache's queue and load in the background while the stage's outputs stay
// hidden (and its scenes, which nobody sees meanwhile, do no per-frame work). Once every one is
// in (a picture missing from the package is a cached miss, so it is in too) the scenes wake with
// their pictures while the outputs stay hidden for that frame: objects made during the replay
// start only in the next frame, and that frame, drawn whole, is the first one shown; the rest of
// the script's pictures wait in the cache's queue until then. A queue that
// makes no progress holds the stage at most c_MaxHoldSeconds: the pictures still missing then
// load at once.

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
    /// hidden meanwhile; when every one is cached already, the scenes wake at once.
    void Begin(const std::vector<VNSceneController*>& scenes, OutputManager* outputs);
    /// Once per frame: wakes the scenes with their pictures when those are in or the hold has
    /// lasted too long, and shows the outputs in the frame after.
    void Update(const std::vector<VNSceneController*>& scenes);
    /// Keeps `action` to run once the stage shows; an action kept before is dropped unrun.
    void Keep(std::function<void()> action) { m_ShownAction = std::move(action); }
    /// Drops the wait and the kept action without showing anything (the stage is being reset).
    void Cancel();
    /// True from Begin until the stage shows.
    bool IsWaiting() const { return m_Waiting; }

private:
    void Wake(const std::vector<VNSceneController*>& scenes);
    void Show();

    bool m_Waiting = false;
    bool m_Woken = false;  // the scenes have their pictures; the outputs show in the next frame
    std::vector<std::string> m_Paths;
    float m_Deadline = 0;
    OutputManager* m_Outputs = nullptr;
    std::function<void()> m_ShownAction;
};

}  // namespace Oskelt
