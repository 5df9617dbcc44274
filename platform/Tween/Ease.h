#pragma once
// Ease functions: eased progress from linear progress t in [0, 1], 0 at t = 0 and (except where
// a flash count is even) 1 at t = 1. Standard easing equations; Back, Elastic and the Flash
// family take two parameters whose defaults depend on the family.

#include "platform/Tween/EaseType.h"

namespace Platform {

class Ease {
public:
    /// Back: how far the value overshoots (the classic 1.70158, about 10 %).
    static constexpr float c_BackOvershoot = 1.70158f;
    /// Elastic: amplitude of the swings (values below 1 count as 1).
    static constexpr float c_ElasticAmplitude = 1.0f;
    /// Elastic: period of the swings for InElastic and OutElastic, as a fraction of the tween.
    static constexpr float c_ElasticPeriod = 0.3f;
    /// Elastic: period of the swings for InOutElastic.
    static constexpr float c_InOutElasticPeriod = 0.45f;
    /// Flash family: number of swings between start and end (odd ends at the end value).
    static constexpr float c_FlashCount = 3.0f;
    /// Flash family: 0 keeps every swing whole; towards 1 the returns weaken over time, towards -1
    /// they start weak and strengthen.
    static constexpr float c_FlashPeriod = 0.0f;

    /// Eased progress at `t` with the family's default parameters.
    static float Evaluate(EaseType type, float t);
    /// Eased progress at `t` with an explicit overshoot (Back), amplitude (Elastic) or flash count
    /// (Flash family), and period (Elastic, Flash family); other eases ignore both.
    static float Evaluate(EaseType type, float t, float overshootOrAmplitude, float period);

    /// The default first parameter of `type`'s family (0 for eases without parameters).
    static float DefaultOvershootOrAmplitude(EaseType type);
    /// The default period of `type`'s family (0 for eases without a period).
    static float DefaultPeriod(EaseType type);
};

}  // namespace Platform
