#pragma once
// Internal to the tweening library: the nodes behind Tween and Sequence handles and the manager
// that runs them every frame. Callers use Tweens.h, Tween.h and Sequence.h.
//
// A node's playhead runs through its loops ("cycles") of CycleDuration() seconds each, after a
// one-off delay. Root nodes live in the manager's list in creation order; a tween placed in a
// sequence leaves that list and is driven by its sequence. Nodes are freed only when no callback
// of the library is running, so a callback may kill or complete anything, itself included.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Object.h"
#include "platform/Tween/AnimationCurve.h"
#include "platform/Tween/AxisConstraint.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/LoopType.h"

namespace Platform::Detail {

/// A callback shared so that replacing it while it runs leaves the running copy alive.
using Callback = std::shared_ptr<const std::function<void()>>;

enum class NodeState : unsigned char { Running, Completed, Killed };

class SequenceNode;

class TweenNode {
public:
    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    int Id = 0;
    bool HasId = false;
    std::shared_ptr<LifeFlag> Target;
    float Delay = 0;
    int Loops = 1;  // below 0: for ever
    LoopType Loop = LoopType::Restart;
    bool IgnoreTimeScale = false;
    bool Paused = false;
    Callback OnComplete;
    Callback OnUpdate;

    NodeState State = NodeState::Running;
    SequenceNode* Parent = nullptr;  // set once the node is placed in a sequence

    /// True without a target or while the target lives.
    bool TargetAlive() const { return !Target || Target->Alive; }
    bool IsInfinite() const { return Loops < 0; }
    /// True once the first step ran (the timing is fixed from then on).
    bool HasBegun() const { return m_Begun; }
    /// True once the playhead reached the end of the last loop.
    bool IsFinished() const { return m_ReachedEnd; }
    /// Running, not inside a dead sequence, and its target alive.
    bool IsActive() const;

    /// Advances a root node by `dt` seconds; runs OnUpdate after moving when `callbacks`.
    void Advance(float dt, bool callbacks);
    /// Puts the playhead at the end of the last loop (the end of the current one for endless
    /// loops) without running inner callbacks.
    void JumpToEnd();

    /// Seconds of one loop.
    virtual float CycleDuration() const = 0;

protected:
    /// Moves the playhead inside the current loop from `from` to `to` (playhead seconds;
    /// yoyo loops map them backwards). `fresh`: the loop has just begun, so events at `from`
    /// are due too.
    virtual void MoveInCycle(float from, float to, bool callbacks, bool fresh) = 0;
    /// Puts everything back at the loop's start before a restarted loop.
    virtual void RewindCycle() {}
    /// True while the current loop plays backwards.
    bool IsBackwardCycle() const { return Loop == LoopType::Yoyo && (m_Cycle & 1) != 0; }
    bool Stopped() const { return State != NodeState::Running; }

private:
    void Begin();
    int64_t LastCycle() const;

    bool m_Begun = false;
    bool m_Fresh = true;
    bool m_ReachedEnd = false;
    float m_DelayLeft = 0;
    int64_t m_Cycle = 0;
    float m_Pos = 0;
};

/// A tween of one value from the value read when it starts to an end value.
class TweenerNode : public TweenNode {
public:
    explicit TweenerNode(float duration);

    float Duration;
    EaseType EaseKind = c_DefaultEase;
    float Overshoot;
    float Period;
    std::shared_ptr<const AnimationCurve> Curve;
    AxisConstraint Axis = AxisConstraint::None;
    bool Snapping = false;

    float CycleDuration() const override { return Duration; }
    /// Seconds the tween takes inside a sequence (all its loops).
    float NestedLength() const;
    /// Inside a sequence: shows the tween `local` seconds after its start.
    void GoToLocal(float local);
    /// Inside a sequence: shows the tween's start state.
    void GoToStart();
    /// Eased progress at linear progress `ratio`.
    float EaseValue(float ratio) const;

protected:
    void MoveInCycle(float from, float to, bool callbacks, bool fresh) override;
    /// Reads the start value.
    virtual void Startup() {}
    /// Writes the value at eased progress `eased`.
    virtual void ApplyEased(float eased) {}

private:
    void ApplyAt(float cyclePosition, bool backward);

