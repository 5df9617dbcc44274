/*
 * Plays the tweens and sequences. TweenNode turns elapsed time into a delay, loops and moves
 * within a loop; TweenerNode turns a position into an eased value, which ValueNode writes through
 * its setter, and SequenceNode passes its playhead on to the items on its timeline. TweenManager
 * steps the running nodes and records in State how each one ended. Callbacks may call back into
 * the manager at any point, so stopped nodes stay in the list until the outermost Scope closes.
 */
#include "platform/Tween/TweenNodes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/Core/Log.h"
#include "platform/Tween/Ease.h"

namespace Platform::Detail {
namespace {

// Loops shorter than this pass in no time: counting them one by one would never end.
constexpr float c_ShortestCycle = 1e-6f;

}  // namespace

// ---- TweenNode ----------------------------------------------------------------------------

bool TweenNode::IsActive() const
{
    // A tween in a sequence also counts as inactive once its sequence has stopped, even if its own
    // state still says running.
    return State == NodeState::Running && TargetAlive() && (!Parent || Parent->IsActive());
}

void TweenNode::Begin()
{
    m_Begun = true;
    // Fresh means that the loop's starting point hasn't been played yet. A callback placed at time
    // 0 needs this, since no move passes it from below.
    m_Fresh = true;
    m_DelayLeft = std::max(0.0f, Delay);
}

int64_t TweenNode::LastCycle() const
{
    // Loops are numbered from 0, so 3 loops end with number 2. An endless tween gets a number it
    // won't reach.
    return IsInfinite() ? std::numeric_limits<int64_t>::max() : std::max(1, Loops) - 1;
}

void TweenNode::Advance(float dt, bool callbacks)
{
    // Starting is put off until the first step, so settings made after creation still count.
    if (!m_Begun)
        Begin();
    if (m_DelayLeft > 0) {
        if (dt < m_DelayLeft) {
            m_DelayLeft -= dt;
            return;
        }
        // The part of the step left after the delay goes into the first loop. With 0.3 left and a
        // step of 0.4, the tween moves on by 0.1.
        dt -= m_DelayLeft;
        m_DelayLeft = 0;
    }
    const float d = CycleDuration();
    if (d < c_ShortestCycle) {
        // Every loop passes in no time, endless ones included: straight to the end state.
        m_Cycle = IsInfinite() ? 0 : LastCycle();
        MoveInCycle(0, 0, callbacks, m_Fresh);
        m_Fresh = false;
        m_ReachedEnd = true;
    } else {
        const int64_t last = LastCycle();
        // A double keeps the remainder accurate when a long step is divided into many short loops.
        double target = static_cast<double>(m_Pos) + dt;
        // Plays each loop boundary inside the step. With loops of 1 second, a position of 0.8 and
        // a step of 0.5, it moves from 0.8 to 1, starts the next loop and leaves 0.3 for the move
        // after the while loop.
        while (target >= d && m_Cycle < last) {
            MoveInCycle(m_Pos, d, callbacks, m_Fresh);
            m_Fresh = false;
            // A callback may have stopped this node, in which case it must not move any further.
            if (callbacks && Stopped())
                return;
            target -= d;
            ++m_Cycle;
            m_Pos = 0;
            // Loops that pass unseen within one step are skipped; yoyo loops by pairs, so
            // that the direction, and the state they leave behind, stay the same.
            if (target >= 2.0 * d) {
                // One whole loop is left over to be played properly. With 1-second loops and 5.3
                // seconds to go, 4 are skipped and 1.3 remains. The count also stops at the last
                // loop.
                int64_t skip = std::min(static_cast<int64_t>(target / d) - 1, last - m_Cycle);
                if (Loop == LoopType::Yoyo)
                    skip -= skip % 2;
                m_Cycle += skip;
                target -= static_cast<double>(skip) * d;
            }
            if (Loop == LoopType::Restart) {
                // Puts the items back to their starting state before the next loop, so that values
                // changed late in the timeline don't linger. The new loop's time 0 then counts as
                // unplayed again.
                RewindCycle();
                m_Fresh = true;
            }
        }
        // In the last loop the time left can exceed the loop's length, and the surplus is dropped.
        const float to = target > d ? d : static_cast<float>(target);
        MoveInCycle(m_Pos, to, callbacks, m_Fresh);
        m_Fresh = false;
        m_Pos = to;
        if (m_Cycle >= last && m_Pos >= d)
            m_ReachedEnd = true;
    }
    // Runs once per step, however many loops the step covered.
    if (callbacks && !Stopped())
        TweenManager::Invoke(OnUpdate);
}

// Puts everything in its final state with callbacks turned off throughout; CompleteNode runs the
// node's own OnUpdate and OnComplete afterwards.
void TweenNode::JumpToEnd()
{
    if (!m_Begun)
        Begin();
    m_DelayLeft = 0;
    const float d = CycleDuration();
    const int64_t last = IsInfinite() ? m_Cycle : LastCycle();
    if (d < c_ShortestCycle) {
        m_Cycle = last;
        MoveInCycle(0, 0, false, m_Fresh);
    } else {
        // The current loop is finished first, so that a later rewind or turn starts from a true
        // end state.
        MoveInCycle(m_Pos, d, false, m_Fresh);
        const int64_t remaining = last - m_Cycle;
        if (remaining > 0) {
            if (Loop == LoopType::Restart) {
                m_Cycle = last;
                // For restarting loops, one replay of the last loop stands for all that remain,
                // since each begins from the same rewound state.
                RewindCycle();
                MoveInCycle(0, d, false, true);
            } else {
                // Yoyo: only the direction of the last loop matters.
                m_Cycle = last;
                // After an even number of further loops the state is the same as now. With 2 loops
                // and the first one current, 1 remains, so one backward pass is needed.
                if (remaining % 2 == 1)
                    MoveInCycle(0, d, false, false);
            }
        }
        m_Pos = d;
    }
    m_Fresh = false;
    m_ReachedEnd = true;
}

// ---- TweenerNode --------------------------------------------------------------------------

TweenerNode::TweenerNode(float duration)
    : Duration(std::max(0.0f, duration)),
      Overshoot(Ease::DefaultOvershootOrAmplitude(c_DefaultEase)),
      Period(Ease::DefaultPeriod(c_DefaultEase))
{
}

float TweenerNode::NestedLength() const
{
    // Half a second with 3 loops takes 1.5 seconds on the timeline. The delay isn't included;
    // AddTween adds it to the start.
    return Duration * static_cast<float>(std::max(1, Loops));
}

float TweenerNode::EaseValue(float ratio) const
{
    // The ratio is stretched over the curve's own time range: with a last key at 2, a ratio of 0.5
    // reads the curve at 1.
    if (Curve)
        return Curve->Evaluate(ratio * Curve->EndTime());
    return Ease::Evaluate(EaseKind, ratio, Overshoot, Period);
}

void TweenerNode::ApplyAt(float cyclePosition, bool backward)
{
    // A dead target is never touched, not even read.
    if (!TargetAlive())
        return;
    // The start value is read at the first application, not at creation, so the tween sets off
    // from where the value is after any delay. The flag is set before the call, so a getter that
    // leads back here doesn't start it twice.
    if (!m_StartedUp) {
        m_StartedUp = true;
        Startup();
    }
    // A tween without length sits at its end, and dividing by its duration is avoided.
    float ratio = Duration >= c_ShortestCycle ? std::clamp(cyclePosition / Duration, 0.0f, 1.0f) : 1.0f;
    // Reversed before easing, so the way back retraces the way out instead of easing anew.
    if (backward)
        ratio = 1 - ratio;
    ApplyEased(EaseValue(ratio));
}

// A single value depends on the new position alone, so the old position and the callback flags
// aren't needed.
void TweenerNode::MoveInCycle(float, float to, bool, bool)
{
    ApplyAt(to, IsBackwardCycle());
}

void TweenerNode::GoToLocal(float local)
{
    const int64_t loops = std::max(1, Loops);
    int64_t cycle = loops - 1;
    float position = 0;
    if (Duration >= c_ShortestCycle) {
        // With a duration of 1 and 2 yoyo loops, a local time of 1.25 is loop 1 at 0.25, played
        // backwards. At exactly 2 the limit keeps loop 1 and the position becomes 1, not the start
        // of a third loop.
        cycle = std::min(static_cast<int64_t>(std::max(0.0f, local) / Duration), loops - 1);
        position = local - static_cast<float>(cycle) * Duration;
    }
    ApplyAt(position, Loop == LoopType::Yoyo && (cycle & 1) != 0);
}

void TweenerNode::GoToStart()
{
    if (!TargetAlive())
        return;
    if (!m_StartedUp) {
        m_StartedUp = true;
        Startup();
    }
    // A custom curve may not be 0 at its start, so the easing is evaluated here too.
    ApplyEased(EaseValue(0));
}

// ---- SequenceNode -------------------------------------------------------------------------

void SequenceNode::Insert(Item item)
{
    // Keeps the items sorted by start. An item goes behind those with the same start, so equal
    // times play in the order they were added.
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.Start,
                                     [](float start, const Item& other) { return start < other.Start; });
    m_Items.insert(at, std::move(item));
}

