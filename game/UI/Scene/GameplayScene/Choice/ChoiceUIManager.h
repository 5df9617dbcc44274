#pragma once
// The choice list: the pending options as a column of buttons, the first on top, each 100 above
// the next. A first click selects an option, a second click on it confirms it.

#include <functional>
#include <memory>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

class ChoiceItemController;

class ChoiceUIManager : public ComponentSingleton<ChoiceUIManager>, public IChoiceUIManager {
public:
    /// Makes one option button under the given parent.
    using ItemTemplate = std::function<ChoiceItemController*(Platform::Transform* parent)>;
    /// No option selected.
    static constexpr int c_None = -1;
    /// Vertical distance between two options.
    static constexpr float c_Spacing = 100;

    /// Hands the list its parts (scene data) and makes its pool of buttons.
    void SetSceneData(ItemTemplate itemTemplate, Platform::Transform* itemParent, Platform::CanvasGroup* canvasGroup,
                      Platform::GameObject* choicePanel);

    void ShowChoices(const std::vector<Choice>& choices, std::function<void(const Choice&)> callback) override;
    void Close() override;

    /// The selected option's entry in the list shown, or c_None.
    int ChooseChoice() const { return m_ChooseChoice; }
    /// Selects an entry; a change raises OnChooseChoiceChange.
    void SetChooseChoice(int position);
    /// Confirms entry `position`: hands its option to the callback.
    void Confirm(int position);

    /// Raised with the new selection whenever it changes.
    Platform::Event<int> OnChooseChoiceChange;
    /// Receives the confirmed option.
    std::function<void(const Choice&)> ChoiceCallback;

    /// Every button made so far (tests and layout checks).
    std::vector<ChoiceItemController*> Items() const;

private:
    ItemTemplate m_ChoiceItemTemplate;
    Platform::Ref<Platform::Transform> m_ChoiceItemParent;
    Platform::Ref<Platform::CanvasGroup> m_CanvasGroup;
    Platform::Ref<Platform::GameObject> m_ChoicePanel;
    int m_ChooseChoice = c_None;
    std::vector<Choice> m_Shown;
    std::unique_ptr<Ostrel<ChoiceItemController>> m_ChoiceItemPool;
};

}  // namespace Oskelt
