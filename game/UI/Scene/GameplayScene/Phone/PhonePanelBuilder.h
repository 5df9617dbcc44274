#pragma once
// Builds the phone panel (a phone standing over the stage, its chat window and close button)
// under `canvas`, and its two controllers on `managers`.

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

/// Builds the phone; the controllers wake with `managers`.
void BuildPhonePanel(Platform::Transform* canvas, Platform::GameObject* managers);

}  // namespace Oskelt
