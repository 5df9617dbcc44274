// The game's button: its own pointer events, sounds and selection graphics.

#include "platform/UI/UiTestSupport.h"

#include "Support/LogCapture.h"
#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Core/World.h"

using namespace Platform;
using Oskelt::ButtonEx;
using UiTest::MakeImage;

namespace {

// A button with three graphics of its own size laid over it. Its signals all write into one list,
// so a test can check the order between different signals as well as which of them fired.
class ButtonExTest : public UiTest::UiFixture {
protected:
    ButtonExTest()
    {
        Canvas* canvas = UiTest::MakeCanvas();
        Image* image = MakeImage("Button", &canvas->GetTransform(), {0, 0}, {200, 100});
        // Opened before the button is added, so that the graphics are assigned by the time it
        // wakes. The first test relies on this: it expects the unselected graphic to be showing
        // before any input.
        World::BuildScope build(Core.GetWorld());
        Target = image->GetGameObject().AddComponent<ButtonEx>();
        Unselected = MakeImage("Unselected", &image->GetTransform(), {0, 0}, {200, 100});
        Selected = MakeImage("Selected", &image->GetTransform(), {0, 0}, {200, 100});
        Hovering = MakeImage("Hovering", &image->GetTransform(), {0, 0}, {200, 100});
        // The graphics cover the whole button, so they must let the pointer through or they would
        // be hit in its place.
        for (Image* graphic : {Unselected, Selected, Hovering})
            graphic->SetRaycastTarget(false);
        Target->UsingSelectGraphics = true;
        Target->GraphicUnselected = Unselected;
        Target->GraphicSelected = Selected;
        Target->GraphicHovering = Hovering;
        Target->OnClick.Subscribe([this] { Events.push_back("click"); });
        Target->onPointerClick.Subscribe([this] { Events.push_back("pointer click"); });
        Target->onPointerEnter.Subscribe([this] { Events.push_back("enter"); });
        Target->onPointerExit.Subscribe([this] { Events.push_back("exit"); });
        Target->onSelected.Subscribe([this] { Events.push_back("selected"); });
    }

    /// Which graphic shows: "unselected", "selected", "hovering", or several joined by "+".
    std::string Shown() const
    {
        // Joining the names makes two graphics showing at once visible as, say,
        // "unselected+hovering", which matches none of the expected values.
        std::string shown;
        auto add = [&](Image* image, const char* name) {
            if (image->GetGameObject().ActiveSelf())
                shown += (shown.empty() ? "" : "+") + std::string(name);
        };
        add(Unselected, "unselected");
        add(Selected, "selected");
        add(Hovering, "hovering");
        return shown;
    }
    // Hands over the list and leaves it empty, so each check sees only what happened since the one
    // before.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    ButtonEx* Target;
    Image* Unselected;
    Image* Selected;
    Image* Hovering;
    std::vector<std::string> Events;
    TestSupport::LogCapture Log;
};

using Lines = std::vector<std::string>;

TEST_F(ButtonExTest, TheSelectionGraphicsFollowHoverAndSelection)
{
    EXPECT_EQ(Shown(), "unselected");  // set when it wakes
    MoveTo(At({0, 0}));
    EXPECT_EQ(Shown(), "hovering");
    Target->SetSelected(true);
    EXPECT_EQ(Shown(), "selected");  // whatever the hover
    // Selecting again changes nothing and must not raise the signal a second time; the event list
    // at the end holds a single "selected".
    Target->SetSelected(true);
    Target->SetSelected(false);
    EXPECT_EQ(Shown(), "hovering");  // deselected while hovered
    MoveTo(At({0, 400}));
    EXPECT_EQ(Shown(), "unselected");
    EXPECT_EQ(TakeEvents(), (Lines{"enter", "selected", "exit"}));  // selected once only
}

TEST_F(ButtonExTest, OnlyLeftClicksCountAndTheOwnEventsIgnoreInteractable)
{
    MoveTo(At({0, 0}));
    TakeEvents();
    // Button 1 is not the left button, so neither click signal may fire. The enter event was
    // thrown away just before.
    ClickAt(At({0, 0}), 1);
    EXPECT_TRUE(TakeEvents().empty());

    // Switching the button off silences OnClick but not onPointerClick. Once it is on again both
    // fire, OnClick first.
    Target->SetInteractable(false);
    ClickAt(At({0, 0}));
    EXPECT_EQ(TakeEvents(), (Lines{"pointer click"}));
    Target->SetInteractable(true);
    ClickAt(At({0, 0}));
    EXPECT_EQ(TakeEvents(), (Lines{"click", "pointer click"}));
    // No sound is set: nothing is played and nothing is reported.
    EXPECT_FALSE(Log.Contains(LogLevel::Warning, "AudioManager is not exist!"));
}

TEST_F(ButtonExTest, SoundsGoToTheAudioManagerOrAreReportedMissing)
{
    AudioDevice::Get();
    const std::vector<uint8_t> wav = AudioTest::MakeWav(1.0);
    Target->HoverSound = AudioClip::Decode(wav);
    Target->ClickSound = AudioClip::Decode(wav);
    // The hover below must happen while no manager exists, since that is what brings the warning.
    ASSERT_EQ(Oskelt::AudioManager::Instance(), nullptr);
    MoveTo(At({0, 0}));
    EXPECT_EQ(Log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "AudioManager is not exist!"));

    Oskelt::AudioManager* audio = nullptr;
    {
        World::BuildScope build(Core.GetWorld());
        audio = GameObject::Create("AudioManager")->AddComponent<Oskelt::AudioManager>();
        audio->CurrentMixer = Oskelt::AudioManager::CreateMixer();
    }
    Press();
    Release();
    // Only the click's sound counts here, as the hover came before the manager existed. The
    // warning count staying at 1 shows that the click found the manager.
    EXPECT_EQ(audio->PlayingShortAudioSource.size(), 1u);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 1);
}

}  // namespace
