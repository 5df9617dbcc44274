#pragma once
// Builds the backlog panel (blurred backdrop, the list with its timeline, the action menu, the
// close button and the date) under `canvas`, and its controller on `managers`.

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

/// Builds the backlog; the controller wakes with `managers`.
void BuildHistoryPanel(Platform::Transform* canvas, Platform::GameObject* managers);

}  // namespace Oskelt
