// Pointer events: which object the pointer hits, enter and exit, press, release and click,
// drags, the wheel, canvas groups and guarded handlers.

#include "platform/UI/UiTestSupport.h"

#include <stdexcept>
#include <vector>

#include "Support/LogCapture.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/EventHandlers.h"
#include "platform/UI/EventSystem.h"
#include "platform/UI/EventTrigger.h"
#include "platform/UI/RectMask.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

// Writes every pointer event it gets as "name event" (with the button for presses and clicks).
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // The log is held by reference, so recorders given the same vector write into one list and its
    // order is the order of delivery across objects. The vector has to outlive the component.
    Recorder(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    // When set, a handler still writes its line first and then throws, so the log shows that the
    // event arrived. A recorder named "first" writes "first enter" and then throws "first failed
    // on purpose".
    bool Throw = false;

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData& e) override { Write("down " + std::to_string(static_cast<int>(e.Button))); }
    void OnPointerUp(PointerEventData& e) override { Write("up " + std::to_string(static_cast<int>(e.Button))); }
    void OnPointerClick(PointerEventData& e) override { Write("click " + std::to_string(static_cast<int>(e.Button))); }

protected:
    // The push comes before the throw on purpose of the checks: swapping them would lose the line
    // of a failing handler.
    void Write(const std::string& what)
    {
        m_Log.push_back(m_Name + " " + what);
        if (Throw)
            throw std::runtime_error(m_Name + " failed on purpose");
    }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

// A recorder that also takes drags.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using Recorder::Recorder;
    // The three drag handlers go through the same Write, so drag lines mix with press and click
    // lines in one order and Throw applies to them as well.
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
};

// Gives the tests one shared log for their recorders. A test builds its images, attaches
// recorders, moves and presses the pointer through the base fixture's helpers, then compares the
// lines gathered since the last check.
class EventSystemTest : public UiTest::UiFixture {
protected:
    // Adds a further component at each call, so one object can carry several recorders under
    // different names. The returned pointer lets a test set Throw.
    Recorder* Record(Component& on, const std::string& name)
    {
        return on.GetGameObject().AddComponent<Recorder>(Log, name);
    }
    // Moves the lines out and leaves Log empty, so a check sees only what happened since the one
    // before. Log itself stays the same object, which keeps the recorders' references valid.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    std::vector<std::string> Log;
};

using Lines = std::vector<std::string>;

TEST_F(EventSystemTest, TheTopmostTargetUnderThePointerTakesThePress)
{
    Canvas* back = UiTest::MakeCanvas("Back", 0);
    Canvas* front = UiTest::MakeCanvas("Front", 5);
    Canvas* later = UiTest::MakeCanvas("Later", 0);  // created last, but behind "Front" by sort order
    Image* lower = MakeImage("Lower", &back->GetTransform(), {0, 0}, {400, 400});
    Image* upper = MakeImage("Upper", &back->GetTransform(), {100, 0}, {400, 400});  // later sibling: on top
    // The glass is the last sibling and covers both images, so it would take the presses meant for
    // them if it were a raycast target. No "glass" line may appear below.
    Image* glass = MakeImage("Glass", &back->GetTransform(), {0, 0}, {1000, 1000});
    glass->SetRaycastTarget(false);
    Image* top = MakeImage("Top", &front->GetTransform(), {-300, 0}, {100, 100});
    Image* hidden = MakeImage("Hidden", &later->GetTransform(), {-300, 0}, {200, 200});
    Record(*lower, "lower");
    Record(*upper, "upper");
    Record(*glass, "glass");
    Record(*top, "top");
    Record(*hidden, "hidden");

    // Lower spans x from -200 to 200 and Upper from -100 to 300, so -150 hits Lower alone and 150
    // lies in both.
    ClickAt(At({-150, 0}));  // only the lower image is there
    ClickAt(At({150, 0}));   // both overlap: the later sibling
    // Top spans x from -350 to -250 and Hidden from -400 to -200, so both contain -300. Lower ends
    // at -200 and plays no part.
    ClickAt(At({-300, 0}));  // the sort order beats creation order
    // There is no "top exit" at the end because the pointer still rests on Top. That line opens
    // the next log instead.
    EXPECT_EQ(TakeLog(), (Lines{"lower enter", "lower down 0", "lower up 0", "lower click 0", "lower exit",
                                "upper enter", "upper down 0", "upper up 0", "upper click 0", "upper exit",
                                "top enter", "top down 0", "top up 0", "top click 0"}));

    front->SetEnabled(false);  // a disabled canvas is neither drawn nor hit
    ClickAt(At({-300, 0}));
    EXPECT_EQ(TakeLog(), (Lines{"top exit", "hidden enter", "hidden down 0", "hidden up 0", "hidden click 0"}));
}

