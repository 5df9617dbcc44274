// One UI frame of a 100-widget screen on the recording render device: the pointer moves (enter,
// exit and tint changes), the event system raycasts and dispatches, the canvases are laid out,
// every graphic is batched and the batches are submitted.
//   UiFrame/100Widgets   30 buttons with labels, 20 texts, a masked scroll list of 15 rows with
//                        labels (drifting), a slider and an input field: 117 graphics, 66 of
//                        them texts, about 1300 vertices and 76 draws a frame
// The budget is 0.5 ms of CPU per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Image.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollView.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"
#include "platform/UI/UISystem.h"

using namespace Platform;

namespace {

RectTransform* Rect(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    auto* rect = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* MakeImage(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color)
{
    auto* image = Rect(name, parent, position, size)->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* MakeText(Transform* parent, const std::string& content, float size)
{
    RectTransform* rect = Rect("Text", parent, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return text;
}

void BuildScreen()
{
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    Transform* root = &canvasObject->GetTransform();
    Image* panel = MakeImage("Panel", root, {0, 0}, {2300, 1250}, {0.1f, 0.1f, 0.15f, 1});

    for (int i = 0; i < 30; ++i) {
        Image* button = MakeImage("Button", &panel->GetTransform(), {-1000 + (i % 10) * 220.0f, 450 - (i / 10) * 130.0f},
                                  {200, 110}, {0.3f, 0.4f, 0.8f, 1});
        button->GetGameObject().AddComponent<Button>();
        MakeText(&button->GetTransform(), "按钮" + std::to_string(i + 1), 40);
    }
    for (int i = 0; i < 20; ++i) {
        RectTransform* label = Rect("Label", &panel->GetTransform(), {-900 + (i % 4) * 300.0f, -20 - (i / 4) * 80.0f}, {280, 70});
        MakeText(label, "设置项目" + std::to_string(i + 1), 36);
    }

    Image* list = MakeImage("List", &panel->GetTransform(), {700, -250}, {700, 600}, {0.15f, 0.15f, 0.2f, 1});
    list->GetGameObject().AddComponent<RectMask>();
    auto* scroll = list->GetGameObject().AddComponent<ScrollView>();
    scroll->Horizontal = false;
    RectTransform* content = Rect("Content", &list->GetTransform(), {0, 0}, {0, 15 * 90});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetVelocity({0, 40});  // keeps drifting, so the clip work is done every frame
    for (int i = 0; i < 15; ++i) {
        Image* row = MakeImage("Row", content, {0, -90.0f * i - 45}, {660, 80}, {0.2f, 0.5f, 0.35f, 1});
        row->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        MakeText(&row->GetTransform(), "第" + std::to_string(i + 1) + "行：示例文本", 32);
    }

    Image* track = MakeImage("Slider", &panel->GetTransform(), {-600, -500}, {800, 30}, {0.35f, 0.35f, 0.4f, 1});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    Image* fill = MakeImage("Fill", &track->GetTransform(), {0, 0}, {0, 0}, {0.9f, 0.7f, 0.2f, 1});
    Image* handle = MakeImage("Handle", &track->GetTransform(), {0, 0}, {30, 30}, {1, 1, 1, 1});
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetRectTransform());
    slider->SetValue(0.4f);

    Image* box = MakeImage("Field", &panel->GetTransform(), {-600, -420}, {600, 70}, {0.9f, 0.9f, 0.9f, 1});
    auto* field = box->GetGameObject().AddComponent<InputField>();
    Text* fieldText = MakeText(&box->GetTransform(), "", 36);
    field->SetTextComponent(fieldText);
    field->SetText("存档名称");
}

void UiFrame(benchmark::State& state)
{
    RecordingRenderDevice device({1920, 1080});
    IRenderDevice::SetCurrent(&device);
    {
        Runtime core;
        Input input(core);
        UISystem ui(core);
        BuildScreen();
        core.RunFrame(1.0 / 60);  // lays out the texts and fills the glyph atlases once

        int frame = 0;
        for (auto _ : state) {
            // The pointer sweeps across the button rows: enter, exit and tint fades every frame.
            const float x = 200 + static_cast<float>((frame * 37) % 1500);
            input.QueuePointer({x, 700 + static_cast<float>((frame * 13) % 200)});
            core.RunFrame(1.0 / 60);
            device.ClearCalls();
            ++frame;
        }
        state.counters["graphics"] = static_cast<double>(ui.DrawList().Elements().size());
        state.counters["batches"] = ui.Renderer().BatchCount();
        state.counters["vertices"] = ui.Renderer().VertexCount();
    }
    IRenderDevice::SetCurrent(nullptr);
}
BENCHMARK(UiFrame)->Name("UiFrame/100Widgets")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
