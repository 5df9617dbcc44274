/*
 * Edits one line of UTF-8 text, with the caret and the selection anchor counted in code points and
 * turned into byte offsets only where the string is cut. Typed text, pasted text and deletions go
 * through ReplaceRange to Assign, which cleans and limits the text, keeps both positions in range,
 * refreshes the label and raises OnValueChanged last. OnUpdateSelected feeds in text events first
 * and keys second, and does so only between ActivateInputField and DeactivateInputField. An input
 * method's composition stays apart from the text and is merged only for display. LateUpdate keeps
 * a separate caret graphic lying over the text while the field is focused.
 */
#include "platform/UI/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Strings/Utf8.h"
#include "platform/UI/EventSystem.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/RectTransformUtility.h"
#include "platform/UI/Text.h"

namespace Platform {
namespace {

float UnscaledNow()
{
    return Runtime::Exists() ? Runtime::Current().Clock().UnscaledTime() : 0.0f;
}

// Byte offset of every code point of `text`, and the text's size last.
std::vector<size_t> Offsets(std::string_view text)
{
    // The closing entry means the list is never empty and that a caret after the last character
    // has an offset too. For "aé€" the offsets are 0, 1, 3 and 6, which makes Length() 3.
    std::vector<size_t> offsets;
    for (size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).Size)
        offsets.push_back(at);
    offsets.push_back(text.size());
    return offsets;
}

int Length(std::string_view text)
{
    return static_cast<int>(Offsets(text).size()) - 1;
}

// The first `count` code points of `text`.
std::string_view Prefix(std::string_view text, int count)
{
    const std::vector<size_t> offsets = Offsets(text);
    count = std::clamp(count, 0, static_cast<int>(offsets.size()) - 1);
    return text.substr(0, offsets[static_cast<size_t>(count)]);
}

// One line of text as a field holds it: broken bytes replaced, control characters (line breaks
// among them) removed.
std::string Clean(std::string_view text)
{
    const std::string valid = ReplaceInvalidUtf8(text);
    std::string clean;
    clean.reserve(valid.size());
    // Looking at single bytes cannot split a character, since the bytes of a multi-byte UTF-8
    // sequence are all 0x80 or above. The cast matters: where char is signed those bytes are
    // negative and would be dropped as control characters.
    for (char c : valid)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean.push_back(c);
    return clean;
}

}  // namespace

// The caret and the selection of a focused field, drawn just behind its text, in the text's space.
class InputFieldCaret : public Graphic {
public:
    // Set by LateUpdate when it makes the caret; without an owner nothing is drawn.
    Ref<InputField> Owner;
    bool Visible = false;  // the caret's blink phase when the mesh was built

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override
    {
        InputField* field = Owner.Get();
        Text* text = field ? field->TextComponent() : nullptr;
        if (!field || !text || !field->IsFocused())
            return;
        const TextInfo& info = text->GetTextInfo();
        const float fontSize = text->FontSize();
        // Used while the text has no lines to measure: the bar is one font size high and centred,
        // so a height of 40 with a font size of 20 puts it 10 above the rectangle's bottom.
        float bottom = rect.Y + (rect.Height - fontSize) * 0.5f, top = bottom + fontSize;
        if (!info.Lines.empty()) {
            bottom = info.Lines[0].Descender;
            top = info.Lines[0].Ascender;
        }
        // Gives the x of the gap before character `index`. An index at or past the end gives the
        // end of the last character, and an empty text gives the place where its alignment would
        // start the first one.
        auto edge = [&](int index) {
            const int count = info.CharacterCount();
            if (count == 0) {
                switch (text->Rich().GetHorizontalAlignment()) {
                case HorizontalAlignment::Left: return rect.X;
                case HorizontalAlignment::Center: return rect.X + rect.Width * 0.5f;
                case HorizontalAlignment::Right: return rect.X + rect.Width;
                }
            }
            if (index < count)
                return info.Characters[static_cast<size_t>(index)].Origin.x;
            return info.Characters[static_cast<size_t>(count - 1)].XAdvance;
        };
        const int caret = field->DisplayCaret();
        // A selection replaces the caret. It is not drawn during a composition, because m_Caret
        // and m_Anchor count characters of m_Text while the text component then shows the
        // composition in between.
        if (field->m_Caret != field->m_Anchor && field->m_Composition.empty()) {
            const float from = edge(std::min(field->m_Caret, field->m_Anchor));
            const float to = edge(std::max(field->m_Caret, field->m_Anchor));
            mesh.AddQuad({from, bottom}, {to, top}, ToVec4(field->SelectionColor));
        } else if (Visible) {
            const float x = edge(caret);
            mesh.AddQuad({x - field->CaretWidth * 0.5f, bottom}, {x + field->CaretWidth * 0.5f, top}, ToVec4(field->CaretColor));
        }
    }
};

