#pragma once
// Shows an episode's title card for five seconds (a click ends it).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ShowEpisodeCover : public CommandBase, public CommandBase::IPreloadable, public CommandBase::IEndable {
public:
    /// Full resource path of the cover picture (no folder prefixed).
    Platform::NullableString BackGroundFilePath;
    /// The card's title.
    Platform::NullableString EpisodeName;
    /// The card's episode number.
    Platform::NullableString EpisodeNumber;
    /// The card's description.
    Platform::NullableString EpisodeDescription;

    /// Defaults as declared; draws the completion token.
    ShowEpisodeCover();

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ShowEpisodeCover, CommandBase, BackGroundFilePath, EpisodeName, EpisodeNumber,
                            EpisodeDescription)
};

}  // namespace Oskelt
