#pragma once
// One option of the choice list: a button that widens and shows its check mark while selected; a
// click on the selected button confirms it.

#include "game/VNCore/SharedData/Choice.h"
#include "platform/Core/Component.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"

namespace Platform {
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class ChoiceItemController : public Platform::Component {
public:
    /// The width of an option, and of the selected one.
    static constexpr float c_Width = 500;
    static constexpr float c_SelectedWidth = 600;
    static constexpr float c_Height = 64;

    /// The button's position and size.
    Platform::Ref<Platform::RectTransform> TransformCache;

    /// Hands the item its parts (scene data).
    void SetSceneData(ButtonEx* button, Platform::Text* text, Platform::Image* checkImage);
    /// Shows option `choice`, which is entry `position` of the list shown.
    void SetData(const Choice& choice, int position);
    /// The option shown.
    const Choice& GetChoice() const { return m_Choice; }
    /// The option's entry in the list shown.
    int Position() const { return m_Position; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnChooseChoiceChange(int position);
    void ApplyUserFont();

    Platform::Ref<ButtonEx> m_Button;
    Platform::Ref<Platform::Text> m_Text;
    Platform::Ref<Platform::Image> m_CheckImage;
    Choice m_Choice;
    int m_Position = -1;
    Platform::Event<>::Id m_FontHandler{};
    Platform::Event<int>::Id m_ChoiceHandler{};
    bool m_Subscribed = false;
};

}  // namespace Oskelt
