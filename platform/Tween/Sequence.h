#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks played as one tween.
// Build it before its first frame; a tween placed in it must be new (not yet started) and from
// then on is driven by the sequence alone: its id, target-free control and time settings no
// longer apply on their own, and its delay counts from where it is placed.
//
// Completing the whole sequence jumps every tween in it to its end and skips the callbacks
// inside it (placed callbacks and the inner tweens' own ones); the sequence's own completion
// callback runs. Placed callbacks run whenever the playhead passes them, also backwards in yoyo
// loops.

#include <functional>

#include "platform/Tween/Tween.h"
#include "platform/Tween/TweenHandle.h"

namespace Platform {

class Tweens;

class Sequence final : public TweenHandle<Sequence> {
public:
    /// An empty handle: inactive.
    Sequence() = default;

    /// Places a tween at the current end of the timeline.
    Sequence& Append(const Tween& tween);
    /// Places a tween at the start of the previous placement.
    Sequence& Join(const Tween& tween);
    /// Places a tween at `time` seconds.
    Sequence& Insert(float time, const Tween& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Places a callback at the current end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Places a callback at `time` seconds.
    Sequence& InsertCallback(float time, std::function<void()> callback);

    /// Length of one loop in seconds.
    float Duration() const;

private:
    friend class Tweens;
    explicit Sequence(const std::shared_ptr<Detail::TweenNode>& node) : TweenHandle(node) {}
};

}  // namespace Platform
