/*
 * Links a scene and an output in both directions and points the scene's current camera at the
 * output's texture. Without a current camera only the links are set, and SetSceneCamera later
 * reads CurrentOutput to give its camera a target.
 */
#include "game/VNCore/Command/Scene/SetSceneOutput.h"

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

void SetSceneOutput::Execute()
{
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    OutputController& output = StageServices::Outputs(*Core()).GetOutput(OutputKey.ValueOrEmpty());
    output.SceneRef = &scene;
    scene.CurrentOutput = &output;
    if (VNCameraController* camera = scene.CurrentCamera.Get())
        camera->SetTargetTexture(output.OutputRT);
}

}  // namespace Oskelt
