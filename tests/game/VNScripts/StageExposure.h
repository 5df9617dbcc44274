#pragma once
// How much of what a stage camera sees is its clear colour: the share of its view that no
// background or picture covers; and how much of it shows another background than the shot's
// own. Worked out from the stage's geometry (a grid of rays from the camera against every
// background and picture quad it draws, by the camera's own projection and in its drawing
// order), so it runs on the recording device at the speed of the play itself. Figures do not count as
// cover: most of a pose's quad is transparent. A background or picture faded out (alpha 0) does
// not cover either: the clear colour shows through it.

#include <string>
#include <vector>

#include "game/VNCore/VNCore.h"

namespace Oskelt {
class VNCameraController;
}

namespace Oskelt::EpisodeTests {

/// The stage seen by one rendering camera.
struct CameraExposure {
    /// The scene's key and the camera's key.
    std::string Scene, Camera;
    /// The share of the view showing the clear colour, 0 to 1.
    float Exposure = 0;
    /// The share of the view showing a background other than the one seen most (a neighbour
    /// peeping in beside the shot's own), 0 to 1.
    float OtherBackGrounds = 0;
    /// Whether any background or picture shows at all (a wholly dark stage is a fade to black).
    bool AnythingShown = false;
    /// The camera's field of view and the backgrounds and pictures it sees, for a person to read.
    std::string Description;
};

/// The share of `camera`'s view that shows its clear colour, and what it sees.
CameraExposure MeasureExposure(const VNCameraController& camera);

/// Every camera of every stage scene that renders into an output now, measured.
std::vector<CameraExposure> MeasureStage(VNCore& core);

}  // namespace Oskelt::EpisodeTests
