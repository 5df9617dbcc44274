#include "game/UI/Scene/GameplayScene/GameplayManager.h"

#include <ctime>
#include <exception>
#include <stdexcept>

#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/Settings/GameplaySettings.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/UI/Scene/GameplayScene/EpisodeCoverManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/IGameplayScreens.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/UI/Scene/GameplayScene/SundrelManager.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/Extension.h"
#include "game/Utils/LocalTime.h"
#include "game/Utils/ScreenCaptureHelper.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Architecture/__Abstractions__/IEpisodeCoverManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"
#include "game/VNCore/VNCore.h"
#include "platform/App/AppFolders.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Routine.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Json/Json.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/EventData.h"
#include "platform/UI/EventTrigger.h"
#include "platform/UI/Image.h"
#include "platform/UI/Screen.h"
#include "platform/UI/Text.h"

namespace Oskelt {

namespace {

constexpr float c_ScreenshotRatio = 1.7777778f;
constexpr int c_ScreenshotMaxHeight = 1440;
constexpr const char* c_ScreenshotFolder = "Oskelt截图";
constexpr const char* c_TitleScene = "TitleScene";

Platform::FrameClock* Clock() { return Platform::Runtime::Exists() ? &Platform::Runtime::Current().Clock() : nullptr; }

void SetTimeScale(float scale)
{
    if (Platform::FrameClock* clock = Clock())
        clock->SetTimeScale(scale);
}

bool KeyDown(Platform::KeyCode code) { return Platform::Input::Exists() && Platform::Input::Current().GetKeyDown(code); }

bool KeyHeld(Platform::KeyCode code) { return Platform::Input::Exists() && Platform::Input::Current().GetKey(code); }

// The capture must wait for the end of the frame: only then does the screen hold the finished frame.
Platform::Routine CaptureScreenshot(Platform::Ref<GameplayManager> host)
{
    co_await Platform::EndOfFrame();
    if (!host)
        co_return;
    const glm::ivec2 size = Platform::Screen::Size();
    std::shared_ptr<Platform::RenderTexture> rt;
    std::shared_ptr<Platform::Texture2D> crop;
    PopupWindowData message;
    message.OneButtonText = "好的";
    message.CanCloseWithCancel = true;
    try {
        rt = Platform::RenderTexture::GetTemporary(size.x, size.y);
        ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(rt);
        crop = ScreenCaptureHelper::CropToTexture2D(rt, c_ScreenshotRatio, c_ScreenshotMaxHeight);
        Platform::RenderTexture::ReleaseTemporary(rt);
        rt.reset();
        const std::vector<std::uint8_t> png = crop->EncodeToPNG();
        crop.reset();
        const std::filesystem::path file = GameplayManager::SaveScreenshot(png, std::chrono::system_clock::now());
        message.Content = "截图已保存至" + file.string();
    } catch (const std::exception& error) {
        // Whatever failed, the textures go back and the player hears why.
        Platform::RenderTexture::ReleaseTemporary(rt);
        crop.reset();
        Platform::Log::Error(std::string("截图保存失败：") + error.what());
        message.Content = std::string("截图保存失败：") + error.what();
    }
    if (host && GameplayManager::Screens)
        GameplayManager::Screens->ShowPopupWindow(std::move(message));
}

}  // namespace

const std::array<const char*, GameplayManager::ToolbarButtonCount> GameplayManager::c_HoverTexts = {
    "快进播放游戏剧情文本。", "自动播放游戏剧情文本。", "快速保存存档。",   "快速读取存档。",   "跳转到上一个选项。",
    "跳转到下一个选项。",     "查看历史记录。",         "打开存档管理页面。", "打开帮助页面。",   "打开对话收藏页面。",
    "打开成就页面。",         "看看流程图。",           "截图并保存到桌面。", "打开设置页面。",   "返回主菜单。",
};

const Platform::Color GameplayManager::c_ActiveTint{0x60 / 255.0f, 0x22 / 255.0f, 0xFF / 255.0f, 1.0f};

std::shared_ptr<ScriptModel> GameplayManager::StartFromScript;
std::optional<Archive> GameplayManager::StartFromArchive;
std::shared_ptr<IGameplayScreens> GameplayManager::Screens;
std::filesystem::path GameplayManager::DesktopFolder;

GameplayManager::GameplayManager() = default;

GameplayManager::~GameplayManager() = default;

void GameplayManager::OnAwake()
{
    m_Core = std::make_unique<VNCore>();
    VNCore& core = *m_Core;
    core.Register<IGameplayManager>(static_cast<IGameplayManager*>(this));
    if (ChoiceUIManager* choices = ChoiceUIManager::Instance())
        core.Register<IChoiceUIManager>(static_cast<IChoiceUIManager*>(choices));
    if (SundrelManager* sundrel = SundrelManager::Instance())
        core.Register<ISundrelManager>(static_cast<ISundrelManager*>(sundrel));
    if (PhoneManager* phone = PhoneManager::Instance())
        core.Register<IPhoneManager>(static_cast<IPhoneManager*>(phone));
    if (PhoneChatController* chat = PhoneChatController::Instance())
        core.Register<IPhoneChatController>(static_cast<IPhoneChatController*>(chat));
    if (ExerciseManager* exercise = ExerciseManager::Instance())
        core.Register<IExerciseManager>(static_cast<IExerciseManager*>(exercise));
    SetDialogBox(false);
    if (EpisodeCoverManager* cover = m_Data.EpisodeCover.Get())
        core.Register<IEpisodeCoverManager>(static_cast<IEpisodeCoverManager*>(cover));
    core.MainOutput = m_Data.MainOutput;
    core.SundrelOutput = m_Data.SundrelOutput;

    const Platform::Ref<GameplayManager> self(this);
    core.SetIdleStateAction.Subscribe([self](bool idle) {
        if (self)
            self->SetButtonState(idle);
    });

    if (Platform::EventTrigger* trigger = m_Data.EventTrigger.Get()) {
        trigger->AddEntry(Platform::EventTriggerType::PointerDown, [self](Platform::PointerEventData& data) {
            if (self)
                self->OnPointerDown(data);
        });
        trigger->AddEntry(Platform::EventTriggerType::Scroll, [self](Platform::PointerEventData& data) {
            if (self)
                self->OnScroll(data);
        });
    }

    for (int i = 0; i < ToolbarButtonCount; ++i) {
        ButtonEx* button = m_Data.Buttons[static_cast<std::size_t>(i)].Get();
        if (button == nullptr)
            continue;
        const std::string hover = c_HoverTexts[static_cast<std::size_t>(i)];
        button->onPointerEnter.Subscribe([self, hover] {
            if (!self)
                return;
            if (self->m_Data.ButtonEffectText)
                self->m_Data.ButtonEffectText->SetText(hover);
            if (self->m_Data.ButtonEffectImage)
                self->m_Data.ButtonEffectImage->SetEnabled(true);
        });
        button->onPointerExit.Subscribe([self] {
            if (!self)
                return;
            if (self->m_Data.ButtonEffectText)
                self->m_Data.ButtonEffectText->SetText("");
            if (self->m_Data.ButtonEffectImage)
                self->m_Data.ButtonEffectImage->SetEnabled(false);
        });
        const auto which = static_cast<ToolbarButton>(i);
        button->OnClick.Subscribe([self, which] {
            if (self)
                self->OnToolbarClick(which);
        });
    }

    CancelStack::Register(
        [self] {
            if (self)
                self->OnBack();
        },
        c_CancelId, false);

    if (Platform::Application::Exists()) {
        Platform::Application& application = Platform::Application::Current();
        m_PausedHandler = application.Paused.Subscribe([self](bool paused) {
            if (self)
                self->OnApplicationPause(paused);
        });
        m_QuittingHandler = application.Quitting.Subscribe([self] {
            if (self)
                self->OnApplicationQuit();
        });
    }
}

void GameplayManager::Start()
{
    if (StartFromScript) {
        std::shared_ptr<ScriptModel> script = std::move(StartFromScript);
        StartFromScript.reset();
        m_Core->SetScript(std::move(script));
    } else if (StartFromArchive) {
        Archive archive = std::move(*StartFromArchive);
        StartFromArchive.reset();
        m_Core->LoadFromArchive(&archive);
    } else {
        throw std::runtime_error("No script or archive to start from.");
    }
}

void GameplayManager::Update()
{
    ReadKeyboard();
    m_Core->OnUpdate();
    StepSkip();
    TintToolbar();
    m_Core->Get<StateModel>().IsClick = false;
}

void GameplayManager::ReadKeyboard()
{
    const GameplaySettings& settings = GameplaySettings::Instance();
    if ((settings.AllowSpaceInput.Value() && KeyDown(Platform::KeyCode::Space)) ||
        (settings.AllowEnterInput.Value() && KeyDown(Platform::KeyCode::Return)) ||
        (settings.AllowKeypadEnterInput.Value() && KeyDown(Platform::KeyCode::KeypadEnter)))
        m_Core->Get<StateModel>().IsClick = m_CanInput;
}

void GameplayManager::StepSkip()
{
    if (!KeyHeld(Platform::KeyCode::LeftControl)) {
        m_SkipByControl = false;
        m_IsControlSkipLocked = false;
    } else if (!m_IsControlSkipLocked) {
        m_SkipByControl = true;
    }
    StateModel& state = m_Core->Get<StateModel>();
    const float skipSpeed = GameplaySettings::Instance().SkipSpeed.Value();
    if (m_SkipByButton) {
        state.IsSkip = true;
        SetTimeScale(skipSpeed);
    } else {
        state.IsSkip = m_SkipByControl;
        SetTimeScale(m_SkipByControl ? skipSpeed : 1.0f);
    }
}

void GameplayManager::TintToolbar()
{
    const StateModel& state = m_Core->Get<StateModel>();
    const Platform::Color white{1, 1, 1, 1};
    // Written every frame; a tint already shown is left alone.
    const auto tint = [](ButtonEx* button, Platform::Color color) {
        if (button != nullptr && !(button->Colors.NormalColor == color && button->Colors.HighlightedColor == color))
            Extension::SetColor(*button, color);
    };
    tint(m_Data.Buttons[AutoplayButton].Get(), state.IsAutoplay ? c_ActiveTint : white);
    tint(m_Data.Buttons[SkipButton].Get(), state.IsSkip ? c_ActiveTint : white);
}

void GameplayManager::OnPointerDown(Platform::PointerEventData& eventData)
{
    if (eventData.Button == Platform::PointerButton::Left)
        m_Core->Get<StateModel>().IsClick = m_CanInput;
}

void GameplayManager::OnScroll(Platform::PointerEventData& eventData)
{
    const float delta = eventData.ScrollDelta.y;
    if (delta > 0) {
        ButtonEx* backlog = m_Data.Buttons[BacklogButton].Get();
        if (backlog != nullptr && backlog->Interactable())
            OpenBacklog();
    } else if (delta < 0) {
        m_Core->Get<StateModel>().IsClick = m_CanInput;
    }
}

void GameplayManager::OnToolbarClick(ToolbarButton button)
{
    StateModel& state = m_Core->Get<StateModel>();
    switch (button) {
    case SkipButton:
        m_SkipByButton = !m_SkipByButton;
        break;
    case AutoplayButton:
        state.IsAutoplay = !state.IsAutoplay;
        break;
    case QuickSaveButton:
        QuickSave();
        break;
    case QuickLoadButton:
        QuickLoad();
        break;
    case BacklogButton:
        OpenBacklog();
        break;
    case ArchiveMenuButton:
        OpenMenu(GameplayMenuPage::Archive);
        break;
    case HelpMenuButton:
        OpenMenu(GameplayMenuPage::Help);
        break;
    case ScreenShotButton:
        ScreenShot();
        break;
    case SettingsButton:
        OpenMenu(GameplayMenuPage::Settings);
        break;
    case RoadMapButton:
        if (state.IsPaused)
            ResumeGame();
        else
            PauseGame();
        break;
    case ExitButton:
        BackToTitlePrompt();
        break;
    default:
        break;  // the choice jumps, the voice collection and the rewards do nothing yet
    }
}

void GameplayManager::OpenBacklog()
{
    if (HistoryPanelManager* panel = HistoryPanelManager::Instance())
        panel->ShowPanel(m_Core->Get<HistoryModel>().HistoryList);
    else if (Screens)
        Screens->ShowHistoryPanel(m_Core->Get<HistoryModel>().HistoryList);
    else
        Platform::Log::Warning("The backlog panel is not part of this scene");
}

void GameplayManager::OpenMenu(GameplayMenuPage page)
{
    if (Screens)
        Screens->OpenMenu(page);
    else
        Platform::Log::Warning("The menu is not part of this scene");
}

void GameplayManager::ShowPopup(PopupWindowData data)
{
    if (Screens)
        Screens->ShowPopupWindow(std::move(data));
    else
        Platform::Log::Warning("No message box to show: " + data.Content.ValueOrEmpty());
}

void GameplayManager::PauseGame()
{
    SetTimeScale(0);
    m_Core->Get<StateModel>().IsPaused = true;
}

void GameplayManager::ResumeGame()
{
    SetTimeScale(1);
    m_Core->Get<StateModel>().IsPaused = false;
}

void GameplayManager::InterruptSkip()
{
    if (!m_Core->Get<StateModel>().IsSkip)
        return;
    m_SkipByButton = false;
    if (m_SkipByControl) {
        m_SkipByControl = false;
        m_IsControlSkipLocked = true;
    }
}

void GameplayManager::SetDialogBox(bool isSundrel)
{
    DialogBoxController* active = (isSundrel ? m_Data.SundrelDialogBox : m_Data.DialogBox).Get();
    DialogBoxController* other = (isSundrel ? m_Data.DialogBox : m_Data.SundrelDialogBox).Get();
    if (other != nullptr)
        other->ClearAll();
    if (active != nullptr)
        m_Core->Register<IDialogBoxController>(static_cast<IDialogBoxController*>(active));
    SubscribeClickMarker(active);
}

void GameplayManager::SubscribeClickMarker(DialogBoxController* box)
{
    UnsubscribeClickMarker();
    if (box == nullptr)
        return;
    const Platform::Ref<DialogBoxController> weak(box);
    m_ClickMarkerHandler = m_Core->SetIdleStateAction.Subscribe([weak](bool idle) {
        if (weak)
            weak->SetClickToContinueImage(idle);
    });
}

void GameplayManager::UnsubscribeClickMarker()
{
    if (m_ClickMarkerHandler)
        m_Core->SetIdleStateAction.Unsubscribe(*m_ClickMarkerHandler);
    m_ClickMarkerHandler.reset();
}

Archive GameplayManager::GetArchive() { return m_Core->GetArchive(); }

void GameplayManager::LoadFromArchive(const Archive& archive) { m_Core->LoadFromArchive(&archive); }

void GameplayManager::LoadFromHistory(const std::shared_ptr<History>& history) { m_Core->LoadFromHistory(history); }

void GameplayManager::SetButtonState(bool state)
{
    for (ToolbarButton button : {BacklogButton, ArchiveMenuButton, HelpMenuButton, ScreenShotButton, SettingsButton, ExitButton})
        if (ButtonEx* control = m_Data.Buttons[button].Get())
            control->SetInteractable(state);
}

void GameplayManager::QuickSave() { TestArchive = m_Core->GetArchive(); }

void GameplayManager::QuickLoad()
{
    if (TestArchive)
        m_Core->LoadFromArchive(&*TestArchive);
}

void GameplayManager::ScreenShot() { StartRoutine(CaptureScreenshot(Platform::Ref<GameplayManager>(this))); }

std::filesystem::path GameplayManager::ScreenshotPath(std::chrono::system_clock::time_point when)
{
    const std::string stamp = FormatLocalTime(std::chrono::system_clock::to_time_t(when), "%Y%m%d%H%M%S");
    const std::filesystem::path desktop = DesktopFolder.empty() ? Platform::AppFolders::DesktopPath() : DesktopFolder;
    return desktop / c_ScreenshotFolder / ("Oskelt-" + stamp + ".png");
}

std::filesystem::path GameplayManager::SaveScreenshot(const std::vector<std::uint8_t>& png,
                                                      std::chrono::system_clock::time_point when)
{
    const std::filesystem::path file = ScreenshotPath(when);
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    return file;
}

void GameplayManager::OnBack()
{
    if (GameplaySettings::Instance().EscBehaviour.Value() ==
        static_cast<int>(GameplaySettings::EscBehaviourType::BackToTitle)) {
        BackToTitlePrompt();
        return;
    }
    HasShow = !HasShow;
    m_CanInput = HasShow;
    for (const auto& object : m_Data.DialogBoxObjects)
        if (object)
            object->SetActive(HasShow);
}

void GameplayManager::BackToTitlePrompt()
{
    PauseGame();
    const Platform::Ref<GameplayManager> self(this);
    const auto resume = [self] {
        if (self)
            self->ResumeGame();
    };
    PopupWindowData data;
    data.Content = "确定要返回标题界面吗？\n未保存的进度将会丢失。";
    data.IsTwoButton = true;
    data.LeftButtonText = "确定";
    data.LeftButtonCallback = [] {
        Platform::Runtime::Current().Scenes().LoadScene(c_TitleScene);
        SetTimeScale(1);
    };
    data.RightButtonText = "取消";
    data.RightButtonCallback = resume;
    data.CanCloseWithCancel = true;
    data.OnCancelAction = resume;
    ShowPopup(std::move(data));
}

void GameplayManager::WritePlayingSave()
{
    // Before the story has started there is no position to keep.
    if (m_Core->TryGet<ScriptModel>() == nullptr)
        return;
    DataManager::SaveString(c_PlayingFileName, Platform::ToJson(m_Core->GetArchive()));
}

void GameplayManager::OnApplicationPause(bool paused)
{
    if (paused)
        WritePlayingSave();
    else
        DataManager::DeleteString(c_PlayingFileName);
}

void GameplayManager::OnApplicationQuit() { WritePlayingSave(); }

void GameplayManager::OnDestroy()
{
    Platform::Log::Info("离开场景了");
    if (Platform::Application::Exists()) {
        Platform::Application& application = Platform::Application::Current();
        if (m_PausedHandler)
            application.Paused.Unsubscribe(*m_PausedHandler);
        if (m_QuittingHandler)
            application.Quitting.Unsubscribe(*m_QuittingHandler);
    }
    CancelStack::Unregister(c_CancelId);
    if (m_Core)
        m_Core->Dispose();
    VoiceManager::InterruptVoice();
    VoiceManager::FreeCache();
    ResourcesManager::ClearCache();
}

}  // namespace Oskelt
