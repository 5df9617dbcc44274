#pragma once
// The stage's templates, registered under their resource paths: the object templates
// "Prefabs/VNSceneSystem/Camera", "…/BackGround", "…/Character", "…/Image" and "…/Output", and
// the scene templates "Scene/Standard", "Scene/cg_vadek_1" and "Scene/cg_brenn_1".
//
// Stage geometry (world units, 100 pixels per unit): a scene's camera stands at z -11 looking
// along +z with a field of view of 50 degrees, so a background at z 0 and scale 0.5 fills the
// view from a picture of 3840 × 2160 pixels. A figure is drawn at 2.5 times its pose texture's size
// at 100 pixels per unit (its origin at the bottom edge): at scale 0.18 and y -8.4 in front of
// the background (z -5) a 2400-pixel figure shows from the hips up, and one at scale 1 and
// y -44.6 behind it (z 22) frames the same way.

#include <string>
#include <vector>

namespace Oskelt {

class StageTemplates {
public:
    /// Where a template camera stands.
    static constexpr float c_CameraZ = -11;
    /// A template camera's field of view.
    static constexpr float c_FieldOfView = 50;
    /// The scale between a figure's pose texture (at 100 pixels per unit) and the figure.
    static constexpr float c_FigureScale = 2.5f;

    /// Registers every template (again: replaces them).
    static void Register();
    /// The resource paths of the pictures the templates show.
    static std::vector<std::string> PicturePaths();
};

}  // namespace Oskelt
