/*
 * Builds one object tree holding the game-wide services, plus the message box used as their
 * template. BuildSharedServices puts the managers on the root and gives each the canvas or image
 * it drives, with the canvases as children of that root. BuildPopupWindow is handed to the popup
 * manager as a function and creates a box under the given parent each time it is called.
 */
#include "game/UI/Common/SharedServices.h"

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/SceneObjects/SafeAreaManager.h"
#include "game/UI/Common/LoadAnimationManager.h"
#include "game/UI/Common/PopupWindow.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt {

using namespace Platform;
using UiFactory::Rgb;

Platform::GameObject* BuildSharedServices()
{
    World::BuildScope build(World::Current());
    GameObject* root = GameObject::Create("SharedServices");
    root->AddComponent<AppEventFunctionCallback>();
    auto* audio = root->AddComponent<AudioManager>();
    audio->CurrentMixer = AudioManager::CreateMixer();

    Canvas* safeArea = UiFactory::RootCanvas("SafeAreaCanvas", -100, &root->GetTransform());
    // The canvas starts switched off and is handed to the manager in that state.
    safeArea->SetEnabled(false);
    root->AddComponent<SafeAreaManager>()->SetCanvas(safeArea);

    Canvas* popups = UiFactory::RootCanvas("PopupCanvas", c_PopupCanvasSortOrder, &root->GetTransform());
    auto* popupManager = root->AddComponent<PopupWindowManager>();
    // The cast holds because RootCanvas creates its object with a RectTransform.
    popupManager->PopupWindowParent = static_cast<RectTransform*>(&popups->GetTransform());
    popupManager->PopupWindowTemplate = BuildPopupWindow;

    Canvas* curtainCanvas = UiFactory::RootCanvas("CurtainCanvas", c_CurtainCanvasSortOrder, &root->GetTransform());
    // The curtain starts with alpha 0 and inactive, so it covers nothing until both its colour and
    // its object are changed; that is why the manager gets both.
    Image* curtainImage = UiFactory::Backdrop("Curtain", &curtainCanvas->GetTransform(), Rgb(12, 10, 18, 0));
    curtainImage->GetGameObject().SetActive(false);
    auto* curtain = root->AddComponent<LoadAnimationManager>();
    curtain->ColorImage = curtainImage;
    curtain->ColorObject = &curtainImage->GetGameObject();
    return root;
}

PopupWindow* BuildPopupWindow(Transform* parent)
{
    RectTransform* rect = UiFactory::Stretch("PopupWindow", parent);
    // Alpha 0 keeps a new box invisible until its group's alpha is raised.
    auto* group = UiFactory::Group(*rect, 0);
    auto* blur = rect->GetGameObject().AddComponent<RawImage>();  // catches every click behind the box
    blur->SetColor(Rgb(200, 200, 210));
    // Backdrop lets the pointer through, so the shade does not take clicks from the image behind
    // it.
    UiFactory::Backdrop("Shade", rect, Rgb(10, 8, 20, 110));

    Image* panel = UiFactory::Panel("Panel", rect, {0, 0}, {1120, 520}, Rgb(250, 248, 252, 245));
    // The panel is 520 high, so its top edge lies at 260; a 12-high bar centred at 254 spans 248
    // to 260 and sits flush with it.
    UiFactory::Panel("Accent", &panel->GetTransform(), {0, 254}, {1120, 12}, Rgb(96, 34, 255));
    Text* content = UiFactory::Label("Content", &panel->GetTransform(), {0, 70}, {960, 260}, "", 46, Rgb(40, 34, 56));
    content->SetWordWrap(true);

    auto* window = rect->GetGameObject().AddComponent<PopupWindow>();
    window->m_CanvasGroup = group;
    window->m_BlurImage = blur;
    window->m_Content = content;
    // With an empty caption the factory makes no label, so the helper adds its own and returns it
    // with the button for the window to fill in later.
    auto makeButton = [&](const char* name, glm::vec2 position, Color color) {
        ButtonEx* button = UiFactory::Button(name, &panel->GetTransform(), position, {360, 110}, color, "", 44);
        Text* label = UiFactory::Label("Caption", &button->GetTransform(), {0, 0}, {360, 110}, "", 44, Rgb(255, 255, 255));
        return std::pair<ButtonEx*, Text*>(button, label);
    };
    // The pair spans -400 to -40 and 40 to 400. The single button spans -180 to 180 and overlaps
    // both, so it is an alternative to the pair, not an addition.
    auto [one, oneText] = makeButton("OneButton", {0, -160}, Rgb(96, 34, 255));
    auto [left, leftText] = makeButton("LeftButton", {-220, -160}, Rgb(96, 34, 255));
    auto [right, rightText] = makeButton("RightButton", {220, -160}, Rgb(140, 132, 160));
    window->m_OneButton = one;
    window->m_OneButtonText = oneText;
    window->m_LeftButton = left;
    window->m_LeftButtonText = leftText;
    window->m_RightButton = right;
    window->m_RightButtonText = rightText;
    return window;
}

}  // namespace Oskelt
