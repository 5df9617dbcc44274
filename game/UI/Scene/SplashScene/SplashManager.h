#pragma once
// The first scene's controller: on its first frame it keeps the shared-services object for the
// whole run, switches multi-touch off, reads and clears the first-start flag (the splash pictures
// can be skipped by a key on every start but the first), and takes the automatic save
// "Playing.json" (deleting it before it is read, so it is offered at most once). With a saved game
// it asks whether to resume it; otherwise, or when the player declines, it plays the splash
// pictures and loads the title. A damaged or null automatic save is logged and the splash goes on
// as without one.
//
// A picture named by its resource path is decoded in the background when its turn comes; its
// timeline waits until it is in. A key that skips it first gives the load up, so a skipped picture
// never reaches the GPU. Each picture is let go when the next one starts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/VNCore/SharedData/Archive.h"
#include "platform/Assets/AssetRequest.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Tween/Sequence.h"

namespace Platform {
class AssetStore;
class Canvas;
class GameObject;
class RawImage;
class Texture;
class Texture2D;
}  // namespace Platform

namespace Oskelt {

class SplashManager : public Platform::Component {
public:
    /// One splash picture and its timing.
    struct SplashImageData {
        /// The picture; when null, the picture at TexturePath is loaded when its turn comes.
        std::shared_ptr<Platform::Texture> Texture;
        /// Fade-in seconds.
        float InDuration = 0;
        /// Seconds fully visible.
        float Duration = 0;
        /// Fade-out seconds.
        float OutDuration = 0;
        /// Resource path of the picture, for a picture not loaded in advance (Texture null).
        std::string TexturePath;
    };

    /// The preference key of the first-start flag.
    static constexpr const char* IsFirstLoad = "Is_First_Load";
    /// The automatic save's file in the data folder.
    static constexpr const char* c_PlayingFileName = "Playing.json";
    /// The resume question.
    static constexpr const char* c_ResumeQuestion = "是否继续上次游玩的进度？";

    /// The object that survives every later scene load (scene data).
    Platform::Ref<Platform::GameObject> m_DontDestoryOnLoadObject;
    /// The splash pictures in play order (scene data; may be empty).
    std::vector<SplashImageData> m_SplashDataArray;
    /// The full-screen image each picture is shown in (scene data).
    Platform::Ref<Platform::RawImage> m_SplashRawImage;
    /// The canvas of the pictures, enabled when the sequence starts (scene data).
    Platform::Ref<Platform::Canvas> m_SplashCanvas;
    /// Where pictures named by path come from; null: the application package.
    Platform::AssetStore* m_PictureStore = nullptr;

    /// Shows the next picture, or loads the title after the last one.
    void PlayNext();

    /// True when a key may skip the picture showing.
    bool CanInterrupt() const { return m_CanInterrupt; }
    /// True once the picture sequence has started.
    bool HasStartPlay() const { return m_HasStartPlay; }
    /// Index of the picture showing; the picture count once the title was requested.
    int PlayIndex() const { return m_PlayIndex; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Resume();
    void ShowPicture(const SplashImageData& image, Platform::RawImage& raw);
    void PollPicture();
    void LetPictureGo();
    Platform::AssetStore& PictureStore() const;

    bool m_CanInterrupt = false;
    bool m_HasStartPlay = false;
    Platform::Sequence m_TweenSequence;
    int m_PlayIndex = -1;
    int64_t m_StartFrame = -1;
    std::optional<Archive> m_Archive;
    // The picture of the current turn while it loads, and the path of the one loaded last.
    Platform::AssetRequest<Platform::Texture2D> m_PictureRequest;
    bool m_PictureLoading = false;
    std::string m_LoadedPath;
};

}  // namespace Oskelt
