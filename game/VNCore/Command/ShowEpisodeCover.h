#pragma once
// Shows an episode's title card for five seconds (a click ends it).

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

    /// Holds the script 5 s (a click ends it) and shows the cover.
    void Execute() override;
    /// Queues the cover picture.
    void Preload() override;
    /// Starts the cover's fade and hides it at once.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ShowEpisodeCover, CommandBase, BackGroundFilePath, EpisodeName, EpisodeNumber,
                            EpisodeDescription)
};

}  // namespace Oskelt
