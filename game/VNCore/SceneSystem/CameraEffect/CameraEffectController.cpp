/*
 * Applies optional settings to a pair of edges, passing colour, position and angle changes to
 * StageTween::Change with the caller's duration, easing and token. An empty optional leaves its
 * setting alone. Colour and angle are the same for both edges, positions are mirrored, and the
 * sorting layer is simply stored.
 */
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"

#include <cmath>

#include "game/VNCore/Utils/StageTween.h"

namespace Oskelt {
void CameraEffectController::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                                      std::optional<float> a, float duration, int easeType, int completeToken)
{
    if (!r && !g && !b && !a)
        return;
    // Color takes the goal at once while the edges are still changing, so a later call that gives
    // only some channels fills the rest from the last goal, not from a half-way colour.
    Color = {r.value_or(Color.R), g.value_or(Color.G), b.value_or(Color.B), a.value_or(Color.A)};
    for (EffectEdge* edge : {&UpEdge, &DownEdge})
        StageTween::Change(edge->Color, Color, duration, easeType, completeToken, *this);
}

void CameraEffectController::MoveEdge(EffectEdge& edge, int axis, float value, float duration, int easeType,
                                      int completeToken)
{
    StageTween::Change(edge.AnchoredPosition[axis], value, duration, easeType, completeToken, *this);
}

void CameraEffectController::SetPosX(std::optional<float> x, float duration, int easeType, int completeToken)
{
    if (!x)
        return;
    MoveEdge(UpEdge, 0, *x, duration, easeType, completeToken);
    MoveEdge(DownEdge, 0, -*x, duration, easeType, completeToken);
}

void CameraEffectController::SetPosY(std::optional<float> y, float duration, int easeType, int completeToken)
{
    if (!y)
        return;
    // Signs are the reverse of SetPosX: y = 100 sends UpEdge to -100 and DownEdge to 100.
    MoveEdge(UpEdge, 1, -*y, duration, easeType, completeToken);
    MoveEdge(DownEdge, 1, *y, duration, easeType, completeToken);
}

void CameraEffectController::SetAngle(std::optional<float> angle, float duration, int easeType, int completeToken)
{
    if (!angle)
        return;
    // Worked out per edge, as their current angles may differ. With a duration, an edge at 350
    // asked for 10 gets 350 + 20 = 370, so stored angles can leave 0 to 360.
    for (EffectEdge* edge : {&UpEdge, &DownEdge}) {
        // The shortest way round: the end angle within half a turn of the current one.
        const float end = duration > 0 ? edge->Angle + std::remainder(*angle - edge->Angle, 360.0f) : *angle;
        StageTween::Change(edge->Angle, end, duration, easeType, completeToken, *this);
    }
}

void CameraEffectController::SetSortingLayer(std::optional<int> id)
{
    if (id)
        SortingLayerID = *id;
}

}  // namespace Oskelt