    bool m_StartedUp = false;
};

/// A timeline of tweens and callbacks placed at times, played as one.
class SequenceNode final : public TweenNode {
public:
    /// Places a tween (its delay added to `start`).
    void AddTween(float start, std::shared_ptr<TweenerNode> tween);
    /// Places a callback at `time`.
    void AddCallback(float time, Callback callback);
    /// Makes the timeline at least `duration` long.
    void Extend(float duration);

    float Duration = 0;
    float LastStart = 0;  // where Join places the next tween

    float CycleDuration() const override { return Duration; }

protected:
    void MoveInCycle(float from, float to, bool callbacks, bool fresh) override;
    void RewindCycle() override;

private:
    struct Item {
        float Start = 0;
        float Length = 0;
        std::shared_ptr<TweenerNode> Tween;  // null for a callback
        Callback Call;
        float LastLocal = -1;  // below 0: at (or before) its start
    };
    void Move(float from, float to, bool callbacks, bool fresh);
    void Insert(Item item);

    std::vector<Item> m_Items;  // by start time, then in the order added
};

/// Makes a tween of a value through a getter and a setter.
std::shared_ptr<TweenerNode> MakeValueNode(std::function<float()> getter, std::function<void(float)> setter,
                                           float end, float duration);
std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec2()> getter,
                                           std::function<void(glm::vec2)> setter, glm::vec2 end, float duration);
std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec3()> getter,
                                           std::function<void(glm::vec3)> setter, glm::vec3 end, float duration);
std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::vec4()> getter,
                                           std::function<void(glm::vec4)> setter, glm::vec4 end, float duration);
std::shared_ptr<TweenerNode> MakeValueNode(std::function<glm::quat()> getter,
                                           std::function<void(glm::quat)> setter, glm::quat end, float duration);
std::shared_ptr<TweenerNode> MakeValueNode(std::function<Color()> getter, std::function<void(Color)> setter,
                                           Color end, float duration);

/// Runs every root node; the one instance behind Tweens.
class TweenManager {
public:
    static TweenManager& Instance();

    /// Takes a new root node.
    void Add(std::shared_ptr<TweenNode> node);
    /// Notes that some node stopped or left the list, for the next clean-up.
    void MarkDirty() { m_HasDead = true; }
    /// One frame's step of every running root node.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Completes one root node; false when it cannot be (endless loops, target gone).
    bool CompleteNode(TweenNode& node);
    /// Kills one root node, completing it first when asked and possible.
    void KillNode(TweenNode& node, bool complete);

    /// Completes every running root node that `match` accepts; returns how many completed.
    int CompleteWhere(const std::function<bool(const TweenNode&)>& match);
    /// Kills every running root node that `match` accepts; returns how many it killed.
    int KillWhere(const std::function<bool(const TweenNode&)>& match, bool complete);
    /// Number of running root nodes.
    int ActiveCount() const;

    /// Runs a callback if set; the shared copy keeps it alive while it runs.
    static void Invoke(const Callback& callback)
    {
        if (callback) {
            const Callback keep = callback;
            (*keep)();
        }
    }

    /// Counts nested library calls; nodes are freed only at depth 0.
    class Scope {
    public:
        explicit Scope(TweenManager& manager) : m_Manager(manager) { ++m_Manager.m_Depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& m_Manager;
    };

private:
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> m_Active;
    std::vector<std::shared_ptr<TweenNode>> m_Graveyard;  // reused, so clean-ups do not allocate
    int m_Depth = 0;
    bool m_HasDead = false;
};

}  // namespace Platform::Detail
