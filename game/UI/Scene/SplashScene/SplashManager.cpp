#include "game/UI/Scene/SplashScene/SplashManager.h"

#include "game/Managers/SceneObjects/SafeAreaManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/LoadAnimationManager.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/Input/Input.h"
#include "platform/Json/Json.h"
#include "platform/Render/Texture2D.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

void SetSafeArea()
{
    if (SafeAreaManager* safeArea = SafeAreaManager::Instance())
        safeArea->SetEnable(true);
}

// The automatic save's text read and deleted in one step, so that it is offered at most once.
Platform::NullableString TakePlayingSave()
{
    Platform::NullableString text;
    try {
        text = DataManager::LoadString(SplashManager::c_PlayingFileName);
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("自动存档无法读取: ") + error.what());
    }
    try {
        DataManager::DeleteString(SplashManager::c_PlayingFileName);
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("自动存档无法删除: ") + error.what());
    }
    return text;
}

}  // namespace

void SplashManager::Start()
{
    if (m_DontDestoryOnLoadObject)
        GetGameObject().GetWorld().KeepAcrossLoads(*m_DontDestoryOnLoadObject);
    if (Platform::Input::Exists())
        Platform::Input::Current().SetMultiTouchEnabled(false);
    m_CanInterrupt = !PrefsManager::GetBool(IsFirstLoad, true);
    PrefsManager::SetBool(IsFirstLoad, false);

    const Platform::NullableString text = TakePlayingSave();
    if (Platform::IsNullOrEmpty(text)) {
        PlayNext();
        return;
    }
    // A save that does not parse, or is the JSON null, would start nothing: it is reported and
    // the splash goes on as without one.
    try {
        m_Archive = Platform::FromOutsideJson<Archive>(text.Value());
        if (!m_Archive)
            Platform::Log::Warning("自动存档为空，已忽略");
    } catch (const std::exception& error) {
        Platform::Log::Warning(std::string("自动存档损坏，已忽略: ") + error.what());
        m_Archive.reset();
    }
    if (!m_Archive) {
        PlayNext();
        return;
    }

    Platform::Ref<SplashManager> self(this);
    PopupWindowData data;
    data.Content = c_ResumeQuestion;
    data.IsTwoButton = true;
    data.LeftButtonText = "是";
    data.LeftButtonCallback = [self] { if (self) self->Resume(); };
    data.RightButtonText = "否";
    data.RightButtonCallback = [self] { if (self) self->PlayNext(); };
    data.CanCloseWithCancel = true;
    data.OnCancelAction = [self] { if (self) self->PlayNext(); };
    IPopupWindowPresenter::Show(std::move(data));
}

void SplashManager::Resume()
{
    if (m_PlayIndex >= static_cast<int>(m_SplashDataArray.size()))
        return;  // the title was requested already
    m_PlayIndex = static_cast<int>(m_SplashDataArray.size());
    Archive archive = std::move(*m_Archive);
    auto then = [archive = std::move(archive)]() mutable {
        SetSafeArea();
        GameplayLink::RequestStartFromArchive(std::move(archive));
        Platform::Runtime::Current().Scenes().LoadScene(c_GameplaySceneName);
        if (LoadAnimationManager* curtain = LoadAnimationManager::Instance())
            curtain->CloseColor(1);
    };
    if (LoadAnimationManager* curtain = LoadAnimationManager::Instance())
        curtain->OpenColor(1, std::move(then));
    else
        then();
}