TEST_F(EventSystemTest, APressOnOneButtonAndAReleaseOnAnotherIsNoClick)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* first = MakeImage("First", &canvas->GetTransform(), {-200, 0}, {100, 100});
    Image* second = MakeImage("Second", &canvas->GetTransform(), {200, 0}, {100, 100});
    auto* firstButton = first->GetGameObject().AddComponent<Button>();
    auto* secondButton = second->GetGameObject().AddComponent<Button>();
    int firstClicks = 0, secondClicks = 0;
    firstButton->OnClick.Subscribe([&] { ++firstClicks; });
    secondButton->OnClick.Subscribe([&] { ++secondClicks; });
    // The recorders sit beside the buttons on the same objects, so the log shows the raw events
    // while the counters show what the buttons made of them.
    Record(*first, "first");
    Record(*second, "second");

    MoveTo(At({-200, 0}));
    Press();
    MoveTo(At({200, 0}));
    Release();
    EXPECT_EQ(firstClicks + secondClicks, 0);
    // The release goes to the object that took the press, not to the one under the pointer: "first
    // up 0" comes after "second enter". Second gets neither an up nor a click.
    EXPECT_EQ(TakeLog(), (Lines{"first enter", "first down 0", "first exit", "second enter", "first up 0"}));

    // The pointer already rests on Second, so the log checked further down starts with a press and
    // has no enter line.
    ClickAt(At({200, 0}));
    EXPECT_EQ(secondClicks, 1);
    // A right click reaches click handlers with its button; the button itself only takes the left.
    ClickAt(At({200, 0}), 1);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(TakeLog(), (Lines{"second down 0", "second up 0", "second click 0", "second down 1", "second up 1",
                                "second click 1"}));
}

