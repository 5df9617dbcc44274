#include "game/VNCore/Command/Image/ModifyImage.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyImage::ModifyImage() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyImage::Execute() { ThrowCommandNotAvailable("ModifyImage"); }

void ModifyImage::Preload() {}

void ModifyImage::End() {}

}  // namespace Oskelt
