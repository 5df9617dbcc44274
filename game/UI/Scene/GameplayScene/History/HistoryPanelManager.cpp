/*
 * Drives the backlog panel from ShowPanel to HidePanel, which bracket one pause and one resume of
 * the story and one entry on the cancel stack. Layout runs in a fixed order: UpdateItemHeights
 * sizes the content, then DisplayVisibleItems reads the scroll position and places pooled rows, on
 * opening, on scrolling and when the choice changes. The chosen entry feeds the heights, the row
 * offsets, the action menu and the jump. Callbacks hold a Ref to the panel and test it before use,
 * since they may fire after it is gone.
 */
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"

#include <chrono>
#include <ctime>

#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/UI/Scene/GameplayScene/BlurredScreenCapture.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/History/HistoryItemController.h"
#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/Utils/LocalTime.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Input/Input.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

// Tolerance on the normalized position, where 0 is the bottom. A 3068-unit list in the 1068-unit
// window scrolls over 2000 units, so anything within 2 units of the end counts as the bottom.
constexpr float c_AtBottom = 0.001f;

}  // namespace

HistoryPanelManager::HistoryPanelManager() = default;

// Defined here, where HistoryItemController is a complete type, because the header only
// forward-declares it and m_ItemPool is destroyed here.
HistoryPanelManager::~HistoryPanelManager() = default;

void HistoryPanelManager::OnAwake()
{
    // Without a row template there is no pool, and DisplayVisibleItems then stops after updating
    // the menu.
    if (m_Data.HistoryItem)
        m_ItemPool = std::make_unique<Ostrel<HistoryItemController>>(m_Data.HistoryItem, m_Data.ContentRectTransform.Get());
    const Platform::Ref<HistoryPanelManager> self(this);
    if (ScrollViewEx* scroll = m_Data.ScrollRect.Get()) {
        scroll->OnValueChanged.Subscribe([self](glm::vec2 position) {
            if (self)
                self->OnScrollChanged(position.y);
        });
        scroll->OnInput.Subscribe([self] {
            if (self)
                self->OnScrollInput();
        });
    }
    // Skips buttons the scene did not supply.
    const auto wire = [](const Platform::Ref<Platform::Button>& button, std::function<void()> action) {
        if (button)
            button->OnClick.Subscribe(std::move(action));
    };
    wire(m_Data.ClosePanelButton, [self] {
        if (self)
            self->HidePanel();
    });
    wire(m_Data.CollectButton, [] { Platform::Log::Info("Collect button clicked"); });
    wire(m_Data.ReplayVoiceButton, [self] {
        if (self && self->m_ChooseHistory)
            ReplayVoice(*self->m_ChooseHistory);
    });
    wire(m_Data.JumpToButton, [self] {
        if (self)
            self->JumpToChosen();
    });
}

void HistoryPanelManager::OnDestroy()
{
    ReleaseBlur();
    // HidePanel has already unregistered a closed panel, so only an open one still has its entry.
    if (m_Show)
        CancelStack::Unregister(c_CancelId);
}

void HistoryPanelManager::ReleaseBlur() { BlurredScreenCapture::Release(m_BlurRT, m_Data.BackGroundBlurRawImage.Get()); }

