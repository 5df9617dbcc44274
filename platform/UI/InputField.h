#pragma once
// A single-line text field. Pressing it (left button) focuses it, places the caret under the
// pointer and starts the platform's text input, so the input method may open; dragging selects.
// While focused it takes committed text (UTF-8, one code point per character) at the caret,
// replacing the selection, and shows the input method's composition at the caret until it is
// committed; Backspace, Delete, the arrows, Home and End (Shift extends the selection), Ctrl+A,
// Ctrl+C, Ctrl+X and Ctrl+V edit as usual. Enter ends the edit, and so does pressing anything
// else (the field loses the selection); Escape ends it with the text it had when the edit began.
//
// OnValueChanged is raised after every change of the text, typed or set by SetText; OnEndEdit
// when an edit ends, with the text. A handler may set the text again (the change is reported
// again). The text component shows the text (its tags are not read), the placeholder graphic is
// shown while the field is empty, and a caret and selection graphic is made beside the text.

#include <string>
#include <string_view>

#include "platform/Core/Color.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"
#include "platform/UI/Selectable.h"

namespace Platform {

class Graphic;
class Text;
class InputFieldCaret;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    InputField();
    ~InputField() override;

    /// Raised with the new text after every change.
    Event<std::string> OnValueChanged;
    /// Raised with the text when an edit ends.
    Event<std::string> OnEndEdit;

    /// Most characters (code points) the text may hold; 0: no limit.
    int CharacterLimit = 0;
    /// Colour of the caret.
    Color CaretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    /// Width of the caret in canvas units.
    float CaretWidth = 2;
    /// Colour behind selected characters.
    Color SelectionColor{168 / 255.0f, 206 / 255.0f, 255 / 255.0f, 192 / 255.0f};
    /// Blinks of the caret per second (0: it does not blink).
    float CaretBlinkRate = 0.85f;

    /// The text.
    const std::string& GetText() const { return m_Text; }
    /// Sets the text (broken UTF-8 replaced, line breaks removed, cut to the limit); a change is reported.
    void SetText(std::string text);
    /// Sets the text without raising OnValueChanged.
    void SetTextWithoutNotify(std::string text);

    /// The text component that shows the text.
    Text* TextComponent() const { return m_TextComponent.Get(); }
    /// Sets the text component (its tags are switched off and its lines no longer wrap).
    void SetTextComponent(Text* text);
    /// The graphic shown while the field is empty, or null.
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    /// Sets the placeholder graphic.
    void SetPlaceholder(Graphic* placeholder);

    /// True while the field takes typing.
    bool IsFocused() const { return m_Focused; }
    /// Starts an edit (the field must be active and interactable).
    void ActivateInputField();
    /// Ends an edit: OnEndEdit is raised.
    void DeactivateInputField();

    /// The caret, in characters from the start of the text.
    int CaretPosition() const { return m_Caret; }
    /// The other end of the selection (the caret when nothing is selected).
    int SelectionAnchor() const { return m_Anchor; }
    /// Moves the caret, selecting nothing.
    void SetCaretPosition(int position);
    /// Selects the whole text.
    void SelectAll();
    /// The selected characters.
    std::string SelectedText() const;
    /// The input method's composition shown at the caret (empty when none).
    const std::string& CompositionString() const { return m_Composition; }

    /// The width the field needs for its text: the text's width plus the margins between the
    /// field's rectangle and the text component's.
    float PreferredWidth();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class InputFieldCaret;

    void Assign(std::string text, bool notify);
    void Insert(std::string_view text);
    bool DeleteSelection();
    void ReplaceRange(int from, int to, std::string_view text);
    void MoveCaret(int position, bool extend);
    void HandleKeys();
    void UpdateLabel();
    std::string DisplayText() const;
    int DisplayCaret() const;
    int CharacterIndexAt(glm::vec2 screenPoint);
    void RestartBlink();

    std::string m_Text;
    std::string m_OriginalText;  // when the edit began, for Escape
    std::string m_Composition;
    int m_CompositionCursor = 0;
    int m_Caret = 0;
    int m_Anchor = 0;
    bool m_Focused = false;
    bool m_Dragging = false;
    float m_BlinkStart = 0;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    Ref<InputFieldCaret> m_CaretGraphic;
};

}  // namespace Platform
