/*
 * Runs the title screen: its six entries, its link buttons and a rotating picture banner. OnAwake
 * wires everything once, giving each entry its texts, pointer handlers, click action and slide
 * animations, and building one dot per banner picture. From then on clicks and pointer events
 * drive the entries, while Update advances the banner by the clock. The banner cross-fades two
 * stacked images that swap roles at each switch, and _bannerIndex ties together the picture, the
 * dots and the click action.
 */
#include "game/UI/Scene/TitleScene/TitleManager.h"

#include <algorithm>
#include <cctype>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/Static/ScriptManager.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/LoadAnimationManager.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Scene/TitleScene/TitleButton.h"
#include "game/Utils/ButtonEx.h"
#include "platform/App/AppFolders.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

struct EntryText {
    const char* Title;
    const char* Description;
};

// Paired with Entries() by index in OnAwake, so both lists must keep the same order and length.
constexpr EntryText c_Entries[] = {
    {"开始游戏", "开始新的故事。"},
    {"档案管理", "读取在游戏进程中保存的档案。"},
    {"特别鉴赏", "查看在游戏过程中解锁的特别内容。"},
    {"系统设置", "修改游戏内的设置。"},
    {"感谢名单", "关于参与游戏制作的大家。"},
    {"退出游戏", "结束游戏进程。"},
};

float Now()
{
    return Platform::Runtime::Current().Clock().Time();
}

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which the bytes of non-ASCII text
// can give.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetVisible(Platform::Graphic* graphic, bool visible)
{
    if (graphic)
        graphic->GetGameObject().SetActive(visible);
}

}  // namespace

// The position in this list decides an entry's texts and its resting place. An unset entry stays
// in as null, so that the ones after it keep their index.
std::vector<TitleButton*> TitleManager::Entries() const
{
    return {startGameButton.Get(), loadGameButton.Get(), extraButton.Get(),
            settingsButton.Get(),  aboutButton.Get(),    exitButton.Get()};
}

// The pointer handlers look up OpenAction and CloseAction when the event arrives, not now. That is
// why OnAwake can call this before it assigns the two actions.
void TitleManager::InitTitleButton(TitleButton& button, const std::string& title, const std::string& description)
{
    if (button.titleText)
        button.titleText->SetText(title);
    if (button.titleTextBold)
        button.titleTextBold->SetText(title);
    if (button.descriptionText)
        button.descriptionText->SetText(description);
    if (!button.targetButton)
        return;
    Platform::Ref<TitleButton> entry(&button);
    Platform::Ref<TitleManager> self(this);
    button.targetButton->onPointerEnter.Subscribe([entry, self] {
        if (entry && self && entry->OpenAction)
            entry->OpenAction(self->buttonOpenDuration);
    });
    button.targetButton->onPointerExit.Subscribe([entry, self] {
        if (entry && self && entry->CloseAction)
            entry->CloseAction(self->buttonCloseDuration);
    });
}

