// A game saved at the last line of each episode loads to the stage the played game showed there:
// every scene's backgrounds, pictures and figures with the same pictures and poses, the outputs
// shown, and the restored stage's pictures in from the background queue before its hold ran out.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageRestore.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "tests/game/VNScripts/Playthrough.h"

namespace Oskelt {
namespace {

using namespace EpisodeTests;

// The file of the pose `figure` shows, or "无".
std::string PoseShown(const VNCharacterController& figure)
{
    const auto* poses = dynamic_cast<const SimpleCharacterController*>(figure.Renderer());
    const auto& data = figure.CharacterData();
    if (poses == nullptr || !poses->CurrentTexture() || !data || !data->SimpleCharacterPose)
        return "无";
    for (const auto& [name, pose] : *data->SimpleCharacterPose) {
        const std::string path = "Character/" + data->ID + "/" + pose->FileName;
        if (ResourcesManager::IsCached(path) && ResourcesManager::GetSprite(path) &&
            ResourcesManager::GetSprite(path)->GetTexture() == poses->CurrentTexture())
            return pose->FileName;
    }
    return "?";
}

// Every object of every scene with the picture or pose it shows, and whether each output shows.
std::vector<std::string> StageShown(Playthrough& play)
{
    std::vector<std::string> shown;
    const auto name = [](const std::shared_ptr<Platform::Sprite>& sprite) { return sprite ? sprite->Name : "无"; };
    for (VNSceneController* scene : StageServices::Scenes(play.Engine()).Scenes()) {
        const std::string key = scene->VNSceneKey.ValueOrEmpty() + " ";
        for (VNBackGroundController* backGround : scene->BackGrounds())
            shown.push_back(key + "背景 " + backGround->VNBackGroundKey() + " " + name(backGround->CurrentSprite()));
        for (VNImageController* image : scene->Images())
            shown.push_back(key + "图片 " + image->VNImageKey() + " " + name(image->CurrentRenderer->GetSprite()));
        for (VNCharacterController* figure : scene->Characters())
            shown.push_back(key + "人物 " + figure->VNCharacterKey() + " " + PoseShown(*figure));
    }
    for (OutputController* output : StageServices::Outputs(play.Engine()).Outputs())
        shown.push_back(std::string("输出 ") + (output->GetGameObject().ActiveSelf() ? "显示" : "隐藏"));
    return shown;
}

// Loads `archive` into the running scene and runs frames of a millisecond, with the sprite cache's
// queue running as the game's event bridge runs it, until the restored stage shows; returns the
// clock seconds that took.
float LoadAndRestore(Playthrough& play, const Archive& archive)
{
    play.Host->LoadFromArchive(archive);
    const VNSceneManager& scenes = StageServices::Scenes(play.Engine());
    const float start = play.Core.Clock().UnscaledTime();
    for (int frame = 0; frame < 5000 && scenes.IsRestoring(); ++frame) {
        play.Host->PauseGame();  // the story stands where it was loaded
        AppEventFunctionCallback::UpdateEvent.Raise();
        play.Core.RunFrame(0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(scenes.IsRestoring());
    play.Host->ResumeGame();
    return play.Core.Clock().UnscaledTime() - start;
}

TEST(EpisodeLoadStageTest, TheLastLinesOfBothEpisodesLoadToTheStageThePlayShowed)
{
    Playthrough play;
    play.Picks = {0, 0, 0, 0};
    play.NewGame("E01");
    // Episode 1's last line, and Episode 2 finished (its index past its last command).
    for (const ScriptIndex& at : {ScriptIndex{"E01", 1529}, ScriptIndex{"E02", 1252}}) {
        SCOPED_TRACE(at.Script);
        if (at.Script == "E01")
            ASSERT_TRUE(play.PlayTo(at.Script, at.Index));
        else
            ASSERT_TRUE(play.PlayToEnd());
        play.Idle(2);  // the background changes still running end
        ASSERT_EQ(play.Position(), at);
        const std::vector<std::string> played = StageShown(play);
        const Archive archive = play.GetArchive();

        EXPECT_LT(LoadAndRestore(play, archive), StageRestore::c_MaxHoldSeconds);
        EXPECT_EQ(play.Position(), at);
        EXPECT_EQ(StageShown(play), played);
    }
    EXPECT_EQ(play.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Oskelt
