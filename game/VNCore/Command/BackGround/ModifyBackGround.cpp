#include "game/VNCore/Command/BackGround/ModifyBackGround.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyBackGround::ModifyBackGround() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyBackGround::Execute() { ThrowCommandNotAvailable("ModifyBackGround"); }

void ModifyBackGround::Preload() {}

void ModifyBackGround::End() {}

}  // namespace Oskelt
