/*
 * Forwards every entry point to the one TweenManager and keeps no state of its own. The creating
 * calls build a node, add it to the manager's list and return a handle made from that same node.
 * The completing and killing calls pass the manager a predicate that picks root nodes.
 */
#include "platform/Tween/Tweens.h"

#include "platform/Tween/TweenNodes.h"

namespace Platform {
namespace {

using Detail::TweenManager;
using Detail::TweenNode;

}  // namespace

// The node joins the manager's list before the handle exists, and that list shares ownership, so a
// caller may drop the returned handle.
Tween Tweens::Register(std::shared_ptr<Detail::TweenerNode> node)
{
    TweenManager::Instance().Add(node);
    return Tween(node);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                 float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                 float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                 float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                 float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration)
{
    return Register(Detail::MakeValueNode(std::move(getter), std::move(setter), end, duration));
}

// Uses the plain base node, whose Startup and ApplyEased do nothing, so only its time runs.
Tween Tweens::Hold(float duration)
{
    return Register(std::make_shared<Detail::TweenerNode>(duration));
}

Sequence Tweens::CreateSequence()
{
    // Registered while still empty, with Duration 0; fill it through the handle before its first
    // step fixes the timing.
    auto node = std::make_shared<Detail::SequenceNode>();
    TweenManager::Instance().Add(node);
    return Sequence(node);
}

int Tweens::Complete(int id)
{
    // HasId is tested too because Id defaults to 0: without it, Complete(0) would also match nodes
    // that were never given an id.
    return TweenManager::Instance().CompleteWhere(
        [id](const TweenNode& node) { return node.HasId && node.Id == id; });
}

int Tweens::Kill(int id, bool complete)
{
    return TweenManager::Instance().KillWhere(
        [id](const TweenNode& node) { return node.HasId && node.Id == id; }, complete);
}

int Tweens::CompleteTarget(const Object& target)
{
    // Objects are matched by the address of their LifeFlag. Each bound node shares ownership of
    // its flag, so that address cannot pass to another object's flag meanwhile.
    const LifeFlag* life = target.Life().get();
    return TweenManager::Instance().CompleteWhere(
        [life](const TweenNode& node) { return node.Target.get() == life; });
}

int Tweens::KillTarget(const Object& target, bool complete)
{
    const LifeFlag* life = target.Life().get();
    return TweenManager::Instance().KillWhere(
        [life](const TweenNode& node) { return node.Target.get() == life; }, complete);
}

int Tweens::KillAll(bool complete)
{
    return TweenManager::Instance().KillWhere([](const TweenNode&) { return true; }, complete);
}

int Tweens::ActiveCount()
{
    return TweenManager::Instance().ActiveCount();
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime)
{
    // Both times go along because IgnoreTimeScale is set per node.
    TweenManager::Instance().Update(deltaTime, unscaledDeltaTime);
}

}  // namespace Platform
