#pragma once
// What tween and sequence handles share: settings that chain (set them before the first frame
// of the tween) and control of a running one. A handle is weak: once its tween has completed or
// been killed, it reads as inactive and every call on it does nothing.

#include <functional>
#include <memory>

#include "platform/Core/Object.h"
#include "platform/Tween/LoopType.h"

namespace Platform {

namespace Detail {
class TweenNode;
}

template <class Self>
class TweenHandle {
public:
    /// True from creation until the tween completes, is killed or loses its target.
    bool IsActive() const;
    /// True while active and not paused (a delay counts as playing).
    bool IsPlaying() const;

    /// Tags the tween with an integer id for Tweens::Complete and Tweens::Kill.
    Self& SetId(int id);
    /// Binds the tween to an object: it dies, untouched, when the object is destroyed.
    Self& SetTarget(const Object& target);
    /// Waits `seconds` before the first loop (once, not before every loop).
    Self& SetDelay(float seconds);
    /// Plays `loops` loops (-1: for ever; 0 counts as 1) of the given type.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on unscaled time, ignoring the global time scale.
    Self& SetIgnoreTimeScale(bool ignore = true);
    /// Runs when the tween completes, naturally or by Complete.
    Self& OnComplete(std::function<void()> callback);
    /// Runs after every step that moved the tween.
    Self& OnUpdate(std::function<void()> callback);

    /// Stops advancing until Play.
    void Pause();
    /// Resumes after Pause.
    void Play();
    /// Removes the tween, completing it first when `complete`.
    void Kill(bool complete = false);
    /// Jumps to the end and runs the completion callback; false when inactive or looping for ever.
    bool Complete();

protected:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Detail::TweenNode>& node) : m_Node(node) {}

    std::weak_ptr<Detail::TweenNode> m_Node;

private:
    Self& This() { return static_cast<Self&>(*this); }
};

}  // namespace Platform
