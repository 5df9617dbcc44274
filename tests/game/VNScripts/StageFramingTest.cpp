// The episodes frame their stage without showing the camera's clear colour or a neighbouring
// background beside the shot's own: the whole story is played headless twice (every choice's
// first option, then every second one), and at every line the player reads the stage is measured
// twice, as a fast reader sees it (on arrival) and as a slow one does (once every running move
// and fade has ended). A line whose view shows more than c_Allowed of either fails, unless it is
// listed below with its reason. A stage with nothing shown at all (every picture faded out) is a
// fade to black and is not counted. The lines over the limit are printed with what the camera
// sees, for whoever tunes the stage's geometry.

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

// The share of a view that may show clear colour, or another background: a sliver at one edge, no more.
constexpr float c_Allowed = 0.005f;
// The longest move or fade a slow reader waits out at one line.
constexpr double c_LongestMove = 70;

// Lines whose own numbers show a neighbouring background beside theirs, by reason.
const std::map<ScriptIndex, const char*> c_NeighbourShown = {
    // A field of view of 90.3 sees 37.5 units across at the sky's depth: the sky, 38.4 units wide at
    // x -1.5, leaves a sliver of the corridor 30 units to the right in view. A larger sky picture
    // would jump in size as its cross-fades end (a fade keeps the old picture's quad).
    {{"E01", 24}, "the sky at a field of view of 90.3"},
    {{"E01", 26}, "the sky at a field of view of 90.3"},
    {{"E01", 27}, "the sky at a field of view of 90.3"},
};

// A view of one line, and whether it was measured once the line's moves had ended.
struct View {
    CameraExposure Seen;
    bool Settled = false;
};

// The worst views of one line.
struct LineShot {
    View MostClear;  // the view showing most of the clear colour
    View MostOther;  // the view showing most of another background
};

void Measure(Playthrough& play, bool settled, std::map<ScriptIndex, LineShot>& shots)
{
    for (CameraExposure& exposure : MeasureStage(play.Engine())) {
        if (!exposure.AnythingShown)
            continue;
        LineShot& shot = shots[play.Position()];
        if (exposure.OtherBackGrounds > shot.MostOther.Seen.OtherBackGrounds)
            shot.MostOther = {exposure, settled};
        if (exposure.Exposure > shot.MostClear.Seen.Exposure)
            shot.MostClear = {std::move(exposure), settled};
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

TEST(StageFramingTest, NoLineOfEitherEpisodeShowsTheClearColourOrANeighbouringBackground)
{
    std::map<ScriptIndex, LineShot> shots;
    PlayMeasuring({0, 0, 0, 0, 0}, shots);
    PlayMeasuring({1, 1, 1, 1, 1}, shots);
    ASSERT_GT(shots.size(), 500u) << "too few lines were measured";

    const auto report = [](const char* what, const ScriptIndex& at, float share, const View& view) {
        std::printf("%s %d: %.1f%% %s %s [%s/%s] %s\n", at.Script.c_str(), at.Index, share * 100, what,
                    view.Settled ? "settled" : "arrival", view.Seen.Scene.c_str(), view.Seen.Camera.c_str(),
                    view.Seen.Description.c_str());
    };
    for (const auto& [at, shot] : shots) {
        const float clear = shot.MostClear.Seen.Exposure, other = shot.MostOther.Seen.OtherBackGrounds;
        if (clear > c_Allowed) {
            report("clear colour", at, clear, shot.MostClear);
            ADD_FAILURE() << at.Script << " line " << at.Index << " shows " << clear * 100 << "% clear colour";
        }
        if (other > c_Allowed) {
            report("another background", at, other, shot.MostOther);
            EXPECT_TRUE(c_NeighbourShown.contains(at))
                << at.Script << " line " << at.Index << " shows " << other * 100 << "% of another background";
        }
    }
    for (const auto& [at, reason] : c_NeighbourShown)
        EXPECT_GT(shots[at].MostOther.Seen.OtherBackGrounds, c_Allowed)
            << at.Script << " " << at.Index << " is framed now: " << reason;
}

}  // namespace
}  // namespace Oskelt
