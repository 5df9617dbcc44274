#pragma once
// The first scene's controller: on its first frame it keeps the shared-services object for the
// whole run, switches multi-touch off, reads and clears the first-start flag (the splash pictures
// can be skipped by a key on every start but the first), and takes the automatic save
// "Playing.json" (deleting it before it is read, so it is offered at most once). With a saved game
// it asks whether to resume it; otherwise, or when the player declines, it plays the splash
// pictures and loads the title. A damaged or null automatic save is logged and the splash goes on
// as without one.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/VNCore/SharedData/Archive.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Tween/Sequence.h"

namespace Platform {
class Canvas;
class GameObject;
class RawImage;
class Texture;
}  // namespace Platform

namespace Oskelt {

class SplashManager : public Platform::Component {
public:
    /// One splash picture and its timing.
    struct SplashImageData {
        std::shared_ptr<Platform::Texture> Texture;
        /// Fade-in seconds.
        float InDuration = 0;
        /// Seconds fully visible.
        float Duration = 0;
        /// Fade-out seconds.
        float OutDuration = 0;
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

private:
    void Resume();

    bool m_CanInterrupt = false;
    bool m_HasStartPlay = false;
    Platform::Sequence m_TweenSequence;
    int m_PlayIndex = -1;
    int64_t m_StartFrame = -1;
    std::optional<Archive> m_Archive;
};

}  // namespace Oskelt
