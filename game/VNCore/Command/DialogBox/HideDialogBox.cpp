/*
 * Forwards the command to the dialog box controller's Hide; End has nothing to complete.
 */
#include "game/VNCore/Command/DialogBox/HideDialogBox.h"

#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"

namespace Oskelt {

void HideDialogBox::Execute() { Get<IDialogBoxController>().Hide(); }

void HideDialogBox::End() {}

}  // namespace Oskelt
