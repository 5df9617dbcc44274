/*
 * Assembles the splash scene's objects and hands them to a SplashManager, which does the rest from
 * its Start. Nothing is shown or decoded here: the canvas starts disabled, and pictures are passed
 * on as paths with their timings.
 */
#include "game/UI/Scene/SplashScene/SplashSceneBuilder.h"

#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/SharedServices.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/Scene/SplashScene/SplashManager.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/World.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {

using namespace Platform;

void BuildSplashScene()
{
    World::BuildScope build(World::Current());
    // A second visit of the splash scene in one run finds the shared services kept already.
    GameObject* shared = PopupWindowManager::Instance() ? nullptr : BuildSharedServices();

    Canvas* canvas = UiFactory::RootCanvas("SplashCanvas", 0);
    // Stays off until SplashManager::PlayNext enables it, so the backdrop is not drawn while the
    // resume question is open.
    canvas->SetEnabled(false);
    UiFactory::Stretch("Back", &canvas->GetTransform())->GetGameObject().AddComponent<Image>()->SetColor(
        UiFactory::Rgb(8, 6, 14));
    RectTransform* pictureRect = UiFactory::Stretch("SplashImage", &canvas->GetTransform());
    auto* picture = pictureRect->GetGameObject().AddComponent<RawImage>();
    // Alpha 0, because the first fade runs up to 1 from here.
    picture->SetColor(UiFactory::Rgb(255, 255, 255, 0));

    auto* splash = GameObject::Create("SplashManager")->AddComponent<SplashManager>();
    // Null on a second visit; SplashManager::Start then has nothing to keep.
    splash->m_DontDestoryOnLoadObject = shared;
    splash->m_SplashRawImage = picture;
    splash->m_SplashCanvas = canvas;
    // If no path resolves, the array stays empty and the first PlayNext goes straight to the
    // title.
    for (const char* path : c_SplashPicturePaths) {
        // Decoded when its turn comes; a picture missing from the package is left out.
        if (AssetStore::Shared().Resolve(AssetKind::Picture, path))
            splash->m_SplashDataArray.push_back({nullptr, 0.6f, 1.4f, 0.6f, path});
        else
            Log::Warning(std::string("加载 ") + path + " 失败");
    }
}

}  // namespace Oskelt
