/*
 * Shows a list of options as pooled buttons, tracks which one is selected and passes the confirmed
 * one to the callback given with the list. The items call SetChooseChoice and Confirm, and learn
 * of changes through OnChooseChoiceChange.
 */
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"

#include "game/UI/Scene/GameplayScene/Choice/ChoiceItemController.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt {

void ChoiceUIManager::SetSceneData(ItemTemplate itemTemplate, Platform::Transform* itemParent,
                                   Platform::CanvasGroup* canvasGroup, Platform::GameObject* choicePanel)
{
    m_ChoiceItemTemplate = std::move(itemTemplate);
    m_ChoiceItemParent = itemParent;
    m_CanvasGroup = canvasGroup;
    m_ChoicePanel = choicePanel;
    m_ChoiceItemPool = std::make_unique<Ostrel<ChoiceItemController>>(m_ChoiceItemTemplate, itemParent);
}

void ChoiceUIManager::ShowChoices(const std::vector<Choice>& choices, std::function<void(const Choice&)> callback)
{
    // Clears the old selection while the buttons still carry their old positions, so the selected
    // one shrinks back.
    SetChooseChoice(c_None);
    ChoiceCallback = std::move(callback);
    m_Shown = choices;
    if (m_ChoicePanel)
        m_ChoicePanel->SetActive(true);
    if (!m_ChoiceItemPool)
        return;
    float y = 0;
    // Runs from the last option up: with three options, entry 2 sits at y 0, entry 1 at 100 and
    // entry 0 on top at 200.
    for (int i = static_cast<int>(m_Shown.size()) - 1; i >= 0; --i) {
        ChoiceItemController* item = m_ChoiceItemPool->GetObject();
        if (item->TransformCache)
            item->TransformCache->SetAnchoredPosition({0, y});
        item->SetData(m_Shown[static_cast<std::size_t>(i)], i);
        y += c_Spacing;
    }
    m_ChoiceItemPool->OnUpdate();
}

void ChoiceUIManager::Close()
{
    if (m_ChoicePanel)
        m_ChoicePanel->SetActive(false);
}

void ChoiceUIManager::SetChooseChoice(int position)
{
    if (position == m_ChooseChoice)
        return;
    m_ChooseChoice = position;
    OnChooseChoiceChange.Raise(position);
}

void ChoiceUIManager::Confirm(int position)
{
    // The lower bound also turns away c_None.
    if (position < 0 || position >= static_cast<int>(m_Shown.size()) || !ChoiceCallback)
        return;
    // The callback may show the next choice, replacing the list and the callback.
    const Choice picked = m_Shown[static_cast<std::size_t>(position)];
    // A copy is called because replacing ChoiceCallback during the call would destroy the function
    // being run.
    auto callback = ChoiceCallback;
    callback(picked);
}

std::vector<ChoiceItemController*> ChoiceUIManager::Items() const
{
    return m_ChoiceItemPool ? m_ChoiceItemPool->Items() : std::vector<ChoiceItemController*>{};
}

}  // namespace Oskelt
