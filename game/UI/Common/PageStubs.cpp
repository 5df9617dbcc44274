/*
 * Gives the extra and help pages an empty RoadmapPage stretched over the parent, so both can be
 * opened and closed like any other page.
 */
#include "game/UI/Common/MenuPageBuilders.h"
#include "game/UI/Common/RoadmapPage.h"
#include "game/UI/Common/UiFactory.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"
namespace Oskelt {
static MenuPageBase* Stub(const char* name, Platform::RectTransform* parent)
{
    Platform::RectTransform* rect = UiFactory::Stretch(name, parent);
    auto* page = rect->GetGameObject().AddComponent<RoadmapPage>();
    // Alpha starts at 0, so the page stays unseen until OpenPage fades it to 1.
    page->m_PageCanvasGroup = UiFactory::Group(*rect, 0);
    page->m_PageObject = &rect->GetGameObject();
    return page;
}
MenuPageBase* BuildExtraPage(Platform::RectTransform* parent) { return Stub("ExtraPage", parent); }
MenuPageBase* BuildHelpPage(Platform::RectTransform* parent) { return Stub("HelpPage", parent); }
}