InputField::InputField() = default;
InputField::~InputField() = default;

void InputField::SetText(std::string text)
{
    Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Assign(std::move(text), false);
}

// The one place where m_Text changes. Both positions are clamped to the new length and the label
// is refreshed before the event, so a handler that reads or sets the text finds the field
// consistent. With the caret at 5 in "hello", setting "hi" moves it to 2. Text that comes out
// equal after cleaning and cutting raises no event.
void InputField::Assign(std::string text, bool notify)
{
    text = Clean(text);
    if (CharacterLimit > 0 && Length(text) > CharacterLimit)
        text = std::string(Prefix(text, CharacterLimit));
    const int length = Length(text);
    m_Caret = std::clamp(m_Caret, 0, length);
    m_Anchor = std::clamp(m_Anchor, 0, length);
    if (text == m_Text) {
        UpdateLabel();
        return;
    }
    m_Text = std::move(text);
    UpdateLabel();
    if (notify)
        OnValueChanged.RaiseGuarded("Input field " + GetGameObject().Name() + " value change", m_Text);
}

void InputField::SetTextComponent(Text* text)
{
    m_TextComponent = text;
    if (text) {
        // Carets and selections index the laid-out characters by code point. Tags that were read
        // would take up code points without showing as characters, and wrapping would break the
        // single line the caret is drawn on.
        text->SetRichTextEnabled(false);
        text->SetWordWrap(false);
    }
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_Placeholder = placeholder;
    UpdateLabel();
}

// Does nothing during a running edit, so a second call keeps the text saved for Escape and the
// caret where it is.
void InputField::ActivateInputField()
{
    if (m_Focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    m_Focused = true;
    m_OriginalText = m_Text;
    m_Composition.clear();
    m_Caret = m_Anchor = Length(m_Text);
    if (Input::Exists())
        Input::Current().StartTextInput();
    RestartBlink();
    UpdateLabel();
}

// The state is cleared before OnEndEdit is raised, so a handler sees an unfocused field and may
// call this again without a second event. A composition not yet committed is dropped and is not
// part of the reported text.
void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    m_Focused = false;
    m_Dragging = false;
    m_Composition.clear();
    m_Anchor = m_Caret;
    if (Input::Exists())
        Input::Current().StopTextInput();
    UpdateLabel();
    OnEndEdit.RaiseGuarded("Input field " + GetGameObject().Name() + " end of edit", m_Text);
}

void InputField::SetCaretPosition(int position)
{
    MoveCaret(position, false);
}

void InputField::SelectAll()
{
    m_Anchor = 0;
    m_Caret = Length(m_Text);
    UpdateLabel();
}

std::string InputField::SelectedText() const
{
    // The offsets are indexed without a check, which relies on both positions staying within 0 and
    // the text's length, as Assign and MoveCaret ensure.
    const std::vector<size_t> offsets = Offsets(m_Text);
    const size_t from = offsets[static_cast<size_t>(std::min(m_Caret, m_Anchor))];
    const size_t to = offsets[static_cast<size_t>(std::max(m_Caret, m_Anchor))];
    return m_Text.substr(from, to - from);
}