void HistoryPanelManager::ShowPanel(const std::vector<std::shared_ptr<History>>& historyList)
{
    // A second call while open must not pause the story again, as HidePanel resumes it only once.
    if (m_Show)
        return;
    m_Show = true;
    m_ChooseHistory = nullptr;
    // Copies the list but shares its entries: lines added to the caller's list later do not appear
    // until the panel is opened again.
    m_HistoryList = historyList;

    // A close fade still running would otherwise hide the panel and keep its old capture: the
    // panel would stand open over a game that can never be resumed.
    if (m_Data.CanvasGroup)
        Platform::Tweens::KillTarget(*m_Data.CanvasGroup);
    if (m_CaptureRoutine)
        StopRoutine(*m_CaptureRoutine);
    ReleaseBlur();

    // Heights come first, because the bottom position is derived from the content's height: 3000
    // units of content give 3000 - 1068 = 1932. A list shorter than the window stays at 0.
    UpdateItemHeights();
    if (m_Data.ContentRectTransform)
        m_Data.ContentRectTransform->SetAnchoredPosition({0, std::max(0.0f, m_Data.ContentRectTransform->SizeDelta().y -
                                                                                  HistoryLayout::VIEW_HEIGHT)});
    if (m_Data.ScrollRect)
        m_Data.ScrollRect->StopMovement();
    // Matches the bottom position just set, so a downward wheel turn right after opening closes
    // the panel even if no scroll change was reported.
    m_LastNormalizedY = 0;
    DisplayVisibleItems();
    if (m_Data.DateText)
        m_Data.DateText->SetText(LocalDateToday());

    if (m_Data.Panel)
        m_Data.Panel->SetActive(true);
    if (m_Data.CanvasGroup)
        Platform::UiTweens::Fade(*m_Data.CanvasGroup, 1, c_FadeTime);
    // The routine's id is kept so that the next opening can stop a capture still waiting.
    m_CaptureRoutine = StartRoutine(BlurredScreenCapture::CaptureAtEndOfFrame(Platform::Ref<Platform::Component>(this), m_BlurRT,
                                                                              m_Data.BackGroundBlurRawImage));

    const Platform::Ref<HistoryPanelManager> self(this);
    CancelStack::Register(
        [self] {
            if (self)
                self->HidePanel();
        },
        c_CancelId, true);
    if (GameplayManager* host = GameplayManager::Instance())
        host->PauseGame();
}

void HistoryPanelManager::HidePanel()
{
    if (!m_Show)
        return;
    // Cleared before anything else, so a repeated close during the fade returns early and does not
    // resume the story twice.
    m_Show = false;
    CancelStack::Unregister(c_CancelId);
    const Platform::Ref<HistoryPanelManager> self(this);
    // The capture is released only once the fade has ended, so the backdrop keeps its picture
    // while the panel is still visible.
    PanelWidgets::FadeOutThenHide(m_Data.CanvasGroup.Get(), m_Data.Panel.Get(), c_FadeTime, [self] {
        if (self)
            self->ReleaseBlur();
    });
    if (GameplayManager* host = GameplayManager::Instance())
        host->ResumeGame();
}

void HistoryPanelManager::CalculateTextSize(History& history)
{
    // The size is cached in the entry itself and so survives closing and reopening. Code that
    // changes Content afterwards must clear HasGeneratedSize, or the old size stays in use.
    if (history.HasGeneratedSize)
        return;
    glm::vec2 size{0, 0};
    if (m_Data.TempText)
        size = m_Data.TempText->GetPreferredValues(history.Content.ValueOrEmpty(), HistoryLayout::MAX_WIDTH);
    history.TextSizeDelta = {std::min(size.x, HistoryLayout::MAX_WIDTH), size.y};
    history.HasGeneratedSize = true;
}

void HistoryPanelManager::UpdateItemHeights()
{
    for (const std::shared_ptr<History>& entry : m_HistoryList)
        if (entry)
            CalculateTextSize(*entry);
    // The chosen entry is passed along because its row is taller, so the content's height changes
    // with the choice. The width is left as it was.
    if (Platform::RectTransform* content = m_Data.ContentRectTransform.Get())
        content->SetSizeDelta({content->SizeDelta().x, HistoryLayout::ContentHeight(m_HistoryList, m_ChooseHistory.get())});
}

float HistoryPanelManager::ScrollPosition() const
{
    // 0 is the top of the list, and the value grows as the list scrolls down.
    return m_Data.ContentRectTransform ? m_Data.ContentRectTransform->AnchoredPosition().y : 0;
}

