#include "game/VNCore/Command/ShowEpisodeCover.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ShowEpisodeCover::ShowEpisodeCover() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ShowEpisodeCover::Execute() { ThrowCommandNotAvailable("ShowEpisodeCover"); }

void ShowEpisodeCover::Preload() {}

void ShowEpisodeCover::End() {}

}  // namespace Oskelt
