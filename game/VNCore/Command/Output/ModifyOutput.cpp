/*
 * Changes the layer and opacity of an existing output. The layer switches at once, while the
 * opacity may fade under the token drawn in the constructor, which End uses to finish it.
 */
#include "game/VNCore/Command/Output/ModifyOutput.h"

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

ModifyOutput::ModifyOutput() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyOutput::Execute()
{
    SetWaitState();
    OutputController* output = StageServices::Outputs(*Core()).FindOutput(OutputKey.ValueOrEmpty());
    if (output == nullptr) {
        VNCore::LogWarning("找不到输出 " + OutputKey.ValueOrEmpty());
        return;
    }
    // An absent or unchanged layer does not request re-stacking.
    if (Layer && output->Layer != *Layer) {
        output->Layer = *Layer;
        StageServices::Outputs(*Core()).IsDitry = true;  // re-stacked by the next engine update
    }
    if (!Alpha || output->OutputImage == nullptr)
        return;
    // Only a real fade needs the token; with Duration 0 the alpha is set directly and End finds no
    // fade to complete.
    if (Duration > 0)
        Platform::UiTweens::Fade(*output->OutputImage, *Alpha, Duration).SetId(m_CompleteToken);
    else
        output->OutputImage->SetAlpha(*Alpha);
}

void ModifyOutput::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