void HistoryPanelManager::DisplayVisibleItems()
{
    Platform::RectTransform* menu = m_Data.ButtonMenuRect.Get();
    // Hides the menu only when nothing is chosen. If the chosen row merely scrolls out of the
    // window, the menu stays active at its last position.
    if (!m_ChooseHistory && menu != nullptr)
        menu->GetGameObject().SetActive(false);
    if (!m_ItemPool)
        return;
    for (const HistoryLayout::VisibleRow& row : HistoryLayout::VisibleRows(m_HistoryList, m_ChooseHistory.get(), ScrollPosition())) {
        const std::shared_ptr<History>& entry = m_HistoryList[static_cast<std::size_t>(row.Index)];
        const bool chosen = entry == m_ChooseHistory;
        HistoryItemController* item = m_ItemPool->GetObject();
        if (Platform::RectTransform* rect = item->RectTransform())
            rect->SetAnchoredPosition({0, row.Top});
        // Pooled rows are reused for other entries, so the extra height is passed every time, with
        // 0 for a row that is not chosen.
        item->SetData(entry, chosen ? HistoryLayout::c_ChosenExtra : 0);
        if (chosen && menu != nullptr) {
            menu->GetGameObject().SetActive(true);
            menu->SetAnchoredPosition(HistoryLayout::MenuPosition(*entry, row.Top));
        }
    }
    m_ItemPool->OnUpdate();
}

void HistoryPanelManager::OnScrollChanged(float normalizedY)
{
    m_LastNormalizedY = normalizedY;
    UpdateItemHeights();
    DisplayVisibleItems();
}

void HistoryPanelManager::OnScrollInput()
{
    // Closes on a downward turn of the wheel made while the list already stood at its bottom; a
    // turn that only reaches the bottom, or a drag, does not.
    if (!m_Show || !Platform::Input::Exists() || Platform::Input::Current().MouseScrollDelta().y >= 0)
        return;
    // A list no taller than the window has nowhere to scroll, so its normalized position is not
    // consulted and any downward turn closes the panel.
    const bool fits = m_Data.ContentRectTransform &&
                      m_Data.ContentRectTransform->SizeDelta().y <= HistoryLayout::VIEW_HEIGHT;
    if (fits || m_LastNormalizedY <= c_AtBottom)
        HidePanel();
}

void HistoryPanelManager::ChooseHistory(const std::shared_ptr<History>& history)
{
    if (!history)
        return;
    // Choosing the same entry again closes its menu. Entries are compared by pointer, so two lines
    // with equal text remain distinct.
    if (history == m_ChooseHistory) {
        m_ChooseHistory = nullptr;
    } else {
        m_ChooseHistory = history;
        // Loads the voice only to learn whether there is one; the replay button is hidden when the
        // result is null.
        const bool voice = VoiceManager::LoadVoice(history->VoiceKey, history->ScriptName.ValueOrEmpty(), history->TargetIndex,
                                                   history->Content.ValueOrEmpty()) != nullptr;
        if (m_Data.ReplayVoiceButton)
            m_Data.ReplayVoiceButton->GetGameObject().SetActive(voice);
    }
    UpdateItemHeights();
    DisplayVisibleItems();
}

void HistoryPanelManager::JumpToChosen()
{
    // Holds its own reference, so the entry stays alive through HidePanel and the load whatever
    // happens to m_ChooseHistory.
    const std::shared_ptr<History> chosen = m_ChooseHistory;
    if (!chosen)
        return;
    // Closing comes first, so the panel's pause is lifted before the host loads the chosen entry.
    HidePanel();
    if (GameplayManager* host = GameplayManager::Instance())
        host->LoadFromHistory(chosen);
}

void HistoryPanelManager::ReplayVoice(const History& history)
{
    // Uses the same four values as the LoadVoice check in ChooseHistory, so the button and the
    // playback refer to the same voice.
    VoiceManager::PlayVoice(history.VoiceKey, history.ScriptName.ValueOrEmpty(), history.TargetIndex,
                            history.Content.ValueOrEmpty());
}

std::vector<HistoryItemController*> HistoryPanelManager::Rows() const
{
    return m_ItemPool ? m_ItemPool->Items() : std::vector<HistoryItemController*>{};
}

}  // namespace Oskelt
