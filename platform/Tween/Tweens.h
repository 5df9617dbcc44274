#pragma once
// The tweening library's entry points: start tweens and sequences, and complete or kill them by
// id or by target. Tweens run in the frame's tween phase (after component updates, before late
// updates) on scaled time unless told otherwise; a tween created before that phase moves in the
// same frame, one created by a tween callback from the next.
//
// A value tween reads its start value through the getter when it starts (after its delay) and
// writes through the setter on every step. Bind it to the object whose value it changes with
// SetTarget, so that it dies, untouched, with that object. Later layers add their tweens as thin
// helpers over To, for example a canvas group's fade:
//
//     Tween FadeAlpha(CanvasGroup& group, float end, float duration)
//     {
//         return Tweens::To([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
//                           end, duration)
//             .SetTarget(group);
//     }
//
// Ids: Complete, Kill and the target operations look at tweens and sequences that run on their
// own, never at tweens placed inside a sequence. They are safe to call from any callback,
// including a tween's own; a tween completes (and runs its completion callback) at most once.
// A tween that loops for ever cannot be completed: Complete leaves it running and does not
// count it. Tweens whose target is gone are killed, not completed.
//
// Main thread only.

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Object.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tween.h"

namespace Platform {

namespace Detail {
class TweenerNode;
}

class Tweens {
public:
    /// Tweens a float from its value at start to `end` over `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    /// Tweens a 2D vector.
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                    float duration);
    /// Tweens a 3D vector.
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                    float duration);
    /// Tweens a 4D vector (an RGBA colour held as a vector, say).
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                    float duration);
    /// Tweens a rotation the shortest way round.
    static Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                    float duration);
    /// Tweens a colour, channel by channel.
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    /// A tween that changes nothing for `duration` seconds: a hold to tag with an id or end with a callback.
    static Tween Hold(float duration);
    /// Starts an empty sequence to build on.
    static Sequence CreateSequence();

    /// Completes every tween and sequence with this id; returns how many completed.
    static int Complete(int id);
    /// Kills every tween and sequence with this id (completing them first when asked); returns
    /// how many it killed.
    static int Kill(int id, bool complete = false);
    /// Completes every tween and sequence bound to `target`; returns how many completed.
    static int CompleteTarget(const Object& target);
    /// Kills every tween and sequence bound to `target`; returns how many it killed.
    static int KillTarget(const Object& target, bool complete = false);
    /// Kills every tween and sequence; returns how many it killed.
    static int KillAll(bool complete = false);
    /// Number of running tweens and sequences (those inside sequences not counted).
    static int ActiveCount();

    /// One frame's step: scaled tweens by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    static Tween Register(std::shared_ptr<Detail::TweenerNode> node);
};

}  // namespace Platform
