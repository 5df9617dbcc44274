/*
 * Forwards the command to the dialog box controller's Show; End has nothing to complete.
 */
#include "game/VNCore/Command/DialogBox/ShowDialogBox.h"

#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"

namespace Oskelt {

void ShowDialogBox::Execute() { Get<IDialogBoxController>().Show(); }

void ShowDialogBox::End() {}

}  // namespace Oskelt