void SequenceNode::AddTween(float start, std::shared_ptr<TweenerNode> tween)
{
    Item item;
    // The delay becomes part of the placement, because Advance, which normally waits it out,
    // doesn't run for a tween in a sequence.
    item.Start = std::max(0.0f, start + std::max(0.0f, tween->Delay));
    // The length is stored once at this point, which is why later changes to loops and delay are
    // refused.
    item.Length = tween->NestedLength();
    item.Tween = std::move(tween);
    Extend(item.Start + item.Length);
    Insert(std::move(item));
}

void SequenceNode::AddCallback(float time, Callback callback)
{
    Item item;
    item.Start = std::max(0.0f, time);
    item.Call = std::move(callback);
    Extend(item.Start);
    Insert(std::move(item));
}

void SequenceNode::Extend(float duration)
{
    // The timeline only grows, so inserting something early doesn't shorten it.
    Duration = std::max(Duration, duration);
}

void SequenceNode::MoveInCycle(float from, float to, bool callbacks, bool fresh)
{
    // A backward loop plays the timeline mirrored: with a duration of 3, a move from 0.5 to 1
    // becomes one from 2.5 to 2.
    if (IsBackwardCycle())
        Move(Duration - from, Duration - to, callbacks, false);
    else
        Move(from, to, callbacks, fresh);
}

