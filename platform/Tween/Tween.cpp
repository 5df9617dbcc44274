/*
 * Implements the settings and controls that tween and sequence handles share, plus the easing and
 * value settings of a single tween. Each call locks the weak handle, does nothing if the node is
 * gone, and otherwise writes to the node or asks TweenManager to complete or kill it. Once a tween
 * has a parent sequence, timing and control calls are refused with a warning, while settings such
 * as callbacks and easing still reach the node.
 */
#include "platform/Tween/Tween.h"

#include <algorithm>
#include <string>

#include "platform/Core/Log.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/TweenNodes.h"

namespace Platform {
namespace {

using Detail::TweenManager;
using Detail::TweenNode;

// Timing is fixed once a tween is placed in a sequence: the sequence has laid out its timeline.
bool TimingLocked(const TweenNode& node, const char* what)
{
    if (!node.Parent)
        return false;
    Log::Warning(std::string(what) + " ignored: the tween is already in a sequence");
    return true;
}

// A tween in a sequence is controlled through its sequence.
bool ControlledBySequence(const TweenNode& node, const char* what)
{
    if (!node.Parent)
        return false;
    Log::Warning(std::string(what) + " ignored: a tween in a sequence is controlled by its sequence");
    return true;
}

Detail::Callback Share(std::function<void()> callback)
{
    // An empty function becomes a null pointer, so setting one removes the earlier callback.
    if (!callback)
        return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

}  // namespace

template <class Self>
bool TweenHandle<Self>::IsActive() const
{
    const auto node = m_Node.lock();
    return node && node->IsActive();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const
{
    const auto node = m_Node.lock();
    // Looking one level up is enough, because Sequence places plain tweens only. The tween's own
    // flag can't show that its sequence is paused.
    return node && node->IsActive() && !node->Paused && !(node->Parent && node->Parent->Paused);
}

template <class Self>
Self& TweenHandle<Self>::SetId(int id)
{
    if (const auto node = m_Node.lock()) {
        node->Id = id;
        // A separate flag marks that an id was set, so no integer has to be reserved for "none".
        node->HasId = true;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target)
{
    // Stores what Life returns, not a pointer to the object, so the node can later check the
    // target without touching it.
    if (const auto node = m_Node.lock())
        node->Target = target.Life();
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds)
{
    // A negative delay is stored as it is; Begin and AddTween treat it as 0 when they use it.
    if (const auto node = m_Node.lock(); node && !TimingLocked(*node, "SetDelay"))
        node->Delay = seconds;
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type)
{
    if (const auto node = m_Node.lock(); node && !TimingLocked(*node, "SetLoops")) {
        // Every negative count becomes -1, and 0 becomes 1: -5 gives -1, 0 gives 1 and 3 stays 3.
        node->Loops = loops < 0 ? -1 : std::max(1, loops);
        node->Loop = type;
    }
    return This();
}

template <class Self>
Self& TweenHandle<Self>::SetIgnoreTimeScale(bool ignore)
{
    if (const auto node = m_Node.lock())
        node->IgnoreTimeScale = ignore;
    return This();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback)
{
    // Replaces the earlier callback; there is one slot per node, not a list.
    if (const auto node = m_Node.lock())
        node->OnComplete = Share(std::move(callback));
    return This();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback)
{
    if (const auto node = m_Node.lock())
        node->OnUpdate = Share(std::move(callback));
    return This();
}

template <class Self>
void TweenHandle<Self>::Pause()
{
    if (const auto node = m_Node.lock(); node && !ControlledBySequence(*node, "Pause"))
        node->Paused = true;
}

template <class Self>
void TweenHandle<Self>::Play()
{
    if (const auto node = m_Node.lock(); node && !ControlledBySequence(*node, "Play"))
        node->Paused = false;
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete)
{
    // The locked pointer keeps the node alive during the call, even if a callback drops other
    // references to it.
    if (const auto node = m_Node.lock(); node && !ControlledBySequence(*node, "Kill"))
        TweenManager::Instance().KillNode(*node, complete);
}

template <class Self>
bool TweenHandle<Self>::Complete()
{
    if (const auto node = m_Node.lock(); node && !ControlledBySequence(*node, "Complete"))
        return TweenManager::Instance().CompleteNode(*node);
    return false;
}

// The member templates are defined in this source file, so other files can link to them only
// through these instantiations. A new handle type needs a line here as well.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// ---- Tween --------------------------------------------------------------------------------

namespace {

// The caller passes in the owning pointer, which must outlive the raw one returned. The result is
// null when the tween is gone.
Detail::TweenerNode* Tweener(const std::weak_ptr<TweenNode>& handle, std::shared_ptr<TweenNode>& keep)
{
    keep = handle.lock();
    return static_cast<Detail::TweenerNode*>(keep.get());  // Tween handles hold tweeners only
}

}  // namespace

Tween& Tween::SetEase(EaseType type)
{
    // Takes the defaults of the new type, so parameters set for an earlier ease don't carry over.
    return SetEase(type, Ease::DefaultOvershootOrAmplitude(type), Ease::DefaultPeriod(type));
}

Tween& Tween::SetEase(EaseType type, float overshootOrAmplitude)
{
    return SetEase(type, overshootOrAmplitude, Ease::DefaultPeriod(type));
}

Tween& Tween::SetEase(EaseType type, float overshootOrAmplitude, float period)
{
    std::shared_ptr<TweenNode> keep;
    if (auto* tween = Tweener(m_Node, keep)) {
        tween->EaseKind = type;
        tween->Overshoot = overshootOrAmplitude;
        tween->Period = period;
        // A curve takes precedence over the numbered ease in EaseValue, so it must be cleared for
        // this ease to have effect.
        tween->Curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    std::shared_ptr<TweenNode> keep;
    // The tween gets its own copy, so later changes to the caller's curve don't affect it. The
    // numbered ease stays stored but unused.
    if (auto* tween = Tweener(m_Node, keep))
        tween->Curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping)
{
    std::shared_ptr<TweenNode> keep;
    if (auto* tween = Tweener(m_Node, keep))
        tween->Snapping = snapping;
    return *this;
}

Tween& Tween::SetAxisConstraint(AxisConstraint axis)
{
    std::shared_ptr<TweenNode> keep;
    // The constraint applies to vector values; tweens of floats, rotations and colours don't look
    // at it.
    if (auto* tween = Tweener(m_Node, keep))
        tween->Axis = axis;
    return *this;
}

}  // namespace Platform