void TitleManager::OnAwake()
{
    const std::vector<TitleButton*> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i])
            InitTitleButton(*entries[i], c_Entries[i].Title, c_Entries[i].Description);

    Platform::Ref<TitleManager> self(this);
    auto onClick = [](TitleButton* entry, std::function<void()> action) {
        if (entry && entry->targetButton)
            entry->targetButton->OnClick.Subscribe(std::move(action));
    };
    onClick(startGameButton.Get(), [self] { if (self) self->StartGame(); });
    onClick(loadGameButton.Get(), [self] { if (self) self->OpenMenuOn(static_cast<int>(MenuPageIndex::Archive)); });
    onClick(extraButton.Get(), [self] { if (self) self->OpenMenuOn(static_cast<int>(MenuPageIndex::Extra)); });
    onClick(settingsButton.Get(), [self] { if (self) self->OpenMenuOn(static_cast<int>(MenuPageIndex::Settings)); });
    onClick(exitButton.Get(), [] { ExitGame(); });

    for (size_t i = 0; i < entries.size(); ++i) {
        TitleButton* entry = entries[i];
        if (entry == nullptr)
            continue;
        // Each entry is shifted by one more step: with an origin of 100 and a step of 20, entry 2
        // rests at 140.
        const float rest = buttonOriginX + buttonDeltaX * static_cast<float>(i);
        Platform::Ref<TitleButton> ref(entry);
        auto slide = [self, ref](float x, float duration, bool open) {
            if (!self || !ref || !ref->rectTransform)
                return;
            // The pointer can leave while the entry is still opening. Ending the old slide first
            // keeps two tweens from driving the same x.
            ref->PosTween.Kill();
            ref->PosTween = Platform::UiTweens::AnchorPosX(*ref->rectTransform, x, duration)
                                .SetEase(open ? self->buttonOpenCurve : self->buttonCloseCurve);
        };
        // The bold title replaces the normal one by switching objects, while the description and
        // highlight are shown by colour alone. Only the slide takes `duration`; the rest changes
        // at once.
        entry->OpenAction = [ref, rest, slide, self](float duration) {
            if (!ref || !self)
                return;
            SetVisible(ref->titleText.Get(), false);
            SetVisible(ref->titleTextBold.Get(), true);
            for (Platform::Graphic* graphic : {static_cast<Platform::Graphic*>(ref->descriptionText.Get()),
                                               static_cast<Platform::Graphic*>(ref->lineImage.Get()),
                                               static_cast<Platform::Graphic*>(ref->targetImage.Get())})
                if (graphic)
                    graphic->SetColor({1, 1, 1, 1});
            // Measured from the resting place, not from the current x, so repeated hovering does
            // not add up.
            slide(rest + self->buttonAnimatedX, duration, true);
        };
        entry->CloseAction = [ref, rest, slide](float duration) {
            if (!ref)
                return;
            SetVisible(ref->titleText.Get(), true);
            SetVisible(ref->titleTextBold.Get(), false);
            for (Platform::Graphic* graphic : {static_cast<Platform::Graphic*>(ref->descriptionText.Get()),
                                               static_cast<Platform::Graphic*>(ref->lineImage.Get()),
                                               static_cast<Platform::Graphic*>(ref->targetImage.Get())})
                if (graphic)
                    graphic->SetColor({0, 0, 0, 0});
            slide(rest, duration, false);
        };
        // Puts the entry into its closed look at its resting place before the first pointer event.
        entry->CloseAction(0);
    }

    for (const UrlButton& link : urlButtons)
        if (link.button && !IsBlank(link.url)) {
            // The handler outlives this loop, so it captures its own copy of the address.
            const std::string url = link.url;
            link.button->OnClick.Subscribe([url] { OpenURL(url); });
        }

    const size_t pictureCount = bannerTextures.size();
    if (bannerDotTemplate && bannerDotTransform) {
        for (size_t j = 0; j < pictureCount; ++j) {
            // Each dot is a new object that copies the template's size, position and colour.
            Platform::GameObject* made = GetGameObject().GetWorld().Instantiate(
                [this](Platform::Transform* parent) -> Platform::GameObject* {
                    auto* source = bannerDotTemplate.Get();
                    auto* rect = static_cast<Platform::RectTransform*>(&source->GetTransform());
                    Platform::GameObject* dot = Platform::GameObject::CreateWith<Platform::RectTransform>("Dot", parent);
                    auto* dotRect = static_cast<Platform::RectTransform*>(&dot->GetTransform());
                    dotRect->SetSizeDelta(rect->SizeDelta());
                    dotRect->SetAnchoredPosition(rect->AnchoredPosition());
                    auto* image = dot->AddComponent<Platform::Image>();
                    image->SetColor(source->GetColor());
                    // Keeps the dots from catching pointer events meant for what lies under them.
                    image->SetRaycastTarget(false);
                    return dot;
                },
                bannerDotTransform.Get());
            auto* image = made->GetComponent<Platform::Image>();
            // The same pattern OnBannerUpdate keeps later: the current picture's dot, the next
            // one's, then the rest.
            image->SetSprite(j == 0 ? bannerDotEnabled : j == 1 ? bannerDotWaiting : bannerDotDisabled);
            if (pictureCount >= 2) {
                // Centres the row on x = 0. With a spacing of 20 and three pictures, the dots land
                // at -20, 0 and 20. A single dot keeps the template's position.
                const float x = bannerSpacing * static_cast<float>(j) - bannerSpacing * static_cast<float>(pictureCount - 1) * 0.5f;
                static_cast<Platform::RectTransform&>(made->GetTransform()).SetAnchoredPosition({x, 0});
            }
            // Kept in picture order, because OnBannerUpdate compares the position in this list
            // with _bannerIndex.
            _dotImages.emplace_back(image);
        }
        // Done after copying; the copies are separate objects and stay visible.
        bannerDotTemplate->GetGameObject().SetActive(false);
    }
    if (bannerImageForward)
        bannerImageForward->SetColor({1, 1, 1, 1});
    if (bannerImageBackward)
        bannerImageBackward->SetColor({1, 1, 1, 0});
    if (bannerButton)
        bannerButton->OnClick.Subscribe([self] { if (self) self->OnBannerButtonPressed(); });
    for (int k = 0; k < 3; ++k)
        _bannerButtonActions.push_back([] { OpenURL(c_CrowdfundingUrl); });
    if (versionText)
        versionText->SetText("Version " + std::string(Platform::AppFolders::Version()));
    // Starts the banner's timer, so the first switch comes bannerKeepTime seconds from now.
    _lastSwitchTime = Now();

    if (AudioManager* audio = AudioManager::Instance()) {
        // Runs even when the title has no music of its own, so what played on "BGM" before is
        // interrupted either way.
        audio->InterruptLongAudio("BGM", 0.5f);
        if (m_BackGroundMusic)
            audio->PlayLongAudio(m_BackGroundMusic, AudioType::BGM, "BGM", true, 0.5f, 1);
    }
}

void TitleManager::Update()
{
    OnBannerUpdate();
}