void SequenceNode::RewindCycle()
{
    // A silent move back to 0 that restores the values of the tweens it had entered.
    Move(Duration, 0, false, false);
}

void SequenceNode::Move(float from, float to, bool callbacks, bool fresh)
{
    // The item list never changes once the sequence has begun, so indices stay valid while
    // callbacks run. After any outside code, a stopped sequence ends the move.
    if (to >= from) {
        // Forwards, in time order: a later tween of the same value starts from where an
        // earlier one left it.
        for (size_t i = 0; i < m_Items.size(); ++i) {
            Item& item = m_Items[i];
            // Items are sorted by start, so none of the following ones has been reached either.
            if (item.Start > to)
                break;
            if (!item.Tween) {
                // The starting point of a move is excluded and its end included, in both
                // directions. A callback at the very end thus runs once when a yoyo sequence turns
                // round, not twice. Fresh lifts the exclusion for a loop that is just starting.
                if (callbacks && (from < item.Start || (fresh && item.Start == from))) {
                    TweenManager::Invoke(item.Call);
                    if (Stopped())
                        return;
                }
                continue;
            }
            // LastLocal is the tween's last applied local time, and a negative value means that it
            // isn't entered. A tween already resting at its end is skipped, so it doesn't
            // overwrite a value that something else now controls.
            const float local = std::min(to - item.Start, item.Length);
            if (local == item.LastLocal)
                continue;
            // True just for the move that arrives at the end, so OnComplete runs once per forward
            // pass. A tween of length 0 qualifies too, as its LastLocal is negative before it is
            // entered.
            const bool reachesEnd = local >= item.Length && item.LastLocal < item.Length;
            item.LastLocal = local;
            item.Tween->GoToLocal(local);
            if (callbacks) {
                TweenManager::Invoke(item.Tween->OnUpdate);
                if (reachesEnd)
                    TweenManager::Invoke(item.Tween->OnComplete);
                if (Stopped())
                    return;
            }
        }
        return;
    }
    // Backwards, in reverse time order, so that the earliest tween of a value restores it last.
    for (size_t i = m_Items.size(); i-- > 0;) {
        Item& item = m_Items[i];
        if (!item.Tween) {
            if (callbacks && to <= item.Start && item.Start < from) {
                TweenManager::Invoke(item.Call);
                if (Stopped())
                    return;
            }
            continue;
        }
        // The playhead hasn't entered this tween, so there is nothing to undo.
        if (item.LastLocal < 0)
            continue;
        const float local = to - item.Start;
        if (local <= 0) {
            // Marked as not entered, so the next forward pass plays it again. GoToStart is used
            // because GoToLocal(0) would put a tween without length at its end.
            item.LastLocal = -1;
            item.Tween->GoToStart();
        } else {
            // The playhead may still be beyond the tween's end; then the limited time equals
            // LastLocal and the tween stays as it is.
            const float clamped = std::min(local, item.Length);
            if (clamped == item.LastLocal)
                continue;
            item.LastLocal = clamped;
            item.Tween->GoToLocal(clamped);
        }
        if (callbacks) {
            // Going backwards runs OnUpdate but not OnComplete, as the tween is returning to its
            // start.
            TweenManager::Invoke(item.Tween->OnUpdate);
            if (Stopped())
                return;
        }
    }
}

