/*
 * Switches between sub-pages that share one area, using the position in the list as the link
 * between tab, sub-page and enum value. Initialisation selects the picture gallery, then wires
 * each tab's click to the same switch. Each switch walks the whole list again, so no separate
 * record of the open sub-page is kept.
 */
#include "game/UI/Common/ExtraPages.h"

#include "game/Utils/ButtonEx.h"
#include "platform/UI/Image.h"

namespace Oskelt {

void ExtraPage::OnPageInit()
{
    SwitchSubpages(ExtraSubpageIndex::CG);
    Platform::Ref<ExtraPage> self(this);
    for (size_t k = 0; k < extraButtons.size(); ++k) {
        const auto index = static_cast<ExtraSubpageIndex>(k);
        if (extraButtons[k])
            extraButtons[k]->OnClick.Subscribe([self, index] { if (self) self->SwitchSubpages(index); });
        // Runs inside the tab loop, so a sub-page without a tab at the same position is not
        // initialised.
        if (k < extraSubpages.size() && extraSubpages[k])
            extraSubpages[k]->OnPageInit();
    }
}

void ExtraPage::SwitchSubpages(ExtraSubpageIndex index)
{
    for (size_t i = 0; i < extraSubpages.size(); ++i) {
        const bool chosen = static_cast<int>(i) == static_cast<int>(index);
        if (i < extraButtons.size() && extraButtons[i])
            if (auto* look = dynamic_cast<Platform::Image*>(extraButtons[i]->TargetGraphic())) {
                look->SetSprite(chosen ? extraButtonTextureOn : extraButtonTextureOff);
                look->SetColor(chosen ? Platform::Color{0.38f, 0.13f, 1, 1} : Platform::Color{1, 1, 1, 0.8f});
            }
        if (!extraSubpages[i])
            continue;
        if (chosen)
            extraSubpages[i]->OpenPage();
        else
            extraSubpages[i]->ClosePage();
    }
}

}  // namespace Oskelt
