#include "game/VNCore/Command/DialogBox/HideDialogBox.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void HideDialogBox::Execute() { ThrowCommandNotAvailable("HideDialogBox"); }

void HideDialogBox::End() {}

}  // namespace Oskelt