// ---- Value tweens -------------------------------------------------------------------------

namespace {

float Mix(float a, float b, float t)
{
    // The factor isn't limited to 0 to 1, which lets Back and Elastic carry the value past its
    // ends.
    return a + (b - a) * t;
}

int AxisIndex(AxisConstraint axis)
{
    switch (axis) {
    case AxisConstraint::X:
        return 0;
    case AxisConstraint::Y:
        return 1;
    case AxisConstraint::Z:
        return 2;
    case AxisConstraint::W:
        return 3;
    default:
        // Stands for no single axis, so the whole vector moves.
        return -1;
    }
}

// Holds the accessors and both ends of one tweened value. The start is set to the end at first and
// replaced by the getter's value in Startup, so without a getter the value simply stays at the
// end.
template <class T>
class ValueNode final : public TweenerNode {
public:
    ValueNode(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenerNode(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Start(end), m_End(end)
    {
    }

protected:
    void Startup() override
    {
        if (m_Getter)
            m_Start = m_Getter();
    }
    void ApplyEased(float eased) override
    {
        if (m_Setter)
            m_Setter(Value(eased));
    }

private:
    T Value(float eased) const
    {
        if constexpr (std::is_same_v<T, float>) {
            const float value = Mix(m_Start, m_End, eased);
            return Snapping ? std::round(value) : value;
        } else if constexpr (std::is_same_v<T, glm::quat>) {
            // Rotations follow the arc between both ends; mixing the components one by one would
            // not keep them unit quaternions. Snapping is not applied to rotations or colours.
            return glm::slerp(m_Start, m_End, eased);
        } else if constexpr (std::is_same_v<T, Color>) {
            return {Mix(m_Start.R, m_End.R, eased), Mix(m_Start.G, m_End.G, eased), Mix(m_Start.B, m_End.B, eased),
                    Mix(m_Start.A, m_End.A, eased)};
        } else {
            const int axis = AxisIndex(Axis);
            // An axis that the type lacks, such as W on a vec3, counts as no constraint.
            if (axis >= 0 && axis < T::length()) {
                // Only the constrained component moves; the others are what the getter says now.
                T value = m_Getter ? m_Getter() : m_Start;
                value[axis] = Mix(m_Start[axis], m_End[axis], eased);
                // Only the tweened component is rounded; the others go back just as the getter
                // gave them.
                if (Snapping)
                    value[axis] = std::round(value[axis]);
                return value;
            }
            T value = m_Start + (m_End - m_Start) * eased;
            return Snapping ? glm::round(value) : value;
        }
    }

    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    T m_Start;
    T m_End;
};

template <class T>
std::shared_ptr<TweenerNode> Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    return std::make_shared<ValueNode<T>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace

// The overloads fix the value type for Make, so ValueNode can stay private to this source file.
std::shared_ptr<TweenerNode> MakeValueNode(std::function<float()> getter, std::function<void(float)> setter,
                                           float end, float duration)
{
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec2()> getter,
                                           std::function<void(glm::vec2)> setter, glm::vec2 end, float duration)
{
    return Make<glm::vec2>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec3()> getter,
                                           std::function<void(glm::vec3)> setter, glm::vec3 end, float duration)
{
    return Make<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec4()> getter,
                                           std::function<void(glm::vec4)> setter, glm::vec4 end, float duration)
{
    return Make<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::quat()> getter,
                                           std::function<void(glm::quat)> setter, glm::quat end, float duration)
{
    return Make<glm::quat>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerNode> MakeValueNode(std::function<Color()> getter, std::function<void(Color)> setter,
                                           Color end, float duration)
{
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

// ---- TweenManager -------------------------------------------------------------------------

namespace {

void LogFailure(const char* what)
{
    Log::Error(std::string("Tween callback failed: ") + what);
}

}  // namespace

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

TweenManager::Scope::~Scope()
{
    // Scopes nest when callbacks call the manager again. Only the outermost one cleans up, so
    // loops over the list by index, and raw node pointers, stay valid until then.
    if (--m_Manager.m_Depth == 0)
        m_Manager.Compact();
}

void TweenManager::Add(std::shared_ptr<TweenNode> node)
{
    m_Active.push_back(std::move(node));
}

void TweenManager::Compact()
{
    if (!m_HasDead)
        return;
    // Cleared before anything is freed, so a destructor that kills another node can set it again
    // for a later clean-up.
    m_HasDead = false;
    size_t kept = 0;
    for (auto& node : m_Active) {
        // Tweens that joined a sequence leave the list here as well; the sequence's item then
        // keeps them alive. The running ones move forward and keep their order.
        if (node->State == NodeState::Running && !node->Parent)
            m_Active[kept++] = std::move(node);
        else
            m_Graveyard.push_back(std::move(node));
    }
    m_Active.resize(kept);
    // Freeing runs the callbacks' destructors, which may call back into the library: the list
    // is consistent by now, and the depth keeps a nested clean-up from touching the graveyard.
    ++m_Depth;
    m_Graveyard.clear();
    --m_Depth;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    // A nested step would advance nodes that are still in the middle of their own step.
    if (m_Depth > 0) {
        Log::Warning("Tweens::Update called from inside a tween callback; ignored");
        return;
    }
    // Time doesn't run backwards: a negative step counts as 0.
    deltaTime = std::max(0.0f, deltaTime);
    unscaledDeltaTime = std::max(0.0f, unscaledDeltaTime);
    Scope scope(*this);
    // Nodes added by callbacks during this step wait for the next frame.
    const size_t count = m_Active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* node = m_Active[i].get();  // stays alive until the scope ends
        if (node->State != NodeState::Running || node->Parent || node->Paused)
            continue;
        // A tween whose target is gone ends as killed, without a last step or a completion
        // callback.
        if (!node->TargetAlive()) {
            node->State = NodeState::Killed;
            m_HasDead = true;
            continue;
        }
        try {
            node->Advance(node->IgnoreTimeScale ? unscaledDeltaTime : deltaTime, true);
            // The state is checked again because a callback during the step may have completed or
            // killed the node. It becomes Completed before OnComplete runs, so a callback that
            // completes it again does nothing.
            if (node->State == NodeState::Running && node->IsFinished()) {
                node->State = NodeState::Completed;
                Invoke(node->OnComplete);
            }
        } catch (const std::exception& error) {
            LogFailure(error.what());
            // An exception ends the tween that raised it, and the loop goes on with the others.
            node->State = NodeState::Killed;
        } catch (...) {
            LogFailure("unknown error");
            node->State = NodeState::Killed;
        }
        if (node->State != NodeState::Running)
            m_HasDead = true;
    }
}

bool TweenManager::CompleteNode(TweenNode& node)
{
    if (node.State != NodeState::Running || node.Parent)
        return false;
    if (!node.TargetAlive()) {
        node.State = NodeState::Killed;
        m_HasDead = true;
        return false;
    }
    // An endless tween has no end state to jump to, so it is left running.
    if (node.IsInfinite())
        return false;
    Scope scope(*this);
    // Marked first: a callback that completes or kills this node again finds nothing to do.
    node.State = NodeState::Completed;
    m_HasDead = true;
    try {
        node.JumpToEnd();
        Invoke(node.OnUpdate);
        Invoke(node.OnComplete);
    } catch (const std::exception& error) {
        LogFailure(error.what());
    } catch (...) {
        LogFailure("unknown error");
    }
    // An exception from a callback is logged, and the node still counts as completed.
    return true;
}

void TweenManager::KillNode(TweenNode& node, bool complete)
{
    if (node.State != NodeState::Running || node.Parent)
        return;
    // This outer scope keeps the node in the list after CompleteNode's own scope closes, so the
    // state can still be written below.
    Scope scope(*this);
    if (complete)
        CompleteNode(node);
    // Killed is the final state even after a completion. Endless tweens, which CompleteNode
    // refuses, are stopped here as well.
    node.State = NodeState::Killed;
    m_HasDead = true;
}

int TweenManager::CompleteWhere(const std::function<bool(const TweenNode&)>& match)
{
    Scope scope(*this);
    int count = 0;
    // By index over the nodes present now: callbacks may add nodes (not visited) or stop
    // others (skipped when reached).
    const size_t size = m_Active.size();
    for (size_t i = 0; i < size; ++i) {
        TweenNode* node = m_Active[i].get();
        // Counts the nodes that were really completed; endless ones match but don't add to the
        // total.
        if (node->State == NodeState::Running && !node->Parent && match(*node) && CompleteNode(*node))
            ++count;
    }
    return count;
}

int TweenManager::KillWhere(const std::function<bool(const TweenNode&)>& match, bool complete)
{
    Scope scope(*this);
    int count = 0;
    const size_t size = m_Active.size();
    for (size_t i = 0; i < size; ++i) {
        TweenNode* node = m_Active[i].get();
        if (node->State == NodeState::Running && !node->Parent && match(*node)) {
            KillNode(*node, complete);
            // Counts every match, endless ones included, since each of them is stopped.
            ++count;
        }
    }
    return count;
}

int TweenManager::ActiveCount() const
{
    int count = 0;
    // Stopped nodes can stay in the list until the next clean-up, and a target may have died since
    // the last step, so the size of the list would be too high.
    for (const auto& node : m_Active)
        count += node->State == NodeState::Running && !node->Parent && node->TargetAlive();
    return count;
}

}  // namespace Platform::Detail
