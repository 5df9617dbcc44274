// Draws a sample panel (Chinese text, buttons, a slider and a scrolled list) with the GL device
// on an offscreen window and writes it to "ui-sample-panel.png" in the test's working directory
// (the build folder's tests/) for a person to look at. Only coarse facts are asserted: where the
// pieces are, that text leaves ink, that the list is clipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"
#include "platform/UI/UISystem.h"
#include "platform/UI/UiTestSupport.h"
#include "tests/Support/HeadlessGl.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

// Half the layout's 2400 × 1350 in both directions, so one screen pixel covers two layout units;
// Pixel() relies on this ratio.
constexpr glm::ivec2 c_Size{1200, 675};
const Color c_Clear{0.05f, 0.05f, 0.08f, 1};
const Color c_Panel{0.12f, 0.13f, 0.18f, 1};
const Color c_Button{0.25f, 0.45f, 0.85f, 1};
const Color c_Track{0.35f, 0.35f, 0.4f, 1};
const Color c_Fill{0.95f, 0.75f, 0.25f, 1};
const Color c_Row{0.2f, 0.5f, 0.35f, 1};

// The label's rectangle is stretched over its parent with no size of its own, so the text is
// centred on whatever it labels. It is no raycast target, which leaves the pointer to the control
// underneath.
Text* MakeLabel(const std::string& name, Transform* parent, const std::string& content, float size)
{
    RectTransform* rect = MakeRect(name, parent, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return text;
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.25 * 255 = 63.75 becomes 64. Channels
// must lie between 0 and 1, as a larger value would not fit the byte.
Color32 ToBytes(Color c)
{
    return {uint8_t(c.R * 255 + 0.5f), uint8_t(c.G * 255 + 0.5f), uint8_t(c.B * 255 + 0.5f), uint8_t(c.A * 255 + 0.5f)};
}

// Alpha is left out of the comparison. The channels are subtracted as ints, so a darker first
// colour gives a negative difference and does not wrap round.
bool Near(Color32 a, Color32 b, int tolerance = 3)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

class UiScreenshotTest : public testing::Test {
protected:
    UiScreenshotTest()
    {
        // Shader globals and the active render texture are static state that an earlier test may
        // have left set. The GL device comes before the runtime, and the runtime before the input
        // and UI that are built on it.
        ShaderGlobals::Reset();
        RenderTexture::SetActive(nullptr);
        Gl.emplace(c_Size, "ui sample");
        Core.emplace();
        Keys.emplace(*Core);
        Ui.emplace(*Core);
    }
    // Takes things down in the reverse order of construction: the UI and input refer to the
    // runtime, and the GL device has to outlast them all.
    ~UiScreenshotTest() override
    {
        Ui.reset();
        Keys.reset();
        Core.reset();
        Gl.reset();
    }

    /// A point of the 2400 × 1350 layout in screen pixels.
    static glm::ivec2 Pixel(glm::vec2 layout) { return glm::ivec2(glm::vec2(c_Size) * 0.5f + layout * 0.5f); }
    // Valid once the test has filled Pixels; the point must lie on the screen, as the index is not
    // checked. Rows count upwards like the layout's y: (-1150, -650) is pixel (25, 12), at index
    // 12 * 1200 + 25 = 14425.
    Color32 At(glm::vec2 layout) const
    {
        const glm::ivec2 p = Pixel(layout);
        return Pixels[static_cast<size_t>(p.y) * c_Size.x + p.x];
    }
    /// Pixels in a layout box that are much brighter than `background`.
    int Ink(glm::vec2 center, glm::vec2 size, Color32 background) const
    {
        int count = 0;
        // The box includes its low edges and leaves out its high ones. A layout size of 1000 × 120
        // covers 500 × 60 pixels.
        const glm::ivec2 low = Pixel(center - size * 0.5f), high = Pixel(center + size * 0.5f);
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x) {
                const Color32 p = Pixels[static_cast<size_t>(y) * c_Size.x + x];
                // The comparison adds 1 or 0. The three channels together must exceed the
                // background's sum by more than 240, about 80 a channel, so faint glyph edges are
                // not counted. On the panel, 31 + 33 + 46 = 110, so ink starts above 350.
                count += p.R + p.G + p.B > background.R + background.G + background.B + 240;
            }
        return count;
    }

    // Optionals let the constructor reset the global state first and then create these in a chosen
    // order.
    std::optional<TestSupport::HeadlessGl> Gl;
    std::optional<Runtime> Core;
    std::optional<Input> Keys;
    std::optional<UISystem> Ui;
    std::vector<Color32> Pixels;
};

TEST_F(UiScreenshotTest, ASamplePanelDrawsItsTextControlsAndAClippedList)
{
    Canvas* canvas = UiTest::MakeCanvas();
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    // Width and height are both half the layout's, so the scale is 0.5 whatever the weight between
    // them.
    scaler->MatchWidthOrHeight = 0.5f;
    Image* panel = MakeImage("Panel", &canvas->GetTransform(), {0, 0}, {1800, 1150});
    panel->SetColor(c_Panel);
    RectTransform* title = MakeRect("Title", &panel->GetTransform(), {0, 470}, {1600, 120});
    MakeLabel("Title Text", title, "设置 · 文字与声音", 80);

    // Volume slider at 40 %.
    Image* track = MakeImage("Slider", &panel->GetTransform(), {100, 300}, {1200, 40});
    track->SetColor(c_Track);
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    RectTransform* fillArea = MakeRect("Fill Area", &track->GetTransform(), {0, 0}, {0, 0});
    fillArea->SetAnchors({0, 0}, {1, 1});
    Image* fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0});
    fill->SetColor(c_Fill);
    RectTransform* handleArea = MakeRect("Handle Area", &track->GetTransform(), {0, 0}, {0, 0});
    handleArea->SetAnchors({0, 0}, {1, 1});
    Image* handle = MakeImage("Handle", handleArea, {0, 0}, {40, 40});
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetRectTransform());
    // The track runs from -500 to 700, so the fill ends at -500 + 0.4 * 1200 = -20, with the
    // handle centred there.
    slider->SetValue(0.4f);
    RectTransform* volume = MakeRect("Volume", &panel->GetTransform(), {-650, 300}, {300, 80});
    MakeLabel("Volume Text", volume, "音量 40%", 48);

    // A list of eight rows in a masked scroll view, scrolled down by 60.
    Image* listArea = MakeImage("List", &panel->GetTransform(), {0, -80}, {1200, 420});
    listArea->SetColor(c_Panel);
    listArea->GetGameObject().AddComponent<RectMask>();
    auto* list = listArea->GetGameObject().AddComponent<ScrollView>();
    RectTransform* content = MakeRect("Content", &listArea->GetTransform(), {0, 60}, {0, 8 * 110});
    // Hung from the list's top edge by its own top edge, the content moves up as its y grows: 60
    // puts its top 60 above the mask. With 880 of content in a view of 420, that lies within the
    // scroll range of 0 to 460.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    list->SetContent(content);
    for (int i = 0; i < 8; ++i) {
        Image* row = MakeImage("Row", content, {0, 0}, {-40, 100});
        row->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
        row->GetRectTransform()->SetPivot({0.5f, 1});
        // Rows are 100 high at a pitch of 110, which leaves gaps of 10 and makes up the content's
        // 8 * 110. The width of -40 is relative to the stretched anchors: 1200 - 40 = 1160.
        row->GetRectTransform()->SetAnchoredPosition({0, -110.0f * i});
        row->SetColor(c_Row);
        MakeLabel("Row Text", &row->GetTransform(), "第" + std::to_string(i + 1) + "行：示例文本", 44);
    }

    // Two buttons with labels.
    for (const auto& [x, label] : {std::pair{-300.0f, "确定"}, std::pair{300.0f, "取消"}}) {
        Image* button = MakeImage(label, &panel->GetTransform(), {x, -440}, {360, 110});
        button->SetColor(c_Button);
        button->GetGameObject().AddComponent<Button>();
        MakeLabel("Label", &button->GetTransform(), label, 56);
    }

    // The window is cleared before the frame, since the UI is drawn over what is there; clearing
    // afterwards would wipe the picture.
    RenderTexture::BindTarget(nullptr);
    IRenderDevice::Current().Clear({c_Clear.R, c_Clear.G, c_Clear.B, 1});
    Core->RunFrame(1.0 / 60);
    Texture2D shot(c_Size.x, c_Size.y);
    // With no active render texture, ReadPixels takes the window's pixels.
    RenderTexture::SetActive(nullptr);
    shot.ReadPixels({0, 0, c_Size.x, c_Size.y}, 0, 0);
    Pixels = shot.GetPixels32();

    const std::filesystem::path file = std::filesystem::current_path() / "ui-sample-panel.png";
    const std::vector<uint8_t> png = shot.EncodeToPNG();
    // Binary mode keeps bytes that look like line ends unchanged. The temporary stream closes the
    // file at the end of the statement, before its existence is checked.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::cout << "Sample panel written to " << file << "\n";
    EXPECT_TRUE(std::filesystem::exists(file));

    EXPECT_TRUE(Near(At({-1150, -650}), ToBytes(c_Clear))) << "outside the panel";
    EXPECT_TRUE(Near(At({-850, 0}), ToBytes(c_Panel))) << "the panel";
    EXPECT_TRUE(Near(At({-460, -440}), ToBytes(c_Button))) << "a button's edge, beside its label";
    EXPECT_TRUE(Near(At({100 - 600 + 120, 300}), ToBytes(c_Fill))) << "the slider's fill at 10 %";
    EXPECT_TRUE(Near(At({100 + 300, 300}), ToBytes(c_Track))) << "the slider's track at 75 %";
    // The list spans y from -290 to 130 and the first row, moved up by 60, from 90 to 190. This
    // point at 100 is in the part left by the mask; the next one, at 150, is in the part cut off.
    EXPECT_TRUE(Near(At({-500, -80 + 210 - 30}), ToBytes(c_Row))) << "the first row's visible part";
    EXPECT_TRUE(Near(At({-500, -80 + 210 + 20}), ToBytes(c_Panel))) << "above the list: the row scrolled out is cut";

    const Color32 panelBytes = ToBytes(c_Panel);
    EXPECT_GT(Ink({0, 470}, {1000, 120}, panelBytes), 500) << "the title leaves ink";
    EXPECT_GT(Ink({-300, -440}, {200, 90}, ToBytes(c_Button)), 100) << "the button label leaves ink";
    EXPECT_EQ(Ink({0, 400}, {1500, 40}, panelBytes), 0) << "nothing between the title and the slider";
}

}  // namespace
