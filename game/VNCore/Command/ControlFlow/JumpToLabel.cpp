#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"

namespace Oskelt {

void JumpToLabel::Execute()
{
    const CommandList& commands = Get<ScriptPlayManager>().GetCommandList();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* label = dynamic_cast<const Oskelt::Label*>(commands[i].get());
        if (label != nullptr && label->LabelName == Label) {
            // The player steps to CommandIndex + 1 next, so the Label itself runs next.
            Get<StateModel>().CommandIndex = static_cast<int>(i) - 1;
            return;
        }
    }
}

}  // namespace Oskelt
