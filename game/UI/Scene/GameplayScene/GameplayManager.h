#pragma once
// The gameplay scene's host of the visual-novel engine. When the scene wakes it creates the engine,
// hands it the scene's views and output parents and wires the toolbar, the pointer, the keyboard
// and the back handler; on its first frame it starts the story from the start request left in its
// static fields. Every frame, in this order: keyboard, engine, skip state and global time scale,
// toolbar tint, click flag cleared. It also offers quick save and load, screenshots, the automatic
// save "Playing.json" (written when the application is paused or quits, deleted when it resumes),
// the pause used by menus and panels, and the switch between the normal and the overlay box.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/UI/Common/PopupWindowData.h"
#include "game/UI/Scene/GameplayScene/IGameplayScreens.h"
#include "platform/Core/Color.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class EventTrigger;
class GameObject;
class Image;
class Text;
class Transform;
struct PointerEventData;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class DialogBoxController;
class EpisodeCoverManager;
class ScriptModel;
class VNCore;
struct History;

class GameplayManager : public ComponentSingleton<GameplayManager>, public IGameplayManager {
public:
    /// The fifteen toolbar buttons, in toolbar order.
    enum ToolbarButton {
        SkipButton,
        AutoplayButton,
        QuickSaveButton,
        QuickLoadButton,
        LastChoiceButton,
        NextChoiceButton,
        BacklogButton,
        ArchiveMenuButton,
        HelpMenuButton,
        VoiceMenuButton,
        RewardMenuButton,
        RoadMapButton,
        ScreenShotButton,
        SettingsButton,
        ExitButton,
        ToolbarButtonCount
    };
    /// The hover text of each toolbar button.
    static const std::array<const char*, ToolbarButtonCount> c_HoverTexts;
    /// The tint of the skip and auto-play buttons while they are on ("#6022FF").
    static const Platform::Color c_ActiveTint;
    /// The automatic save in the data folder.
    static constexpr const char* c_PlayingFileName = "Playing.json";
    /// The back handler's id on the cancel stack.
    static constexpr const char* c_CancelId = "GameplayScene";

    /// What the scene gives the host; every part is read when the host wakes.
    struct SceneData {
        Platform::Ref<Platform::EventTrigger> EventTrigger;
        Platform::Ref<EpisodeCoverManager> EpisodeCover;
        Platform::Ref<Platform::Transform> MainOutput;
        Platform::Ref<Platform::Transform> SundrelOutput;
        Platform::Ref<DialogBoxController> DialogBox;
        Platform::Ref<DialogBoxController> SundrelDialogBox;
        std::array<Platform::Ref<ButtonEx>, ToolbarButtonCount> Buttons;
        Platform::Ref<Platform::Text> ButtonEffectText;
        Platform::Ref<Platform::Image> ButtonEffectImage;
        std::vector<Platform::Ref<Platform::GameObject>> DialogBoxObjects;
    };

    /// Start request: a new story; cleared when used. Wins over StartFromArchive.
    static std::shared_ptr<ScriptModel> StartFromScript;
    /// Start request: a saved game; cleared when used.
    static std::optional<Archive> StartFromArchive;
    /// The screens the toolbar opens (menu, message boxes; the backlog when the scene has no backlog
    /// panel of its own); none: requests are logged.
    static std::shared_ptr<IGameplayScreens> Screens;
    /// The desktop folder screenshots go under (empty: the user's XDG desktop folder).
    static std::filesystem::path DesktopFolder;

    GameplayManager();
    ~GameplayManager() override;

    /// Hands the host the scene's parts; call before the host wakes.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }

    /// Whether the dialog-box objects are shown (the back handler toggles it).
    bool HasShow = true;
    /// The quick-save position, in memory only; none until the first quick save.
    std::optional<Archive> TestArchive;

    /// Global time scale 0 and the story paused.
    void PauseGame();
    /// Global time scale 1 and the story resumed.
    void ResumeGame();
    void InterruptSkip() override;
    void SetDialogBox(bool isSundrel) override;
    /// The engine's current position.
    Archive GetArchive();
    /// Loads a saved position into the running engine.
    void LoadFromArchive(const Archive& archive);
    /// Jumps back to a backlog entry.
    void LoadFromHistory(const std::shared_ptr<History>& history);
    /// Makes the six idle-only toolbar buttons usable exactly when `state`.
    void SetButtonState(bool state);

    /// Quick save: remembers the current position.
    void QuickSave();
    /// Quick load: goes back to the quick-save position; nothing without one.
    void QuickLoad();
    /// Captures the screen at the end of this frame and saves a 16:9 crop to the desktop folder.
    void ScreenShot();
    /// Writes `png` as the screenshot of local time `when`, creating its folder; returns the file
    /// written. Throws std::runtime_error (or a file-system error) when it cannot be written.
    static std::filesystem::path SaveScreenshot(const std::vector<std::uint8_t>& png,
                                                std::chrono::system_clock::time_point when);
    /// The screenshot file for local time `when`: <desktop>/Oskelt截图/Oskelt-yyyyMMddHHmmss.png.
    static std::filesystem::path ScreenshotPath(std::chrono::system_clock::time_point when);
    /// The back input: hides or shows the dialog box, or asks whether to return to the title.
    void OnBack();
    /// The application paused (true) or resumed (false): writes or deletes "Playing.json".
    void OnApplicationPause(bool paused);
    /// The application quits: writes "Playing.json".
    void OnApplicationQuit();

    /// The engine of this scene.
    VNCore& Core() { return *m_Core; }
    /// A toolbar button (null when the scene has none).
    ButtonEx* Toolbar(ToolbarButton button) const { return m_Data.Buttons[button].Get(); }
    /// Skip switched on with the toolbar button.
    bool IsSkipByButton() const { return m_SkipByButton; }
    /// Whether clicks are taken (false while the dialog box is hidden).
    bool CanInput() const { return m_CanInput; }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPointerDown(Platform::PointerEventData& eventData);
    void OnScroll(Platform::PointerEventData& eventData);
    void OnToolbarClick(ToolbarButton button);
    void OpenBacklog();
    void OpenMenu(GameplayMenuPage page);
    void BackToTitlePrompt();
    void ShowPopup(PopupWindowData data);
    void ReadKeyboard();
    void StepSkip();
    void TintToolbar();
    void WritePlayingSave();
    void SubscribeClickMarker(DialogBoxController* box);
    void UnsubscribeClickMarker();

    SceneData m_Data;
    std::unique_ptr<VNCore> m_Core;
    bool m_CanInput = true;
    bool m_SkipByButton = false;
    bool m_SkipByControl = false;
    bool m_IsControlSkipLocked = false;
    std::optional<Platform::Event<bool>::Id> m_ClickMarkerHandler;
    std::optional<Platform::Event<bool>::Id> m_PausedHandler;
    std::optional<Platform::Event<>::Id> m_QuittingHandler;
};

}  // namespace Oskelt
