// The parallax mover (pointer and gyroscope rules, the setting that switches it off) and the
// debug key popup.

#include "platform/UI/UiTestSupport.h"

#include "game/DebugKeyPopup.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/ParallaxMover.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/UI/Common/IPopupWindowPresenter.h"

using namespace Platform;
using Oskelt::MouseMover;

namespace {

class ParallaxAndDebugKeysTest : public UiTest::UiFixture {
protected:
    ServicesTest::TempDataFolder Folder;
};

TEST_F(ParallaxAndDebugKeysTest, ThePointerPlacesThePictureBetweenItsLimits)
{
    GameObject* picture = GameObject::Create("Picture");
    picture->GetTransform().SetLocalPosition({5, 5, 7});
    auto* mover = GameObject::Create("Mover")->AddComponent<MouseMover>();
    mover->Setup(&picture->GetTransform(), 40, 20);
    EXPECT_FALSE(mover->UsesGyro());  // off mobile platforms

    struct Case {
        glm::vec2 Pointer;
        glm::vec2 Expected;
    };
    const Case cases[] = {
        {{1200, 675}, {0, 0}},      // the centre
        {{0, 675}, {-40, 0}},       // the left edge
        {{5000, 1350}, {40, 20}},   // outside the window to the right, top edge
        {{600, -30}, {-20, -20}},   // a quarter across, below the window
    };
    for (const Case& c : cases) {
        MoveTo(c.Pointer);
        const glm::vec3 at = picture->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.Expected.x) << c.Pointer.x;
        EXPECT_FLOAT_EQ(at.y, c.Expected.y) << c.Pointer.y;
        EXPECT_FLOAT_EQ(at.z, 7);
    }

    Oskelt::GraphicsSettings::Instance().CGLayeredEffect.SetValue(false);
    MoveTo({0, 0});
    EXPECT_EQ(picture->GetTransform().LocalPosition(), glm::vec3(0, 0, 7));
}

TEST_F(ParallaxAndDebugKeysTest, TheGyroscopeMovesAgainstTheRotationAndDriftsBack)
{
    const glm::vec2 max{40, 20};
    const float dt = 0.1f;
    // No rotation: the offset shrinks by the fraction 3 × dt.
    const glm::vec2 resting = MouseMover::GyroStep({10, -10}, glm::vec3(0), dt, max);
    EXPECT_FLOAT_EQ(resting.x, 10 * (1 - 3 * dt));
    EXPECT_FLOAT_EQ(resting.y, -10 * (1 - 3 * dt));
    // A fast rotation (clamped to 10) moves by 20 × dt and pulls back by 6 × dt.
    const glm::vec2 fast = MouseMover::GyroStep({0, 0}, {0, 25, 0}, dt, max);
    EXPECT_FLOAT_EQ(fast.x, -20 * dt * (1 - 6 * dt));
    EXPECT_FLOAT_EQ(fast.y, 0);
    // The limits hold before the drift.
    const glm::vec2 limited = MouseMover::GyroStep({-39, 0}, {0, 10, 0}, 1.0f, max);
    EXPECT_FLOAT_EQ(limited.x, 0);  // at the limit, then a drift of the whole way (t clamped to 1)
}

TEST_F(ParallaxAndDebugKeysTest, EveryKeyDownGetsABoxUntilALeftClick)
{
    struct RecordedBoxes : Oskelt::IPopupWindowPresenter {
        std::vector<Oskelt::PopupWindowData> Shown;
        void ShowPopupWindow(Oskelt::PopupWindowData request) override { Shown.push_back(std::move(request)); }
    } presenter;
    Oskelt::IPopupWindowPresenter::SetCurrent(&presenter);
    std::vector<Oskelt::PopupWindowData>& boxes = presenter.Shown;
    GameObject::Create("Keys")->AddComponent<Oskelt::KeyManager>();

    Keys.QueueKey(KeyCode::B, true);
    Keys.QueueKey(KeyCode::A, true);
    Frame();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Content, "你刚刚按了A对吧？");  // in ascending key-code order
    EXPECT_EQ(boxes[1].Content, "你刚刚按了B对吧？");
    EXPECT_FALSE(boxes[0].IsTwoButton);
    EXPECT_EQ(boxes[0].OneButtonText, "是的喵");
    EXPECT_FALSE(boxes[0].CanCloseWithCancel);
    Frame();  // held keys are not pressed again
    EXPECT_EQ(boxes.size(), 2u);

    boxes.clear();
    Keys.QueueMouseButton(0, true);
    Frame();
    EXPECT_TRUE(boxes.empty());
    Keys.QueueKey(KeyCode::Space, true);
    Keys.QueueMouseButton(1, true);
    Keys.QueueMouseButton(0, false);
    Keys.QueueMouseButton(0, true);
    Frame();
    ASSERT_EQ(boxes.size(), 1u);  // Space lies before the left button; the right button after it
    EXPECT_EQ(boxes[0].Content, "你刚刚按了Space对吧？");
    Oskelt::IPopupWindowPresenter::SetCurrent(nullptr);
}

}  // namespace