// Called every frame. Without pictures the banner is hidden, and with one it stands still without
// dots. From two on, a switch happens once bannerKeepTime has passed, and the frames between
// return early.
void TitleManager::OnBannerUpdate()
{
    const size_t n = bannerTextures.size();
    auto showDots = [this](bool shown) {
        if (bannerDotTransform)
            bannerDotTransform->GetGameObject().SetActive(shown);
    };
    auto showBanner = [this](bool shown) {
        if (bannerTransform)
            bannerTransform->GetGameObject().SetActive(shown);
    };
    if (n == 0) {
        showBanner(false);
        return;
    }
    if (n == 1) {
        if (bannerImageForward) {
            bannerImageForward->SetColor({1, 1, 1, 1});
            bannerImageForward->SetSprite(bannerTextures[0]);
        }
        if (bannerImageBackward)
            bannerImageBackward->SetColor({0, 0, 0, 0});
        showDots(false);
        showBanner(true);
        return;
    }
    const float now = Now();
    if (now - _lastSwitchTime < bannerKeepTime)
        return;
    _lastSwitchTime = now;
    // Wraps round: with three pictures, index 2 is followed by 0.
    _bannerIndex = (_bannerIndex + 1) % static_cast<int>(n);
    // The image now hidden receives the new picture and fades in over the one leaving. The flag
    // flips below, so the next switch uses them the other way round.
    Platform::Image* receiving = _isBannerForward ? bannerImageBackward.Get() : bannerImageForward.Get();
    Platform::Image* leaving = _isBannerForward ? bannerImageForward.Get() : bannerImageBackward.Get();
    if (receiving) {
        receiving->SetSprite(bannerTextures[static_cast<size_t>(_bannerIndex)]);
        // A fade from the previous switch may still be running if switching takes longer than the
        // keep time; it would fight the new one over the alpha.
        Platform::Tweens::KillTarget(*receiving);
        Platform::UiTweens::Fade(*receiving, 1, bannerSwitchDuration);
    }
    if (leaving) {
        Platform::Tweens::KillTarget(*leaving);
        Platform::UiTweens::Fade(*leaving, 0, bannerSwitchDuration);
    }
    // The button's target graphic moves along to the image that is fading in.
    if (bannerButton && receiving)
        bannerButton->SetTargetGraphic(receiving);
    _isBannerForward = !_isBannerForward;
    for (size_t i = 0; i < _dotImages.size(); ++i) {
        Platform::Image* dot = _dotImages[i].Get();
        if (dot == nullptr)
            continue;
        const int index = static_cast<int>(i);
        // With three pictures and index 2, dot 2 is enabled, dot 0 is waiting and dot 1 is
        // disabled.
        dot->SetSprite(index == _bannerIndex                         ? bannerDotEnabled
                       : index == (_bannerIndex + 1) % static_cast<int>(n) ? bannerDotWaiting
                                                                           : bannerDotDisabled);
    }
    showDots(true);
    showBanner(true);
}

// Runs the action at the current picture's index; an index beyond the list does nothing.
void TitleManager::OnBannerButtonPressed()
{
    if (_bannerButtonActions.empty() || _bannerIndex >= static_cast<int>(_bannerButtonActions.size()))
        return;
    _bannerButtonActions[static_cast<size_t>(_bannerIndex)]();
}

void TitleManager::OpenURL(const std::string& url)
{
    if (IsBlank(url))
        return;
    Platform::Application::OpenUrl(url);
}

void TitleManager::ExitGame()
{
    if (Platform::Application::Exists())
        Platform::Application::Current().Quit();
}

// Takes the page as an int and casts it back to MenuPageIndex. Without a menu in the scene, the
// click has no effect.
void TitleManager::OpenMenuOn(int page)
{
    if (MenuManager* menu = MenuManager::Instance()) {
        menu->OpenMenu();
        menu->SwitchPage(static_cast<MenuPageIndex>(page), false);
    }
}

void TitleManager::StartGame()
{
    // Copied, so that the step run behind the curtain does not need this manager to be alive
    // still.
    const std::string script = startScript;
    auto then = [script] {
        try {
            // The request is stored before the load, so that it is in place when the gameplay
            // scene starts.
            GameplayLink::RequestStartFromScript(ScriptManager::GetScript(script));
            Platform::Runtime::Current().Scenes().LoadScene(c_GameplaySceneName);
        } catch (const std::exception& error) {
            // Nothing starts: the player gets the title back instead of a curtain that never lifts.
            Platform::Log::Error(std::string("无法开始游戏: ") + error.what());
            // The load may fail after the request was stored; clearing it keeps a later start from
            // picking up the stale script.
            GameplayLink::PendingScript().reset();
        }
        // Outside the try block, so the curtain lifts after success and failure alike.
        if (LoadAnimationManager* curtain = LoadAnimationManager::Instance())
            curtain->CloseColor(1);
    };
    // With a curtain, the start waits for its callback; without one, it runs at once.
    if (LoadAnimationManager* curtain = LoadAnimationManager::Instance())
        curtain->OpenColor(1, then);
    else
        then();
}

}  // namespace Oskelt
