// The stage's templates: every picture they name is in the art manifest, and the picture scenes
// hold what the episodes address in them.

#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/VNCore/SceneSystem/StageTemplates.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "platform/Core/Prefabs.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// Checks the scene templates from two sides: the picture paths they list against the art manifest,
// and the objects they register against the keys scripts use. The manifest is read from the shared
// asset store, while the one picture shown comes from the fixture's temporary store. A scene
// answers lookups by key after RegisterTemplateObjects, and its picture slot stays without a
// sprite until ShowPendingPictures.
class StageTemplatesTest : public RecordingStageTest {};

TEST_F(StageTemplatesTest, EveryPictureATemplateShowsIsInTheArtManifest)
{
    const auto text = Platform::AssetStore::Shared().LoadText(Platform::AssetKind::Data, "ArtManifest/Templates");
    ASSERT_TRUE(text.has_value());
    const auto listed = nlohmann::json::parse(*text).at("paths").get<std::vector<std::string>>();
    // The check runs one way: a template path absent from the manifest fails, a manifest entry
    // that no template uses does not.
    for (const std::string& path : StageTemplates::PicturePaths())
        EXPECT_NE(std::find(listed.begin(), listed.end(), path), listed.end()) << path;
}

TEST_F(StageTemplatesTest, TemplatesHoldTheObjectsTheEpisodesName)
{
    // Added before any scene is instantiated, because the sprite cache reads from this store.
    Stage->Pictures.Add("Image/cg_vadek_1/vadek_1_emo_1", 192, 108, Platform::Color32{200, 100, 100, 255});
    struct Case {
        const char* Path;
        bool HasBackGround;
        bool HasPicture;
    };
    for (const Case& c : {Case{"Scene/Standard", true, false}, Case{"Scene/cg_vadek_1", false, true},
                          Case{"Scene/cg_brenn_1", false, true}}) {
        SCOPED_TRACE(c.Path);
        auto* scene = Platform::Prefabs::Instantiate(c.Path, nullptr)->GetComponent<VNSceneController>();
        ASSERT_NE(scene, nullptr);
        scene->RegisterTemplateObjects();
        // Fatal, since front() on an empty list below would be undefined.
        ASSERT_FALSE(scene->Cameras().empty());
        EXPECT_EQ(scene->Cameras().front()->VNCameraKey, "camera");
        EXPECT_EQ(scene->CurrentCamera.Get(), scene->Cameras().front());
        // Presence is compared with the flag, so an object that should not be there fails as well
        // as a missing one.
        EXPECT_EQ(scene->FindBackGround("bg") != nullptr, c.HasBackGround);
        EXPECT_EQ(scene->FindImage("人") != nullptr, c.HasPicture);
        scene->Dispose();
    }
    // The slot's picture is announced when the scene is prepared and shown once it is on stage.
    auto* cg = Platform::Prefabs::Instantiate("Scene/cg_vadek_1", nullptr)->GetComponent<VNSceneController>();
    cg->RegisterTemplateObjects();
    const auto waiting = ResourcesManager::WaitingPaths();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "Image/cg_vadek_1/vadek_1_emo_1"), waiting.end());
    // No frame has run, so the sprite can only come from the explicit call that follows.
    EXPECT_EQ(cg->GetImage("人").CurrentRenderer->GetSprite(), nullptr);
    cg->ShowPendingPictures();
    EXPECT_EQ(cg->GetImage("人").CurrentRenderer->GetSprite(),
              ResourcesManager::GetSprite("Image/cg_vadek_1/vadek_1_emo_1"));
}

}  // namespace
}  // namespace StageTest
