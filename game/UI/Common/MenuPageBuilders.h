#pragma once
// Builders of the menu's pages, each inside the page area under `parent` (2100 x 1350 units).

namespace Platform {
class RectTransform;
}

namespace Oskelt {

class MenuPageBase;

/// The save/load page.
MenuPageBase* BuildArchivePage(Platform::RectTransform* parent);
/// The extra page with the picture gallery.
MenuPageBase* BuildExtraPage(Platform::RectTransform* parent);
/// The help page.
MenuPageBase* BuildHelpPage(Platform::RectTransform* parent);
/// The settings page with its six sub-pages.
MenuPageBase* BuildSettingsPage(Platform::RectTransform* parent);
/// Registers the row template of the save/load page.
void RegisterArchiveItemTemplate();

}  // namespace Oskelt