float InputField::PreferredWidth()
{
    Text* text = m_TextComponent.Get();
    if (!text)
        return 0;
    float margins = 0;
    const RectTransform* own = dynamic_cast<const RectTransform*>(&GetTransform());
    // The margins are the difference between the two widths: a field of 200 around a text of 180
    // gives 20, so text 95 wide needs 115. Without both rect transforms they count as 0.
    if (const RectTransform* textRect = text->GetRectTransform(); own && textRect)
        margins = own->Rect().Width - textRect->Rect().Width;
    return text->GetPreferredValues(m_Text).x + margins;
}

// Callers may pass a position outside the text, such as -1 from Left at the start. With `extend`
// the anchor stays, and the span between it and the caret is the selection.
void InputField::MoveCaret(int position, bool extend)
{
    m_Caret = std::clamp(position, 0, Length(m_Text));
    if (!extend)
        m_Anchor = m_Caret;
    RestartBlink();
    UpdateLabel();
}

void InputField::ReplaceRange(int from, int to, std::string_view text)
{
    const std::vector<size_t> offsets = Offsets(m_Text);
    const size_t begin = offsets[static_cast<size_t>(std::clamp(from, 0, static_cast<int>(offsets.size()) - 1))];
    const size_t end = offsets[static_cast<size_t>(std::clamp(to, 0, static_cast<int>(offsets.size()) - 1))];
    std::string changed = m_Text.substr(0, begin);
    changed += text;
    changed += m_Text.substr(end);
    // Set before Assign, which clamps both positions to the new text and may raise an event.
    // Setting them afterwards would overwrite a caret that a handler had moved.
    m_Caret = m_Anchor = from + Length(text);
    RestartBlink();
    Assign(std::move(changed), true);
}

void InputField::Insert(std::string_view typed)
{
    std::string clean = Clean(typed);
    const int from = std::min(m_Caret, m_Anchor), to = std::max(m_Caret, m_Anchor);
    if (CharacterLimit > 0) {
        // Selected characters are about to go, so they count as room: with a limit of 10, 8
        // characters and 3 of them selected, 10 - (8 - 3) = 5 fit. Cutting the typed text here
        // keeps Assign from cutting the end of the existing text instead.
        const int room = std::max(0, CharacterLimit - (Length(m_Text) - (to - from)));
        clean = std::string(Prefix(clean, room));
    }
    if (clean.empty() && from == to)
        return;
    ReplaceRange(from, to, clean);
}

// The result tells the Backspace and Delete keys whether a selection was removed, in which case
// they leave the neighbouring character alone.
bool InputField::DeleteSelection()
{
    if (m_Caret == m_Anchor)
        return false;
    ReplaceRange(std::min(m_Caret, m_Anchor), std::max(m_Caret, m_Anchor), "");
    return true;
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!m_Focused)
        return;
    // A field that stops being interactable during an edit ends it here, with OnEndEdit raised.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    eventData.Used = true;
    if (!Input::Exists())
        return;
    const Input& input = Input::Current();
    for (const TextInputEvent& event : input.TextEvents()) {
        // Insert raises OnValueChanged, and a handler may end the edit; the remaining events are
        // then dropped.
        if (!m_Focused)
            return;
        if (event.Type == TextInputEvent::Kind::Commit) {
            m_Composition.clear();
            Insert(event.Text);
        } else {
            m_Composition = Clean(event.Text);
            // The cursor is clamped to the cleaned composition, which may be shorter than the text
            // the event carried.
            m_CompositionCursor = std::clamp(event.CursorStart, 0, Length(m_Composition));
            RestartBlink();
            UpdateLabel();
        }
    }
    if (m_Focused)
        HandleKeys();
}

