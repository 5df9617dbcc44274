#pragma once
// Adds a message to the shown chat after a typing pause of 0.3 s per UTF-16 unit of its text,
// which a click ends early.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddMessage : public CommandBase, public CommandBase::IPreloadable, public CommandBase::IEndable {
public:
    /// Typing pause per UTF-16 unit of the text.
    static constexpr float c_TypingTime = 0.3f;

    /// Sent by the player.
    bool IsSendMyself = false;
    /// Sender name.
    Platform::NullableString Name;
    /// Sender's title badge; none when empty.
    Platform::NullableString Title;
    /// Avatar "Avatar/" + file; empty: "Avatar/" + Name.
    Platform::NullableString AvatarFileName;
    /// Message text.
    Platform::NullableString Content;

    /// Starts the typing pause.
    void Execute() override;
    /// Queues the avatar picture.
    void Preload() override;
    /// The pause is over: the message joins the shown chat.
    void End() override;

    /// "Avatar/" + AvatarFileName, or "Avatar/" + Name when that is empty.
    static std::string AvatarPath(const Platform::NullableString& avatarFileName, const Platform::NullableString& name);

    PLATFORM_RECORD_DERIVED(AddMessage, CommandBase, IsSendMyself, Name, Title, AvatarFileName, Content)
};

}  // namespace Oskelt
