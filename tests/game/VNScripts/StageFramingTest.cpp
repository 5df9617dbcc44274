// The episodes frame their stage without showing the camera's clear colour: the whole story is
// played headless twice (every choice's first option, then every second one), and at every line
// the player reads the stage is measured twice, as a fast reader sees it (on arrival) and as a
// slow one does (once every running move and fade has ended). A line whose view shows more than
// c_Allowed of clear colour fails unless it is listed below with its reason. A stage with nothing
// shown at all (every picture faded out) is a fade to black and is not counted. The lines over
// the limit are printed with what the camera sees, for whoever tunes the stage's geometry.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/VNCore/Command/Say.h"
#include "tests/game/VNScripts/Playthrough.h"
#include "tests/game/VNScripts/StageExposure.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// The share of a view that may show clear colour: a sliver at one edge, no more.
constexpr float c_Allowed = 0.005f;
// The longest move or fade a slow reader waits out at one line.
constexpr double c_LongestMove = 70;

// Lines whose own numbers leave clear colour on screen whatever the stage's geometry, by reason.
const std::map<ScriptIndex, const char*> c_Exceptions = {
    // A field of view of 91.1 sees 39.9 units across at the background's depth, wider than a
    // background can be made without its neighbour 30 units to the right overlapping it in view.
    {{"E02", 304}, "the bedroom at a field of view of 91.1"},
};

// The worst view of one line.
struct LineShot {
    CameraExposure Worst;
    bool Settled = false;  // measured after the line's moves had ended
};

void Measure(Playthrough& play, bool settled, std::map<ScriptIndex, LineShot>& shots)
{
    for (CameraExposure& exposure : MeasureStage(play.Engine())) {
        if (!exposure.AnythingShown)
            continue;
        LineShot& shot = shots[play.Position()];
        if (exposure.Exposure > shot.Worst.Exposure)
            shot = {std::move(exposure), settled};
    }
}

// What the stage's cameras see, as text: equal texts, an unchanged stage.
std::string Snapshot(Playthrough& play)
{
    std::string text;
    for (const CameraExposure& exposure : MeasureStage(play.Engine()))
        text += exposure.Description + "\n";
    return text;
}

// Plays the whole story with `picks`, measuring every line on arrival and once settled.
void PlayMeasuring(const std::vector<int>& picks, std::map<ScriptIndex, LineShot>& shots)
{
    Playthrough play;
    play.Picks = picks;
    play.NewGame("E01");
    ScriptIndex last;
    const auto atNewLine = [&] {
        if (dynamic_cast<const Say*>(play.Current()) == nullptr || play.Position() == last)
            return false;
        last = play.Position();
        Measure(play, false, shots);
        // Waits until the stage stands still (the game's own looping animations never end).
        std::string before = Snapshot(play);
        for (double waited = 0; waited < c_LongestMove; waited += 1) {
            play.Idle(1);
            std::string now = Snapshot(play);
            if (now == before)
                break;
            before = std::move(now);
        }
        Measure(play, true, shots);
        return false;
    };
    play.PlayUntil(atNewLine, 40000);
    ASSERT_TRUE(play.State().IsFinished) << "the story stopped at " << play.ScriptName() << " "
                                         << play.State().CommandIndex;
}

TEST(StageFramingTest, NoLineOfEitherEpisodeShowsTheClearColour)
{
    std::map<ScriptIndex, LineShot> shots;
    PlayMeasuring({0, 0, 0, 0, 0}, shots);
    PlayMeasuring({1, 1, 1, 1, 1}, shots);
    ASSERT_GT(shots.size(), 500u) << "too few lines were measured";

    std::map<std::string, int> over;
    for (const auto& [at, shot] : shots) {
        if (shot.Worst.Exposure <= c_Allowed)
            continue;
        ++over[at.Script];
        std::printf("%s %d: %.1f%% %s [%s/%s] %s\n", at.Script.c_str(), at.Index, shot.Worst.Exposure * 100,
                    shot.Settled ? "settled" : "arrival", shot.Worst.Scene.c_str(), shot.Worst.Camera.c_str(),
                    shot.Worst.Description.c_str());
        EXPECT_TRUE(c_Exceptions.contains(at)) << at.Script << " line " << at.Index << " shows "
                                               << shot.Worst.Exposure * 100 << "% clear colour";
    }
    for (const auto& [script, count] : over)
        std::printf("%s: %d of the lines show clear colour\n", script.c_str(), count);
    for (const auto& [at, reason] : c_Exceptions)
        EXPECT_GT(shots[at].Worst.Exposure, c_Allowed) << at.Script << " " << at.Index << " is framed now: " << reason;
}

}  // namespace
}  // namespace Oskelt
