// The single-line input field: focus, typing, the input method's composition, editing keys,
// notifications and the end of an edit.

#include "platform/UI/UiTestSupport.h"

#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

// Builds a 600 by 80 field with a text and a placeholder inside it and records its two
// notifications. Tests queue keys, text or compositions and run a frame, after which they read the
// field, its label and the recorded lists.
class InputFieldTest : public UiTest::UiFixture {
protected:
    InputFieldTest()
    {
        Canvas* canvas = UiTest::MakeCanvas();
        Image* box = MakeImage("Field", &canvas->GetTransform(), {0, 0}, {600, 80});
        Field = box->GetGameObject().AddComponent<InputField>();
        // The size is added to the stretched anchors below, so -20 means a margin of 10 on each
        // side: the placeholder measures 580 by 60 in the 600 by 80 field. The text gets the same
        // margins.
        RectTransform* placeholderRect = MakeRect("Placeholder", &box->GetTransform(), {0, 0}, {-20, -20});
        placeholderRect->SetAnchors({0, 0}, {1, 1});
        Hint = placeholderRect->GetGameObject().AddComponent<Text>();
        Hint->SetText("输入名称");
        RectTransform* textRect = MakeRect("Text", &box->GetTransform(), {0, 0}, {-20, -20});
        textRect->SetAnchors({0, 0}, {1, 1});
        Label = textRect->GetGameObject().AddComponent<Text>();
        Label->SetFontSize(40);
        Label->SetColor({0, 0, 0, 1});
        Field->SetTextComponent(Label);
        Field->SetPlaceholder(Hint);
        Field->OnValueChanged.Subscribe([this](const std::string& text) { Changes.push_back(text); });
        Field->OnEndEdit.Subscribe([this](const std::string& text) { Ends.push_back(text); });
        Frame();
    }

    /// A key pressed and released within one frame.
    void Tap(KeyCode key)
    {
        Keys.QueueKey(key, true);
        Keys.QueueKey(key, false);
        Frame();
    }
    /// A key pressed while `modifier` is held.
    void Chord(KeyCode modifier, KeyCode key)
    {
        // The modifier goes down before the key and comes up in a later frame, so it is held for
        // the whole frame in which Tap's key is handled.
        Keys.QueueKey(modifier, true);
        Tap(key);
        Keys.QueueKey(modifier, false);
        Frame();
    }
    // Each call replaces the composition before it: "ni" followed by "你" leaves only "你". The
    // cursor counts characters.
    void Compose(const std::string& text, int cursor)
    {
        Keys.QueueComposition(text, cursor, 0);
        Frame();
    }
    // The composition is emptied before the text is queued, so the composed string does not stay
    // beside the characters that replace it.
    void Commit(const std::string& text)
    {
        Keys.QueueComposition("", 0, 0);
        Keys.QueueText(text);
        Frame();
    }
    void Focus() { ClickAt(At({0, 0})); }

    InputField* Field;
    Text* Label;
    Text* Hint;
    std::vector<std::string> Changes;
    std::vector<std::string> Ends;
};

using Texts = std::vector<std::string>;

TEST_F(InputFieldTest, ComposedChineseIsShownAtTheCaretAndTakenWhenCommitted)
{
    EXPECT_TRUE(Hint->IsEnabled());
    Focus();
    ASSERT_TRUE(Field->IsFocused());
    EXPECT_TRUE(Keys.IsTextInputActive());

    Compose("ni", 2);
    Compose("你", 1);
    EXPECT_EQ(Field->GetText(), "");
    EXPECT_EQ(Field->CompositionString(), "你");
    EXPECT_EQ(Label->GetText(), "你");  // shown, not yet taken
    // The placeholder hides as soon as a composition is shown, even though the field's own text is
    // still empty.
    EXPECT_FALSE(Hint->IsEnabled());
    EXPECT_TRUE(Changes.empty());

    Commit("你好");
    EXPECT_EQ(Field->GetText(), "你好");
    EXPECT_EQ(Field->CompositionString(), "");
    // The caret counts characters: "你好" gives 2, although it takes six bytes in UTF-8.
    EXPECT_EQ(Field->CaretPosition(), 2);
    Commit("！");
    Tap(KeyCode::Backspace);  // removes one character, not one byte
    // With "你好" left, the caret goes from 2 to 1, which puts the next composition between the two
    // characters.
    Tap(KeyCode::LeftArrow);
    Compose("men", 3);
    EXPECT_EQ(Label->GetText(), "你men好");  // the composition sits at the caret
    Commit("们");
    EXPECT_EQ(Field->GetText(), "你们好");
    // Compositions add nothing here. The four entries are the first commit, the added mark, the
    // Backspace and the last commit.
    EXPECT_EQ(Changes, (Texts{"你好", "你好！", "你好", "你们好"}));

    Tap(KeyCode::Return);
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_FALSE(Keys.IsTextInputActive());
    EXPECT_EQ(Ends, (Texts{"你们好"}));
    Commit("不会进来");  // typing after the edit ended reaches nothing
    EXPECT_EQ(Field->GetText(), "你们好");
}

