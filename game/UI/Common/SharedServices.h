#pragma once
// The object that the splash scene keeps across every scene load, with the services every scene
// shares: the application-event bridge, the audio manager, the safe-area canvas, the colour
// curtain and the message boxes.

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

class PopupWindow;

/// Sort orders of the shared canvases: message boxes above every screen, the curtain above them.
inline constexpr int c_PopupCanvasSortOrder = 900;
inline constexpr int c_CurtainCanvasSortOrder = 1000;

/// Builds the shared-services object as a root of the current scene (the splash keeps it).
Platform::GameObject* BuildSharedServices();
/// Builds one message box under `parent`: the template of the game's boxes.
PopupWindow* BuildPopupWindow(Platform::Transform* parent);

}  // namespace Oskelt