TEST_F(EventSystemTest, ACanvasGroupThatBlocksNoRaycastsLetsThePointerThrough)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* behind = MakeImage("Behind", &canvas->GetTransform(), {0, 0}, {300, 300});
    // The group goes on the panel while the image and its button sit on a child, so the test also
    // shows that the group's settings reach down to descendants.
    RectTransform* panel = MakeRect("Panel", &canvas->GetTransform(), {0, 0}, {300, 300});
    Image* front = MakeImage("Front", panel, {0, 0}, {300, 300});
    auto* frontButton = front->GetGameObject().AddComponent<Button>();
    auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
    int frontClicks = 0;
    frontButton->OnClick.Subscribe([&] { ++frontClicks; });
    // Only the image behind is recorded. Whether the front one took the pointer is read from its
    // click counter and from Behind's exit.
    Record(*behind, "behind");

    // Front covers the same 300 by 300 area and is drawn later, so Behind can get the click only
    // if Front is skipped.
    group->SetBlocksRaycasts(false);
    ClickAt(At({0, 0}));
    EXPECT_EQ(TakeLog(), (Lines{"behind enter", "behind down 0", "behind up 0", "behind click 0"}));

    // Blocking again but not interactable: the front takes the pointer, its button stays quiet.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    ClickAt(At({0, 0}));
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(frontButton->CurrentState(), SelectionState::Disabled);
    // A lone exit shows that Front now catches the pointer: Behind loses the hover and gets no
    // press, although the button in front does not react.
    EXPECT_EQ(TakeLog(), (Lines{"behind exit"}));

    group->SetInteractable(true);
    ClickAt(At({0, 0}));
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitGoUpToTheSharedAncestorOnly)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* panel = MakeImage("Panel", &canvas->GetTransform(), {0, 0}, {600, 300});
    Image* left = MakeImage("Left", &panel->GetTransform(), {-150, 0}, {200, 200});
    Image* right = MakeImage("Right", &panel->GetTransform(), {150, 0}, {200, 200});
    Record(*panel, "panel");
    Record(*left, "left");
    Record(*right, "right");

    // Left spans x from -250 to -50 and Right from 50 to 250, so 0 falls in the gap where only the
    // panel is hit. The last move, to y 500, is above the panel's top at 150.
    MoveTo(At({-150, 0}));
    MoveTo(At({150, 0}));
    MoveTo(At({0, 0}));
    MoveTo(At({0, 500}));
    // Enter runs from the hit object outwards. Going from Left to Right writes nothing for the
    // panel, as it contains both. Moving to the gap exits Right alone, and the panel gets its exit
    // only when the pointer leaves it.
    EXPECT_EQ(TakeLog(), (Lines{"left enter", "panel enter", "left exit", "right enter", "right exit", "panel exit"}));
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun)
{
    // The capture is created before the click, so that it is in place when the handlers fail.
    TestSupport::LogCapture logs;
    Canvas* canvas = UiTest::MakeCanvas();
    Image* target = MakeImage("Target", &canvas->GetTransform(), {0, 0}, {100, 100});
    // The failing recorder is added before the other one and is called first, so each "second"
    // line proves that the throw did not cut the delivery short.
    Record(*target, "first")->Throw = true;
    Record(*target, "second");
    auto* button = target->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    // The throwing listener is subscribed ahead of the counting one. A count of 1 therefore means
    // that the remaining subscribers still ran after the failure.
    button->OnClick.Subscribe([] { throw std::runtime_error("listener failed"); });
    button->OnClick.Subscribe([&] { ++clicks; });

    ClickAt(At({0, 0}));
    EXPECT_EQ(TakeLog(), (Lines{"first enter", "second enter", "first down 0", "second down 0", "first up 0",
                                "second up 0", "first click 0", "second click 0"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "first failed on purpose"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "listener failed"));
}

TEST_F(EventSystemTest, MovingPastTheThresholdStartsADragAndEndsTheClick)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* area = MakeImage("Area", &canvas->GetTransform(), {0, 0}, {800, 800});
    area->GetGameObject().AddComponent<DragRecorder>(Log, "area");

    MoveTo(At({0, 0}));
    Press();
    MoveTo(At({6, 0}));  // within the threshold of 10 pixels: still a click
    Release();
    EXPECT_EQ(TakeLog(), (Lines{"area enter", "area down 0", "area up 0", "area click 0"}));

    // The pointer still rests at x 6, so the threshold is measured from there: the move to 30
    // travels 24 pixels and passes 10.
    Press();
    MoveTo(At({30, 0}));
    MoveTo(At({60, 0}));
    Release();
    // The move that passes the threshold gives both "begin-drag" and a first "drag", and the move
    // to 60 gives the second. The release reports the up before the end of the drag, and no click
    // follows.
    EXPECT_EQ(TakeLog(), (Lines{"area down 0", "area begin-drag", "area drag", "area drag", "area up 0", "area end-drag"}));
}

TEST_F(EventSystemTest, ADragOverAButtonGoesToTheNearestDragHandlerAbove)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* list = MakeImage("List", &canvas->GetTransform(), {0, 0}, {800, 800});
    Image* row = MakeImage("Row", &list->GetTransform(), {0, 0}, {400, 100});
    auto* button = row->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    // The trigger sits on the list, the row's parent. The row's button takes the press but no
    // drag, so the drag has to climb one level to find a handler.
    auto* trigger = list->GetGameObject().AddComponent<EventTrigger>();
    std::vector<std::string> drags;
    trigger->AddEntry(EventTriggerType::BeginDrag, [&](PointerEventData&) { drags.push_back("begin"); });
    // The whole step arrives in the first drag event: one move from y 0 to 40 gives a delta of 40,
    // with no part of it held back for the threshold.
    trigger->AddEntry(EventTriggerType::Drag, [&](PointerEventData& e) { drags.push_back(std::to_string(int(e.Delta.y))); });
    trigger->AddEntry(EventTriggerType::EndDrag, [&](PointerEventData&) { drags.push_back("end"); });

    MoveTo(At({0, 0}));
    Press();
    MoveTo(At({0, 40}));
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, (std::vector<std::string>{"begin", "40", "end"}));
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);  // the press selected it; the drag took the click
}

