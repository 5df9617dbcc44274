#pragma once
// The backlog: a full-screen panel over a blurred picture of the game listing the lines and
// choices played so far, newest at the bottom. The list is virtual: only the rows that overlap the
// 1068-unit window are drawn, from a pool, and every entry is measured once. Choosing an entry
// opens an action menu under it (replay its voice, jump back to it). Opening pauses the story;
// closing resumes it; turning the wheel down while already at the bottom closes the panel.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/SharedData/History.h"
#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
class Transform;
}  // namespace Platform

namespace Oskelt {

class HistoryItemController;
class ScrollViewEx;

class HistoryPanelManager : public ComponentSingleton<HistoryPanelManager> {
public:
    /// The panel's id on the cancel stack.
    static constexpr const char* c_CancelId = "HistoryPanel";
    /// Time of the panel's fades.
    static constexpr float c_FadeTime = 0.5f;

    /// Makes one row under the given parent.
    using ItemTemplate = std::function<HistoryItemController*(Platform::Transform* parent)>;

    /// What the scene gives the panel.
    struct SceneData {
        Platform::Ref<ScrollViewEx> ScrollRect;
        Platform::Ref<Platform::RectTransform> ContentRectTransform;
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        Platform::Ref<Platform::GameObject> Panel;
        Platform::Ref<Platform::RawImage> BackGroundBlurRawImage;
        ItemTemplate HistoryItem;
        Platform::Ref<Platform::Text> TempText;
        Platform::Ref<Platform::Button> ClosePanelButton;
        Platform::Ref<Platform::Button> CollectButton;
        Platform::Ref<Platform::Button> ReplayVoiceButton;
        Platform::Ref<Platform::Button> JumpToButton;
        Platform::Ref<Platform::Text> DateText;
        Platform::Ref<Platform::RectTransform> ButtonMenuRect;
    };

    HistoryPanelManager();
    ~HistoryPanelManager() override;

    /// Hands the panel its parts; call before it wakes.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }

    /// Opens the panel over `historyList` (the engine's live backlog), scrolled to the bottom.
    void ShowPanel(const std::vector<std::shared_ptr<History>>& historyList);
    /// Closes the panel and resumes the story.
    void HidePanel();
    /// Chooses `history`, or un-chooses it when it is the chosen entry.
    void ChooseHistory(const std::shared_ptr<History>& history);
    /// Measures `history`'s text once.
    void CalculateTextSize(History& history);
    /// Measures every entry and sets the content's height.
    void UpdateItemHeights();
    /// Draws the rows that overlap the window.
    void DisplayVisibleItems();
    /// The jump button: closes the panel and restarts the story at the chosen entry.
    void JumpToChosen();
    /// Plays `history`'s voice.
    static void ReplayVoice(const History& history);

    /// Whether the panel is shown.
    bool IsShown() const { return m_Show; }
    /// The chosen entry (null when none).
    const std::shared_ptr<History>& ChosenHistory() const { return m_ChooseHistory; }
    /// The list shown.
    const std::vector<std::shared_ptr<History>>& HistoryList() const { return m_HistoryList; }
    /// Every row made so far (tests).
    std::vector<HistoryItemController*> Rows() const;
    /// The blurred capture held (null when none).
    const std::shared_ptr<Platform::RenderTexture>& BlurTexture() const { return m_BlurRT; }
    /// The parts (tests and layout checks).
    const SceneData& Parts() const { return m_Data; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnScrollInput();
    void OnScrollChanged(float normalizedY);
    float ScrollPosition() const;
    void ReleaseBlur();

    SceneData m_Data;
    std::unique_ptr<Ostrel<HistoryItemController>> m_ItemPool;
    std::vector<std::shared_ptr<History>> m_HistoryList;
    std::shared_ptr<History> m_ChooseHistory;
    std::shared_ptr<Platform::RenderTexture> m_BlurRT;
    bool m_Show = false;
    // The vertical position last reported, so a wheel turn knows where the list stood before it.
    float m_LastNormalizedY = 0;
    std::optional<Platform::RoutineId> m_CaptureRoutine;
};

}  // namespace Oskelt