void InputField::HandleKeys()
{
    const Input& input = Input::Current();
    // While the input method composes, the keys are its own.
    if (!m_Composition.empty())
        return;
    const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl) ||
                         input.GetKey(KeyCode::LeftCommand) || input.GetKey(KeyCode::RightCommand);
    const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    const int length = Length(m_Text);
    const bool selected = m_Caret != m_Anchor;

    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        DeactivateInputField();
        return;
    }
    if (input.GetKeyDown(KeyCode::Escape)) {
        // The old text is restored before the edit ends, so OnEndEdit reports it. OnValueChanged
        // is raised first if the text had changed.
        Assign(m_OriginalText, true);
        DeactivateInputField();
        return;
    }
    if (control && input.GetKeyDown(KeyCode::A)) {
        SelectAll();
        return;
    }
    if (control && (input.GetKeyDown(KeyCode::C) || input.GetKeyDown(KeyCode::X))) {
        if (selected && SDL_WasInit(SDL_INIT_VIDEO))
            SDL_SetClipboardText(SelectedText().c_str());
        if (input.GetKeyDown(KeyCode::X))
            DeleteSelection();
        return;
    }
    if (control && input.GetKeyDown(KeyCode::V)) {
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
            if (char* pasted = SDL_GetClipboardText()) {
                // SDL's buffer has to be released with SDL_free, so the text is copied first.
                // Insert then removes control characters, and a pasted "a", line break, "b"
                // arrives as "ab".
                const std::string text = pasted;
                SDL_free(pasted);
                Insert(text);
            }
        }
        return;
    }
    if (input.GetKeyRepeat(KeyCode::Backspace)) {
        if (!DeleteSelection() && m_Caret > 0)
            ReplaceRange(m_Caret - 1, m_Caret, "");
    } else if (input.GetKeyRepeat(KeyCode::Delete)) {
        if (!DeleteSelection() && m_Caret < length)
            ReplaceRange(m_Caret, m_Caret + 1, "");
    } else if (input.GetKeyRepeat(KeyCode::LeftArrow)) {
        // Without Shift an arrow collapses a selection to its edge and does not step on: with 2 to
        // 5 selected, Left goes to 2 and Right to 5.
        MoveCaret(selected && !shift ? std::min(m_Caret, m_Anchor) : m_Caret - 1, shift);
    } else if (input.GetKeyRepeat(KeyCode::RightArrow)) {
        MoveCaret(selected && !shift ? std::max(m_Caret, m_Anchor) : m_Caret + 1, shift);
    } else if (input.GetKeyDown(KeyCode::Home) || input.GetKeyDown(KeyCode::UpArrow)) {
        MoveCaret(0, shift);
    } else if (input.GetKeyDown(KeyCode::End) || input.GetKeyDown(KeyCode::DownArrow)) {
        MoveCaret(length, shift);
    }
}

// The composition is inserted at the caret: "abcd" with the caret at 2 and the composition "xy"
// shows "abxycd". m_Text itself stays as it was.
std::string InputField::DisplayText() const
{
    if (!m_Focused || m_Composition.empty())
        return m_Text;
    const std::string_view before = Prefix(m_Text, m_Caret);
    return std::string(before) + m_Composition + m_Text.substr(before.size());
}

int InputField::DisplayCaret() const
{
    // m_CompositionCursor keeps its old value when the composition is cleared, so it counts only
    // while there is one. In the example of DisplayText, a cursor of 1 gives 3.
    return m_Caret + (m_Composition.empty() ? 0 : m_CompositionCursor);
}

// Picks the gap nearest to the pointer, so the second half of a character leads to the place after
// it. With gaps at 0, 10, 20 and 30, a press at 16 gives 2; an exact tie gives the lower index.
// When the point cannot be mapped into the text, the caret stays put.
int InputField::CharacterIndexAt(glm::vec2 screenPoint)
{
    Text* text = m_TextComponent.Get();
    const RectTransform* rect = text ? text->GetRectTransform() : nullptr;
    glm::vec2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local))
        return m_Caret;
    const TextInfo& info = text->GetTextInfo();
    // The laid-out text may hold a composition and be longer than m_Text, so the result is kept
    // within m_Text.
    const int count = std::min(info.CharacterCount(), Length(m_Text));
    int best = 0;
    float bestDistance = INFINITY;
    for (int i = 0; i <= count; ++i) {
        const float x = i < count ? info.Characters[static_cast<size_t>(i)].Origin.x
                                  : (count > 0 ? info.Characters[static_cast<size_t>(count - 1)].XAdvance : local.x);
        if (std::abs(x - local.x) < bestDistance) {
            bestDistance = std::abs(x - local.x);
            best = i;
        }
    }
    return best;
}