TEST_F(EventSystemTest, TheWheelReachesTheNearestScrollHandlerWithItsTurn)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* stage = MakeImage("Stage", &canvas->GetTransform(), {0, 0}, {2400, 1350});
    Image* child = MakeImage("Child", &stage->GetTransform(), {0, 0}, {100, 100});
    auto* trigger = stage->GetGameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddEntry(EventTriggerType::PointerDown,
                      [&](PointerEventData& e) { seen.push_back("down " + std::to_string(static_cast<int>(e.Button))); });
    trigger->AddEntry(EventTriggerType::Scroll, [&](PointerEventData& e) { seen.push_back("scroll " + std::to_string(int(e.ScrollDelta.y))); });

    MoveTo(At({0, 0}));  // over the child, which takes nothing itself
    Wheel({0, -1});
    Wheel({0, 2});
    // Button 1 shows that a press climbs to the parent just as the wheel does, and that it keeps
    // its button number on the way.
    Press(1);
    Release(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"scroll -1", "scroll 2", "down 1"}));
    (void)child;
}

TEST_F(EventSystemTest, AMaskHidesItsChildrenFromThePointerOutsideIt)
{
    Canvas* canvas = UiTest::MakeCanvas();
    RectTransform* viewport = MakeRect("Viewport", &canvas->GetTransform(), {0, 0}, {200, 200});
    viewport->GetGameObject().AddComponent<RectMask>();
    // The viewport spans y from -100 to 100 and the item from 50 to 250, so only the strip from 50
    // to 100 can be hit.
    Image* item = MakeImage("Item", viewport, {0, 150}, {200, 200});  // half of it sticks out above
    Record(*item, "item");
    ClickAt(At({0, 80}));
    // This point is inside the item but outside the mask. The click hits nothing, and all it
    // leaves in the log is "item exit".
    ClickAt(At({0, 150}));
    EXPECT_EQ(TakeLog(), (Lines{"item enter", "item down 0", "item up 0", "item click 0", "item exit"}));
}

TEST_F(EventSystemTest, ButtonColoursFollowHoverPressAndInteractable)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* image = MakeImage("Button", &canvas->GetTransform(), {0, 0}, {100, 100});
    auto* button = image->GetGameObject().AddComponent<Button>();
    // The frames of 0.2 below last twice the fade, so each colour check sees a finished fade and
    // can compare exactly.
    button->Colors.FadeDuration = 0.1f;
    // The tint changes with time, so it is read at the clock's current unscaled time at the moment
    // of each call.
    auto tint = [&] { return image->TintAt(Core.Clock().UnscaledTime()); };
    Frame();
    EXPECT_EQ(tint(), button->Colors.NormalColor);

    MoveTo(At({0, 0}));
    EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
    Frame(0.2);
    EXPECT_EQ(tint(), button->Colors.HighlightedColor);
    Press();
    Frame(0.2);
    EXPECT_EQ(tint(), button->Colors.PressedColor);
    Release();
    // The pointer is still over the button, yet the state is Selected and not Highlighted: the
    // selection left by the press outranks the hover.
    EXPECT_EQ(button->CurrentState(), SelectionState::Selected);
    button->SetInteractable(false);
    Frame(0.2);
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
    EXPECT_EQ(tint(), button->Colors.DisabledColor);
    // Turning the button off also gives up its selection, so the event system no longer points at
    // an object that takes no input.
    EXPECT_EQ(Ui.Events().CurrentSelectedGameObject(), nullptr);
}

}  // namespace
