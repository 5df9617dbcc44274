#pragma once
// One line of dialogue: speaker, avatar, typed text with pose tags, voice, backlog entry.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include <string>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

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

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing to leave: the command never runs yet.
    void Exit() override;
    /// No extra auto-play wait yet (0).
    float GetExtraWaitTargetTime() override;
    /// No wait progress yet (0, which hides the display).
    float GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow) override;
    /// Nothing to do per frame yet.
    void OnUpdate() override;

    /// The line's text without its <pose=...> tags (an absent Content reads as empty).
    std::string GetRawText() const;

private:
    int m_TextCompleteToken;
    int m_PoseCompleteToken;

    PLATFORM_RECORD_DERIVED(Say, CommandBase, WaitInput, CanSkip, CleanDialogBox, Name, Content, OverrideCharacterID,
                            VNSceneKey, VNCharacterKey, Pose)
};

}  // namespace Oskelt
