#pragma once
// The stage's templates, registered under their resource paths: the object templates
// "Prefabs/VNSceneSystem/Camera", "…/BackGround", "…/Character", "…/Image" and "…/Output", and
// the scene templates "Scene/Standard", "Scene/cg_vadek_1" and "Scene/cg_brenn_1".
//
// Stage geometry (world units, 100 pixels per unit): a scene's camera stands at z -11 looking
// along +z with a field of view of 50 degrees (18.2 × 10.3 units seen at z 0). A background's
// picture is drawn at c_BackGroundScale, so a 3840 × 2160 picture at the episodes' scale 0.5 is
// 38.4 × 21.6 units: room for their pans of ±2.6, cameras moved 9 units aside at narrow views and
// a picture set back to z 5, and still clear of a neighbour placed 30 units along x at a
// field of view of 50.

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
    /// The episodes stage figures two ways and 2.5 makes both frame alike: a 2400-pixel pose is
    /// 24 × 2.5 = 60 units tall, so at scale 1 and y -44.6 behind the background (z 22, 33 units
    /// from the camera, where the view reaches y 15.4) its head meets the top edge, and at scale
    /// 0.18 and y -8.4 in front of it (z -5, the view reaching y 2.8) it is 10.8 units tall with
    /// its head just inside the top edge and shows from the hips up.
    static constexpr float c_FigureScale = 2.5f;
    /// The scale between a background's picture (at 100 pixels per unit) and the background.
    /// Twice the picture's own size: the widest that keeps neighbours 30 units apart out of
    /// each other's view. Views of 90 degrees and more see past a 3840 × 2160 picture: the one
    /// picture shown so wide and never cross-faded (a fade keeps the old picture's quad) is drawn
    /// at 4096 × 2304.
    static constexpr float c_BackGroundScale = 2.0f;

    /// Registers every template (again: replaces them).
    static void Register();
    /// The resource paths of the pictures the templates show.
    static std::vector<std::string> PicturePaths();
};

}  // namespace Oskelt