void InputField::RestartBlink()
{
    m_BlinkStart = UnscaledNow();
}

void InputField::UpdateLabel()
{
    const std::string display = DisplayText();
    if (Text* text = m_TextComponent.Get(); text && text->GetText() != display)
        text->SetText(display);
    // The display text is tested and not m_Text, so the placeholder also gives way to a
    // composition in an empty field.
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(display.empty());
    if (InputFieldCaret* caret = m_CaretGraphic.Get())
        caret->SetVerticesDirty();
}

void InputField::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);
    ActivateInputField();
    if (!m_Focused)
        return;
    const bool shift = Input::Exists() && (Input::Current().GetKey(KeyCode::LeftShift) || Input::Current().GetKey(KeyCode::RightShift));
    // Activation puts caret and anchor at the end, so the caret is placed afterwards. With Shift
    // the anchor stays, and a press that has just focused the field selects from the pointer to
    // the end.
    MoveCaret(CharacterIndexAt(eventData.Position), shift);
}

void InputField::OnBeginDrag(PointerEventData& eventData)
{
    // The button is checked once here, and OnDrag relies on the flag. DeactivateInputField clears
    // it too, so a drag cannot go on selecting in a later edit.
    m_Dragging = m_Focused && eventData.Button == PointerButton::Left;
}

void InputField::OnDrag(PointerEventData& eventData)
{
    if (m_Dragging && m_Focused)
        MoveCaret(CharacterIndexAt(eventData.Position), true);
}

void InputField::OnEndDrag(PointerEventData& eventData)
{
    m_Dragging = false;
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::LateUpdate()
{
    Text* text = m_TextComponent.Get();
    if (!text)
        return;
    UpdateLabel();
    if (!m_Focused) {
        if (InputFieldCaret* caret = m_CaretGraphic.Get())
            caret->SetEnabled(false);
        return;
    }
    InputFieldCaret* caret = m_CaretGraphic.Get();
    auto* textRect = text->GetRectTransform();
    // Made on the first focused frame and then reused; losing the focus only disables it. It is a
    // sibling of the text, so copying the text's rect values below makes the two coincide.
    if (!caret && textRect) {
        GameObject* object = GameObject::CreateWith<RectTransform>(GetGameObject().Name() + " Caret", textRect->Parent());
        // Taking over the text's sibling index places the caret before the text, and so behind it.
        object->GetTransform().SetSiblingIndex(textRect->GetSiblingIndex());
        caret = object->AddComponent<InputFieldCaret>();
        caret->Owner = this;
        caret->SetRaycastTarget(false);
        m_CaretGraphic = caret;
    }
    if (!caret || !textRect)
        return;
    // The caret lies exactly over the text, just behind it.
    auto& rect = static_cast<RectTransform&>(caret->GetTransform());
    rect.SetAnchors(textRect->AnchorMin(), textRect->AnchorMax());
    rect.SetPivot(textRect->Pivot());
    rect.SetSizeDelta(textRect->SizeDelta());
    rect.SetAnchoredPosition(textRect->AnchoredPosition());
    rect.SetLocalScale(textRect->LocalScale());
    rect.SetLocalRotation(textRect->LocalRotation());
    caret->SetEnabled(true);
    // The caret shows for the first half of each period: at 0.85 blinks per second that is about
    // 0.59 of 1.18 seconds. RestartBlink sets the elapsed time to 0, so the caret is visible right
    // after typing or moving. A rate of 0 keeps it shown.
    const float period = CaretBlinkRate > 0 ? 1 / CaretBlinkRate : 0;
    caret->Visible = period <= 0 || std::fmod(UnscaledNow() - m_BlinkStart, period) < period * 0.5f;
    // Neither the blink phase nor the selection is noticed by GetMesh(), so the mesh is marked
    // dirty on each focused frame.
    caret->SetVerticesDirty();
}

void InputField::OnDisable()
{
    // Ends a running edit, so text input is stopped and OnEndEdit is raised for a field disabled
    // while typing.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Platform
