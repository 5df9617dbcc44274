/*
 * Fills one backlog row and keeps it in step with its entry. Awake connects the two buttons and
 * the font event once; SetData then points the row at an entry, and can point it at another later
 * without connecting again. While an entry has no rendered size, SetData raises m_ShouldResize,
 * and Update measures the text and writes the result into the shared entry, where HistoryLayout
 * reads it for the row's height.
 */
#include "game/UI/Scene/GameplayScene/History/HistoryItemController.h"

#include "game/Managers/Static/CustomFontManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

// Added to the text's width and height: 15 units on each edge, matching the 15-unit shift of the
// clickable area in MakeRow.
constexpr float c_ButtonMargin = 30;

// Moves a vertically stretched rectangle's top edge to `top` from its anchors' top, its bottom
// edge and its horizontal placement kept.
void SetTopOffset(Platform::RectTransform& rect, float top)
{
    // On a stretched axis the size is relative to the anchors' span. The line as built has
    // position -75, size -75 and pivot 1, so bottom is 0; a top of -100 then gives height -100 and
    // position -100, and the line still ends at the row's bottom.
    const glm::vec2 position = rect.AnchoredPosition();
    const glm::vec2 size = rect.SizeDelta();
    const float pivot = rect.Pivot().y;
    const float bottom = position.y - size.y * pivot;
    const float height = top - bottom;
    rect.SetSizeDelta({size.x, height});
    rect.SetAnchoredPosition({position.x, bottom + height * pivot});
}

}  // namespace

const Platform::Color HistoryItemController::c_ChoiceColor{0.384f, 0.145f, 1, 1};

void HistoryItemController::Awake()
{
    if (m_Wired)
        return;
    m_Wired = true;
    const Platform::Ref<HistoryItemController> self(this);
    // The handler reads m_History at the click, so it acts on the entry shown then, not on one
    // held since Awake.
    if (m_Data.ContentButton)
        m_Data.ContentButton->OnClick.Subscribe([self] {
            if (self && self->m_History)
                if (HistoryPanelManager* panel = HistoryPanelManager::Instance())
                    panel->ChooseHistory(self->m_History);
        });
    if (m_Data.ReplayVoiceButton)
        m_Data.ReplayVoiceButton->OnClick.Subscribe([self] {
            if (self && self->m_History)
                HistoryPanelManager::ReplayVoice(*self->m_History);
        });
    ApplyUserFont();
    m_FontHandler = CustomFontManager::OnFontChanged.Subscribe([self] {
        if (self)
            self->ApplyUserFont();
    });
}

void HistoryItemController::OnDestroy()
{
    // The event is static and outlives the row, so the subscription has to end with the row.
    if (m_FontHandler)
        CustomFontManager::OnFontChanged.Unsubscribe(*m_FontHandler);
    m_FontHandler.reset();
}

void HistoryItemController::ApplyUserFont()
{
    if (!CustomFontManager::CustomFont)
        return;
    if (m_Data.NameText)
        m_Data.NameText->SetFont(CustomFontManager::CustomFont);
    if (m_Data.ContentText)
        m_Data.ContentText->SetFont(CustomFontManager::CustomFont);
}

void HistoryItemController::SetData(const std::shared_ptr<History>& entry, float addHeight)
{
    if (!entry)
        return;
    // Set before the same-entry test, because addHeight and the measured height can change while
    // the entry stays the same.
    if (Platform::RectTransform* rect = m_Data.RectTransform.Get())
        rect->SetSizeDelta({c_Width, entry->TextSizeDelta.y + HistoryLayout::c_RowPadding + addHeight});
    if (entry == m_History) {
        // Measured again after a font change: the row takes the new rendered size.
        if (!entry->IsRenderSize)
            m_ShouldResize = true;
        return;
    }
    m_History = entry;
    const Platform::Color color = entry->IsChioce ? c_ChoiceColor : Platform::Color{1, 1, 1, 1};
    if (m_Data.NameText) {
        m_Data.NameText->SetText(entry->Name.ValueOrEmpty());
        m_Data.NameText->SetColor(color);
    }
    if (m_Data.ContentText) {
        m_Data.ContentText->SetText(entry->Content.ValueOrEmpty());
        m_Data.ContentText->SetColor(color);
    }
    if (entry->IsRenderSize) {
        if (m_Data.ContentButtonRectTransform)
            m_Data.ContentButtonRectTransform->SetSizeDelta(entry->TextSizeDelta + glm::vec2(c_ButtonMargin));
    } else {
        m_ShouldResize = true;
    }
    // The replay button is 56 units high and the dot 16, so the timeline's two lines stop further
    // from the button.
    const bool voice = VoiceManager::LoadVoice(entry->VoiceKey, entry->ScriptName.ValueOrEmpty(), entry->TargetIndex,
                                               entry->Content.ValueOrEmpty()) != nullptr;
    if (m_Data.ReplayVoiceButton)
        m_Data.ReplayVoiceButton->GetGameObject().SetActive(voice);
    if (m_Data.DotImage)
        m_Data.DotImage->GetGameObject().SetActive(!voice);
    if (m_Data.LineUp)
        if (Platform::RectTransform* rect = m_Data.LineUp->GetRectTransform())
            rect->SetSizeDelta({3, voice ? 20.0f : 45.0f});
    if (m_Data.LineDown)
        if (Platform::RectTransform* rect = m_Data.LineDown->GetRectTransform())
            SetTopOffset(*rect, voice ? -100.0f : -75.0f);  // from under the marker to the row's bottom
}

void HistoryItemController::Update()
{
    if (!m_ShouldResize || !m_History || !m_Data.ContentText)
        return;
    m_ShouldResize = false;
    const glm::vec2 rendered = m_Data.ContentText->GetRenderedValues();
    // The row's own height is not touched here; the next SetData applies the new size.
    m_History->TextSizeDelta = rendered;
    m_History->IsRenderSize = true;
    m_History->HasGeneratedSize = true;
    if (m_Data.ContentButtonRectTransform)
        m_Data.ContentButtonRectTransform->SetSizeDelta(rendered + glm::vec2(c_ButtonMargin));
}

}  // namespace Oskelt
