/*
 * Drives one button of the choice list. Clicks go to the ChoiceUIManager singleton, which holds
 * the selection and raises a change event; each item hears that event and compares the new
 * position with its own to resize itself and fade its check mark. The item therefore never marks
 * itself as selected directly. SetSceneData has to supply the parts before SetData can show
 * anything.
 */
#include "game/UI/Scene/GameplayScene/Choice/ChoiceItemController.h"

#include "game/Managers/Static/CustomFontManager.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {
constexpr float c_ResizeTime = 0.3f;
constexpr float c_CheckFadeTime = 0.1f;
}  // namespace

void ChoiceItemController::SetSceneData(ButtonEx* button, Platform::Text* text, Platform::Image* checkImage)
{
    m_Button = button;
    m_Text = text;
    m_CheckImage = checkImage;
    TransformCache = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    if (button != nullptr) {
        // The handler holds a weak reference, so a click arriving after the item is destroyed does
        // nothing.
        Platform::Ref<ChoiceItemController> self(this);
        button->OnClick.Subscribe([self] {
            if (self)
                self->OnClick();
        });
    }
    ApplyUserFont();
}

void ChoiceItemController::Awake()
{
    Platform::Ref<ChoiceItemController> self(this);
    m_FontHandler = CustomFontManager::OnFontChanged.Subscribe([self] {
        if (self)
            self->ApplyUserFont();
    });
    if (ChoiceUIManager* manager = ChoiceUIManager::Instance())
        m_ChoiceHandler = manager->OnChooseChoiceChange.Subscribe([self](int position) {
            if (self)
                self->OnChooseChoiceChange(position);
        });
    m_Subscribed = true;
}

void ChoiceItemController::OnDestroy()
{
    if (!m_Subscribed)
        return;
    CustomFontManager::OnFontChanged.Unsubscribe(m_FontHandler);
    // The manager may already be gone at this point, and its event with it.
    if (ChoiceUIManager* manager = ChoiceUIManager::Instance())
        manager->OnChooseChoiceChange.Unsubscribe(m_ChoiceHandler);
    m_Subscribed = false;
}

void ChoiceItemController::ApplyUserFont()
{
    if (CustomFontManager::CustomFont && m_Text)
        m_Text->SetFont(CustomFontManager::CustomFont);
}

void ChoiceItemController::SetData(const Choice& choice, int position)
{
    m_Choice = choice;
    m_Position = position;
    if (m_Text)
        m_Text->SetText(choice.Content.ValueOrEmpty());
    if (TransformCache) {
        // A button used again may still be resizing from its last selection; that tween would
        // overwrite the size set next.
        Platform::Tweens::KillTarget(*TransformCache);
        TransformCache->SetSizeDelta({c_Width, c_Height});
    }
}

void ChoiceItemController::OnClick()
{
    ChoiceUIManager* manager = ChoiceUIManager::Instance();
    if (manager == nullptr)
        return;
    // The first click finds another position or c_None and selects; the second finds its own and
    // confirms.
    if (manager->ChooseChoice() == m_Position)
        manager->Confirm(m_Position);
    else
        manager->SetChooseChoice(m_Position);
}

void ChoiceItemController::OnChooseChoiceChange(int position)
{
    // An item without data has position -1, the same value as c_None, so clearing the selection
    // must not count as a match.
    const bool selected = position == m_Position && position != ChoiceUIManager::c_None;
    if (TransformCache)
        Platform::UiTweens::SizeDelta(*TransformCache, {selected ? c_SelectedWidth : c_Width, c_Height}, c_ResizeTime)
            .SetEase(Platform::EaseType::OutBack);
    if (m_CheckImage)
        Platform::UiTweens::Fade(*m_CheckImage, selected ? 1.0f : 0.0f, c_CheckFadeTime);
}

}  // namespace Oskelt
