#pragma once
// Builds the quiz panel (question picture with its markers, four answer buttons, navigation,
// help, submit, progress), the quiz's own dialog box for help lines and the result panel with
// its texts, under `canvas`; the quiz controller goes on `managers`.

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

/// Builds the quiz panels; the quiz controller wakes with `managers`.
void BuildExercisePanels(Platform::Transform* canvas, Platform::GameObject* managers);

}  // namespace Oskelt
