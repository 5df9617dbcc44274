#pragma once
// One line of dialogue: speaker, avatar, typed text with pose tags, voice, backlog entry, the
// read-line record and the auto-play hold. Pose tags "<pose=name>" inside Content switch the
// speaking figure's pose when typing reaches them; Pose adds changes at fixed times.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct CharacterData;
class IStageCharacter;

class Say : public CommandBase,
            public CommandBase::IEndable,
            public CommandBase::IPreloadable,
            public CommandBase::IExitable,
            public CommandBase::IAutoplayExtraWait,
            public CommandBase::IShowWaitProgress,
            public IUpdate {
public:
    /// After the typing wait, hold the line until a click.
    bool WaitInput = true;
    /// A click ends the typing wait early.
    bool CanSkip = true;
    /// Clear the box's text before writing; false appends.
    bool CleanDialogBox = true;
    /// Speaker name; also the alias that finds the line's character.
    Platform::NullableString Name;
    /// The line's text, with <pose=...> tags.
    Platform::NullableString Content;
    /// Character of the line; null: found from Name at preload; empty: none.
    Platform::NullableString OverrideCharacterID;
    /// Scene of the speaking figure; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Figure whose pose changes and whose picture is the avatar.
    Platform::NullableString VNCharacterKey;
    /// Pose changes at fixed times: "seconds:pose" entries separated by ';'.
    Platform::NullableString Pose;

    /// Defaults as declared; draws the completion tokens (text, then pose).
    Say();

    /// One piece of the parsed content: text, or a pose tag at a visible-text position.
    struct TextSegment {
        std::string Text;
        int Position = 0;
        std::string PoseName;
    };
    /// One scheduled pose change: at a text position (TextIndex >= 0) or at a fixed time.
    struct PoseData {
        int TextIndex = -1;
        float Time = 0;
        std::string PoseName;
    };

    /// Resolves the character, parses content and poses, preloads the pose pictures and the voice.
    void Preload() override;
    /// Writes the line into the dialog box, schedules its poses, adds the backlog entry, plays the voice.
    void Execute() override;
    /// Applies the poses that are due.
    void OnUpdate() override;
    /// Completes the typing at once.
    void End() override;
    /// Applies the pending poses at once, may stop the voice, records the line as read.
    void Exit() override;
    /// The later of the voice's end and the typing's end plus the auto-play delay.
    float GetExtraWaitTargetTime() override;
    /// "VOICE" while the voice plays, then "WAIT(AUTOPLAY)" (auto-play only).
    float GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow) override;
    /// The text without pose tags (parsed on first use).
    const std::string& GetRawText();

    /// Splits `content` into text and pose-tag segments.
    static std::vector<TextSegment> ParseContent(const Platform::NullableString& content);
    /// Reads "seconds:pose" entries separated by ';' (or full-width separators); bad ones are logged and skipped.
    static std::vector<PoseData> ParsePose(const Platform::NullableString& pose);

private:
    // The speaking figure on stage, or null.
    IStageCharacter* FindStageCharacter() const;
    // Cuts the dialog box's avatar from the speaking figure (hidden without one), now or, while a
    // load rebuilds the stage, once the stage shows.
    void ShowAvatar();
    // The voice folder key of the line's character (null: "其他").
    Platform::NullableString VoiceKey() const;
    // The read-line key: index in decimal followed by the raw text.
    std::string ReadKey();

    int m_TextCompleteToken;
    int m_PoseCompleteToken;
    float TextWaitTargetTime = 0;
    float VoiceWaitTargetTime = 0;
    float StartTime = 0;
    float m_VoiceLength = 0;
    std::shared_ptr<CharacterData> m_CharacterData;
    std::vector<TextSegment> m_TextSegments;
    // The pose schedule built at preload, and the same entries with their due times, in due order,
    // as the last execution scheduled them.
    std::vector<PoseData> m_PoseData;
    std::vector<std::pair<float, PoseData>> m_DuePoses;
    bool m_IsPreloaded = false;
    std::optional<std::string> m_RawTextCache;
    int m_PoseIndex = 0;

    PLATFORM_RECORD_DERIVED(Say, CommandBase, WaitInput, CanSkip, CleanDialogBox, Name, Content, OverrideCharacterID,
                            VNSceneKey, VNCharacterKey, Pose)
};

}  // namespace Oskelt
