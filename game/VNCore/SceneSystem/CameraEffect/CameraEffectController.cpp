#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"

#include <cmath>

#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
namespace {

Platform::Tween Configure(Platform::Tween tween, int easeType, int completeToken, const Platform::Object& target)
{
    return tween.SetEase(static_cast<Platform::EaseType>(easeType)).SetId(completeToken).SetTarget(target);
}

}  // namespace

void CameraEffectController::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                                      std::optional<float> a, float duration, int easeType, int completeToken)
{
    if (!r && !g && !b && !a)
        return;
    Color = {r.value_or(Color.R), g.value_or(Color.G), b.value_or(Color.B), a.value_or(Color.A)};
    for (EffectEdge* edge : {&UpEdge, &DownEdge}) {
        if (duration > 0)
            Configure(Platform::Tweens::To([edge] { return edge->Color; }, [edge](Platform::Color c) { edge->Color = c; },
                                           Color, duration),
                      easeType, completeToken, *this);
        else
            edge->Color = Color;
    }
}

void CameraEffectController::MoveEdge(EffectEdge& edge, int axis, float value, float duration, int easeType,
                                      int completeToken)
{
    EffectEdge* target = &edge;
    if (duration > 0)
        Configure(Platform::Tweens::To([target, axis] { return target->AnchoredPosition[axis]; },
                                       [target, axis](float v) { target->AnchoredPosition[axis] = v; }, value, duration),
                  easeType, completeToken, *this);
    else
        edge.AnchoredPosition[axis] = value;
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
    MoveEdge(UpEdge, 1, -*y, duration, easeType, completeToken);
    MoveEdge(DownEdge, 1, *y, duration, easeType, completeToken);
}

void CameraEffectController::SetAngle(std::optional<float> angle, float duration, int easeType, int completeToken)
{
    if (!angle)
        return;
    for (EffectEdge* edge : {&UpEdge, &DownEdge}) {
        if (duration > 0) {
            // The shortest way round: the end angle within half a turn of the current one.
            const float current = edge->Angle;
            const float end = current + std::remainder(*angle - current, 360.0f);
            Configure(Platform::Tweens::To([edge] { return edge->Angle; }, [edge](float v) { edge->Angle = v; }, end,
                                           duration),
                      easeType, completeToken, *this);
        } else {
            edge->Angle = *angle;
        }
    }
}

void CameraEffectController::SetSortingLayer(std::optional<int> id)
{
    if (id)
        SortingLayerID = *id;
}

}  // namespace Oskelt
