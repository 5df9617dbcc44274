#pragma once
// Adds a message to the shown chat after a typing pause of 0.3 s per character.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddMessage : public CommandBase, public CommandBase::IPreloadable, public CommandBase::IEndable {
public:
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

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

    PLATFORM_RECORD_DERIVED(AddMessage, CommandBase, IsSendMyself, Name, Title, AvatarFileName, Content)
};

}  // namespace Oskelt
