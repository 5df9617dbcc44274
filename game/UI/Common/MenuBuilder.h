#pragma once
// Builds the menu (its frame, tabs and five pages) and registers the templates its pages clone.

namespace Platform {
class Texture2D;
}

#include <memory>

namespace Oskelt {

class MenuManager;

/// Sort order of the menu's canvas: above the scene's screens, below the message boxes.
inline constexpr int c_MenuCanvasSortOrder = 500;

/// Registers the templates the menu's pages clone ("Prefabs/UI/ArchiveItem"); again: replaces them.
void RegisterMenuTemplates();
/// Builds the closed menu as a root of the current scene; its parts wake before it does.
MenuManager* BuildMenu();
/// The picture shown where a slot has no thumbnail (made once).
std::shared_ptr<Platform::Texture2D> NoThumbnailTexture();

}  // namespace Oskelt
