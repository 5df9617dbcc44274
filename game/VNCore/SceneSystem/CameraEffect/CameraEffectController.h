#pragma once
// A camera effect: two edge images on the camera's effect canvas, an upper one hanging from the
// top edge and a lower one standing on the bottom edge, that move mirrored, turn together and
// share one colour. At offset 0 both lie just outside the view; a larger y brings them towards
// the middle. BlackEdgeController (letterbox bars) and EyelidController (eyelids) differ only in
// their art.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Component.h"

namespace Platform {
class Mesh;
class Texture;
}  // namespace Platform

namespace Oskelt {

class EffectCanvas;

/// One edge image: placed by its anchored position in canvas units from its anchor (the middle
/// of the top edge for the upper image, of the bottom edge for the lower one) and turned about it.
struct EffectEdge {
    glm::vec2 AnchoredPosition{0, 0};
    /// Turn about the view axis, degrees.
    float Angle = 0;
    /// Width and height in canvas units.
    glm::vec2 Size{6000, 3000};
    Platform::Color Color{0, 0, 0, 1};
    /// The picture (null: plain colour). The upper image shows it upside down.
    std::shared_ptr<Platform::Texture> Texture;
    /// The quad the canvas draws, rebuilt when the colour changes.
    std::shared_ptr<Platform::Mesh> Quad;
    Platform::Color QuadColor{-1, -1, -1, -1};
};

class CameraEffectController : public Platform::Component {
public:
    /// The upper edge.
    EffectEdge UpEdge;
    /// The lower edge.
    EffectEdge DownEdge;
    /// The edges' common target colour.
    Platform::Color Color{0, 0, 0, 1};
    /// The sorting layer of the effect on its canvas.
    int SortingLayerID = 0;

    /// Writes each present channel into Color at once, then takes both edges to Color.
    void SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a,
                  float duration, int easeType, int completeToken);
    /// Upper edge's anchored x to x, lower edge's to -x.
    void SetPosX(std::optional<float> x, float duration, int easeType, int completeToken);
    /// Upper edge's anchored y to -y, lower edge's to y.
    void SetPosY(std::optional<float> y, float duration, int easeType, int completeToken);
    /// Both edges turn to `angle` degrees, the shortest way.
    void SetAngle(std::optional<float> angle, float duration, int easeType, int completeToken);
    /// The effect's sorting layer, at once.
    void SetSortingLayer(std::optional<int> id);

private:
    void MoveEdge(EffectEdge& edge, int axis, float value, float duration, int easeType, int completeToken);
};

/// The letterbox bars.
class BlackEdgeController : public CameraEffectController {};

/// The eyelids.
class EyelidController : public CameraEffectController {};

}  // namespace Oskelt
