#include "game/VNCore/Command/DialogBox/ShowDialogBox.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ShowDialogBox::Execute() { ThrowCommandNotAvailable("ShowDialogBox"); }

void ShowDialogBox::End() {}

}  // namespace Oskelt
