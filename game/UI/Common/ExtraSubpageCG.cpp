/*
 * Shows the chosen character's pictures in a scrolling grid whose buttons are taken anew from a
 * pool on each update. Choosing a character stores its index, moves the marker bar and resizes the
 * scrolled content; the next update reads that index and the scroll offset to decide which entries
 * get a button. The pool is made in OnPageInit, and updates before that return at once. Buttons
 * hold pointers into the configs, so the configs must not change while entries are on show.
 */
#include "game/UI/Common/ExtraSubpageCG.h"

#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Render/Sprite.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

void ExtraSubpageCG::OnPageInit()
{
    Platform::Ref<ExtraSubpageCG> self(this);
    if (!_cgButtonPool && gridView && gridView->Content()) {
        // Every picture button is wired as it is made, however many the grid comes to need.
        ButtonTemplate make = cgButtonTemplate;
        // The factory keeps its own copy of the template and tests self in each click, so it does
        // not depend on locals of this method.
        _cgButtonPool.emplace(
            [make, self](Platform::Transform* parent) -> ExtraCGButton* {
                ExtraCGButton* button = make ? make(parent) : nullptr;
                if (button && button->targetButton) {
                    // A pooled button shows different entries over time. The click therefore reads
                    // CurrentData when it happens instead of capturing an entry here.
                    Platform::Ref<ExtraCGButton> ref(button);
                    button->targetButton->OnClick.Clear();
                    button->targetButton->OnClick.Subscribe([self, ref] {
                        if (self && ref)
                            self->ShowPreview(ref->CurrentData);
                    });
                }
                return button;
            },
            gridView->Content());
        // Makes the starting stock by taking the buttons without filling them. The first OnUpdate
        // closes that round, and the second closes one in which none was taken.
        for (int i = 0; i < cgButtonMaxCount; ++i)
            _cgButtonPool->GetObject();
        _cgButtonPool->OnUpdate();
        _cgButtonPool->OnUpdate();
    }
    // Selects the first character without a slide, so the bar is in place from the start.
    SwitchCharacter(0, false);
    for (size_t k = 0; k < characterButtons.size(); ++k)
        if (characterButtons[k]) {
            const int index = static_cast<int>(k);
            characterButtons[k]->OnClick.Subscribe([self, index] { if (self) self->SwitchCharacter(index, true); });
        }
}

// Gives null when the index matches no config, as with index 0 in an empty gallery. Callers treat
// that as no entries.
const std::vector<ExtraCGData>* ExtraSubpageCG::Entries() const
{
    return _nowIndex >= 0 && _nowIndex < static_cast<int>(configs.size()) ? &configs[static_cast<size_t>(_nowIndex)].cgData
                                                                           : nullptr;
}

std::vector<ExtraCGButton*> ExtraSubpageCG::Buttons() const
{
    return _cgButtonPool ? _cgButtonPool->Items() : std::vector<ExtraCGButton*>{};
}

void ExtraSubpageCG::SwitchCharacter(int index, bool animated)
{
    _nowIndex = index;
    // An empty gallery shows no title and no pictures.
    const bool known = index >= 0 && index < static_cast<int>(configs.size());
    if (titleText)
        titleText->SetText(known ? configs[static_cast<size_t>(index)].characterName + "-插画鉴赏" : std::string());
    if (selectBar && index >= 0 && index < static_cast<int>(characterButtons.size()) && characterButtons[static_cast<size_t>(index)]) {
        auto& target = static_cast<Platform::RectTransform&>(characterButtons[static_cast<size_t>(index)]->GetTransform());
        Platform::RectTransform* bar = selectBar->GetRectTransform();
        const float y = target.AnchoredPosition().y;
        // A slide still running would keep moving the bar after the new position is set, so it is
        // ended in both cases.
        Platform::Tweens::KillTarget(*bar);
        if (animated)
            Platform::UiTweens::AnchorPosY(*bar, y, 0.25f).SetEase(Platform::EaseType::OutQuart);
        else
            bar->SetAnchoredPosition({bar->AnchoredPosition().x, y});
    }
    RefreshImageGrid();
}

void ExtraSubpageCG::RefreshImageGrid()
{
    if (!gridView || !gridView->Content())
        return;
    const std::vector<ExtraCGData>* entries = Entries();
    const int n = entries ? static_cast<int>(entries->size()) : 0;
    Platform::RectTransform* content = gridView->Content();
    content->SetSizeDelta({content->SizeDelta().x, static_cast<float>((n / 4) * 250 + 275)});
}

void ExtraSubpageCG::ShowPreview(const ExtraCGData*) {}

void ExtraSubpageCG::Update()
{
    if (!_cgButtonPool || !gridView || !gridView->Content())
        return;
    const float y = gridView->Content()->AnchoredPosition().y;
    m_Taken.clear();
    if (const std::vector<ExtraCGData>* entries = Entries())
        for (size_t i = 0; i < entries->size(); ++i) {
            const int row = static_cast<int>(i) / 4;
            // A row is passed over once the offset exceeds its start. At y = 300, rows 0 and 1
            // (starts 0 and 275) are skipped, and entries from index 8 on, in row 2 (start 550),
            // are taken.
            if (y > static_cast<float>(row) * 275)
                continue;
            ExtraCGButton* button = _cgButtonPool->GetObject();
            const ExtraCGData& entry = (*entries)[i];
            if (button->targetImage && !entry.textures.empty())
                button->targetImage->SetSprite(UiFactory::Picture(entry.textures.front()));
            button->CurrentData = &entry;
            m_Taken.push_back(static_cast<int>(i));
        }
    // Reached without entries too, so that the pool's round also ends when nothing was taken.
    _cgButtonPool->OnUpdate();
}

}  // namespace Oskelt