void SplashManager::PlayNext()
{
    const int count = static_cast<int>(m_SplashDataArray.size());
    if (m_PlayIndex >= count)
        return;  // leaving: the title (or the story) was requested
    LetPictureGo();
    if (m_SplashCanvas)
        m_SplashCanvas->SetEnabled(true);
    if (!m_HasStartPlay)
        m_StartFrame = Platform::Runtime::Current().Clock().FrameCount();
    m_HasStartPlay = true;
    m_PlayIndex += 1;
    if (m_PlayIndex == count) {
        LoadAnimationManager* curtain = LoadAnimationManager::Instance();
        if (curtain)
            curtain->OpenColor(0);
        SetSafeArea();
        Platform::Runtime::Current().Scenes().LoadScene(c_TitleSceneName);
        if (curtain)
            curtain->CloseColor(1);
        return;
    }
    const SplashImageData& image = m_SplashDataArray[static_cast<size_t>(m_PlayIndex)];
    Platform::RawImage* raw = m_SplashRawImage.Get();
    if (raw == nullptr)
        throw std::logic_error("SplashManager has no splash image");
    ShowPicture(image, *raw);
    Platform::Ref<SplashManager> self(this);
    m_TweenSequence = Platform::Tweens::CreateSequence();
    m_TweenSequence.AppendInterval(0.1f)
        .Append(Platform::UiTweens::Fade(*raw, 1, image.InDuration))
        .AppendInterval(image.Duration)
        .Append(Platform::UiTweens::Fade(*raw, 0, image.OutDuration))
        .AppendCallback([self] { if (self) self->PlayNext(); })
        .SetTarget(*this);
    // A picture still decoding holds its timeline, so that it always fades in whole.
    if (m_PictureLoading)
        m_TweenSequence.Pause();
}

void SplashManager::ShowPicture(const SplashImageData& image, Platform::RawImage& raw)
{
    raw.SetTexture(image.Texture);
    const bool loads = !image.Texture && !image.TexturePath.empty();
    // Until its picture is in, the image shows nothing (not its material's plain white).
    raw.SetEnabled(!loads);
    if (!loads)
        return;
    m_PictureRequest = PictureStore().LoadAsync<Platform::Texture2D>(image.TexturePath);
    m_LoadedPath = image.TexturePath;
    m_PictureLoading = true;
}

void SplashManager::PollPicture()
{
    if (!m_PictureLoading || !m_PictureRequest.IsDone())
        return;
    m_PictureLoading = false;
    std::shared_ptr<Platform::Texture2D> picture;
    std::string failure;
    try {
        picture = m_PictureRequest.Result();
    } catch (const std::exception& error) {
        failure = std::string(": ") + error.what();
    }
    m_PictureRequest = {};
    if (!picture) {
        Platform::Log::Warning("加载 " + m_LoadedPath + " 失败" + failure);
        // Nothing to show: on to the next picture at once.
        m_TweenSequence.Complete();
        PlayNext();
        return;
    }
    if (Platform::RawImage* raw = m_SplashRawImage.Get()) {
        raw->SetTexture(std::move(picture));
        raw->SetEnabled(true);
    }
    m_TweenSequence.Play();
}

void SplashManager::LetPictureGo()
{
    // A load still running is given up: its picture is never made. One shown is let go from the
    // store's cache, so that it ends as soon as the image shows another.
    m_PictureRequest.Abandon();
    m_PictureRequest = {};
    m_PictureLoading = false;
    if (!m_LoadedPath.empty())
        PictureStore().Unload<Platform::Texture2D>(m_LoadedPath);
    m_LoadedPath.clear();
}

Platform::AssetStore& SplashManager::PictureStore() const
{
    return m_PictureStore ? *m_PictureStore : Platform::AssetStore::Shared();
}

void SplashManager::Update()
{
    if (m_PlayIndex >= static_cast<int>(m_SplashDataArray.size()))
        return;
    const bool keyDown = Platform::Input::Exists() && Platform::Input::Current().AnyKeyDown();
    // The key that answered the resume question (Escape) does not also skip the first picture.
    const bool skip = m_CanInterrupt && m_HasStartPlay && keyDown &&
                      Platform::Runtime::Current().Clock().FrameCount() != m_StartFrame;
    if (!skip) {
        PollPicture();
        return;
    }
    m_TweenSequence.Complete();
    PlayNext();
}

void SplashManager::OnDestroy()
{
    m_PictureRequest.Abandon();
}

}  // namespace Oskelt