TEST_F(InputFieldTest, SettingTheTextReportsAChangeUnlessToldNotTo)
{
    Field->SetText("Tag1");
    Field->SetText("Tag1");  // the same text again is no change
    Field->SetTextWithoutNotify("Tag2");
    EXPECT_EQ(Field->GetText(), "Tag2");
    EXPECT_EQ(Label->GetText(), "Tag2");
    Field->SetText("第一行\n第二行");
    EXPECT_EQ(Field->GetText(), "第一行第二行");  // one line only
    EXPECT_EQ(Changes, (Texts{"Tag1", "第一行第二行"}));

    // A handler that shortens the text sees its own change reported too, as a tag page does.
    Changes.clear();
    // The fixture's recorder was subscribed first, so it notes each value before this handler
    // shortens it. SetText calls the handler again from within, and the nesting ends at three
    // characters: 6, 5, 4, 3.
    Field->OnValueChanged.Subscribe([this](const std::string& text) {
        if (text.size() > 3)
            Field->SetText(text.substr(0, text.size() - 1));
    });
    Field->SetText("abcdef");
    EXPECT_EQ(Field->GetText(), "abc");
    EXPECT_EQ(Changes, (Texts{"abcdef", "abcde", "abcd", "abc"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters)
{
    Field->CharacterLimit = 3;
    Focus();
    Commit("汉字");
    // Two of the three places are taken, so only the first character of this commit fits and the
    // rest is dropped. SetText below is cut in the same way.
    Commit("输入法");
    EXPECT_EQ(Field->GetText(), "汉字输");
    Field->SetText("abcdef");
    EXPECT_EQ(Field->GetText(), "abc");
}

TEST_F(InputFieldTest, SelectionsAreReplacedAndEscapeRestoresTheText)
{
    // Set before the field gets the focus, this is the text that Escape brings back, whatever is
    // typed in between.
    Field->SetText("abcdef");
    Focus();
    Chord(KeyCode::LeftControl, KeyCode::A);
    EXPECT_EQ(Field->SelectedText(), "abcdef");
    Commit("x");
    EXPECT_EQ(Field->GetText(), "x");
    Commit("yz");
    // Home puts the caret before "xyz", and each shifted arrow then extends the selection by one
    // character, giving "xy".
    Tap(KeyCode::Home);
    Chord(KeyCode::LeftShift, KeyCode::RightArrow);
    Chord(KeyCode::LeftShift, KeyCode::RightArrow);
    EXPECT_EQ(Field->SelectedText(), "xy");
    Tap(KeyCode::Delete);
    EXPECT_EQ(Field->GetText(), "z");

    Tap(KeyCode::Escape);
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_EQ(Field->GetText(), "abcdef");
    // The end of the edit is reported after Escape too, and it carries the restored text, not the
    // "z" that was there before.
    EXPECT_EQ(Ends, (Texts{"abcdef"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndClicksPlaceTheCaret)
{
    Field->SetText("abcdef");
    // The field starts at x -300 and its text at -290, so this point lies in the margin, still on
    // the field.
    ClickAt(At({-295, 0}));  // the far left of the field: before the first character
    EXPECT_TRUE(Field->IsFocused());
    EXPECT_EQ(Field->CaretPosition(), 0);
    const TextInfo& info = Label->GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 6);
    // Just right of the third character's start: the caret goes before it.
    const float thirdStart = info.Characters[2].Origin.x;
    // Field and label are both centred on the canvas, so an x taken from the label's layout can
    // serve as a canvas position here.
    ClickAt(At({thirdStart + 2, 0}));
    EXPECT_EQ(Field->CaretPosition(), 2);
    ClickAt(At({280, 0}));
    EXPECT_EQ(Field->CaretPosition(), 6);
    // Further clicks inside the field only move the caret. They do not end the edit and start a
    // new one.
    EXPECT_TRUE(Ends.empty());

    ClickAt(At({0, 400}));  // on nothing
    EXPECT_FALSE(Field->IsFocused());
    EXPECT_EQ(Ends, (Texts{"abcdef"}));
}

TEST_F(InputFieldTest, ThePreferredWidthIsTheTextsWidthPlusTheMargins)
{
    Field->SetText("");
    // With no text, what remains is the two side margins of 10 each.
    EXPECT_FLOAT_EQ(Field->PreferredWidth(), 20);
    Field->SetText("标签");
    const float width = Field->PreferredWidth();
    EXPECT_NEAR(width, 20 + Label->GetPreferredValues("标签").x, 1e-3f);
    EXPECT_GT(width, 20 + 60);  // two characters of size 40
}

}  // namespace
