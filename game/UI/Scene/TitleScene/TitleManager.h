#pragma once
// The title screen: six entries with a hover slide, a banner of rotating pictures with position
// dots, a row of link buttons, the version label and the title music. The entries start a new
// story through the colour curtain, open the menu on its save/load, extra or settings page, or
// quit. A start script that cannot be found is logged and the curtain lifts again.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Object.h"
#include "platform/Tween/AnimationCurve.h"

namespace Platform {
class AudioClip;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class TitleButton;

class TitleManager : public ComponentSingleton<TitleManager> {
public:
    /// One link button and the address it opens (blank: none).
    struct UrlButton {
        std::string url;
        Platform::Ref<ButtonEx> button;
    };

    /// The crowdfunding page the banner opens; left blank, so a banner click opens nothing.
    static constexpr const char* c_CrowdfundingUrl = "";

    std::string startScript;
    float buttonOriginX = 0;
    float buttonDeltaX = 0;
    float buttonAnimatedX = 0;
    float buttonOpenDuration = 0.25f;
    float buttonCloseDuration = 0.25f;
    Platform::AnimationCurve buttonOpenCurve;
    Platform::AnimationCurve buttonCloseCurve;
    Platform::Ref<TitleButton> startGameButton, loadGameButton, extraButton, settingsButton, aboutButton, exitButton;
    std::vector<UrlButton> urlButtons;
    Platform::Ref<Platform::Text> versionText;
    Platform::Ref<Platform::Text> copyrightText;
    Platform::Ref<Platform::RectTransform> bannerTransform;
    Platform::Ref<ButtonEx> bannerButton;
    Platform::Ref<Platform::Image> bannerImageForward, bannerImageBackward;
    std::vector<std::shared_ptr<Platform::Sprite>> bannerTextures;
    Platform::Ref<Platform::Image> bannerDotTemplate;
    Platform::Ref<Platform::RectTransform> bannerDotTransform;
    std::shared_ptr<Platform::Sprite> bannerDotDisabled, bannerDotEnabled, bannerDotWaiting;
    float bannerSpacing = 40;
    float bannerKeepTime = 5;
    float bannerSwitchDuration = 0.5f;
    std::shared_ptr<Platform::AudioClip> m_BackGroundMusic;

    /// Writes an entry's texts and wires its hover animation.
    void InitTitleButton(TitleButton& button, const std::string& title, const std::string& description);
    /// Runs the banner action of the picture shown last, when it has one.
    void OnBannerButtonPressed();
    /// Opens `url` in the system browser; a blank address opens nothing.
    static void OpenURL(const std::string& url);
    /// Quits the application.
    static void ExitGame();
    /// The start entry: the curtain, then the start script in the gameplay scene.
    void StartGame();
    /// The banner step of one frame.
    void OnBannerUpdate();

    /// The six entries in entry order.
    std::vector<TitleButton*> Entries() const;
    /// Dots made at start-up.
    const std::vector<Platform::Ref<Platform::Image>>& DotImages() const { return _dotImages; }
    /// The banner picture shown last.
    int BannerIndex() const { return _bannerIndex; }

protected:
    void OnAwake() override;
    void Update() override;

private:
    void OpenMenuOn(int page);

    std::vector<Platform::Ref<Platform::Image>> _dotImages;
    float _lastSwitchTime = std::numeric_limits<float>::max();
    int _bannerIndex = 0;
    bool _isBannerForward = true;
    std::vector<std::function<void()>> _bannerButtonActions;
};

}  // namespace Oskelt
