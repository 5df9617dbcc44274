/*
 * Builds a sequence's timeline through a weak handle to its node. Each building call first gets
 * the node from Buildable, which throws if the sequence has stopped or begun, and then adds a
 * tween, a gap or a callback. The order of calls matters: the node's Duration is where the next
 * append goes, and LastStart is the time that Join uses again.
 */
#include "platform/Tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Tween/TweenNodes.h"

namespace Platform {
namespace {

using Detail::SequenceNode;
using Detail::TweenerNode;

// The sequence, ready to be built on; misuse is a programming error and throws.
std::shared_ptr<SequenceNode> Buildable(const std::weak_ptr<Detail::TweenNode>& handle)
{
    // The returned pointer keeps the node alive for the rest of the building call.
    auto node = std::static_pointer_cast<SequenceNode>(handle.lock());
    if (!node || node->State != Detail::NodeState::Running)
        throw std::logic_error("The sequence is no longer active");
    if (node->HasBegun())
        throw std::logic_error("A sequence cannot change once it has started");
    return node;
}

// Takes a new tween out of the running list and into the sequence's timeline.
void Place(SequenceNode& sequence, float start, const std::weak_ptr<Detail::TweenNode>& handle)
{
    auto tween = std::static_pointer_cast<TweenerNode>(handle.lock());
    if (!tween || tween->State != Detail::NodeState::Running)
        throw std::logic_error("Only an active tween can be placed in a sequence");
    if (tween->Parent)
        throw std::logic_error("A tween can be in one sequence only");
    if (tween->HasBegun())
        throw std::logic_error("A tween that has started cannot be placed in a sequence");
    // A sequence needs a finite length for each tween to lay out what follows it.
    if (tween->IsInfinite())
        throw std::logic_error("A tween that loops for ever cannot be placed in a sequence");
    // With a parent set, the manager's Update skips the tween and the sequence's moves drive it
    // instead.
    tween->Parent = &sequence;
    Detail::TweenManager::Instance().MarkDirty();
    // This is the time before the tween's own delay. If a tween with a delay of 1 is appended at
    // 2, it plays from 3, but a joined tween is placed at 2.
    sequence.LastStart = start;
    sequence.AddTween(start, std::move(tween));
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween)
{
    auto node = Buildable(m_Node);
    Place(*node, node->Duration, tween.m_Node);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    auto node = Buildable(m_Node);
    Place(*node, node->LastStart, tween.m_Node);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    auto node = Buildable(m_Node);
    Place(*node, std::max(0.0f, time), tween.m_Node);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    auto node = Buildable(m_Node);
    // A Join after the interval therefore starts together with the gap, not after it.
    node->LastStart = node->Duration;
    node->Extend(node->Duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    auto node = Buildable(m_Node);
    node->LastStart = node->Duration;
    // An empty callback adds nothing to the timeline, yet the placement still counts for a later
    // Join.
    if (callback)
        node->AddCallback(node->Duration, std::make_shared<const std::function<void()>>(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    auto node = Buildable(m_Node);
    node->LastStart = std::max(0.0f, time);
    if (callback)
        node->AddCallback(time, std::make_shared<const std::function<void()>>(std::move(callback)));
    return *this;
}

float Sequence::Duration() const
{
    // An expired handle reads as length 0 instead of throwing, unlike the building calls.
    const auto node = m_Node.lock();
    return node ? node->CycleDuration() : 0;
}

}  // namespace Platform
