// The UI tweens: canvas-group and graphic fades, colours, anchored positions and sizes, each dying
// with the object it changes.

#include "platform/UI/UiTestSupport.h"

#include "platform/UI/CanvasGroup.h"
#include "platform/Tween/EaseType.h"
#include "platform/UI/UiTweens.h"

using namespace Platform;

namespace {

using UiTweensTest = UiTest::UiFixture;

TEST_F(UiTweensTest, EachTweenMovesItsValueToTheEndOverItsDuration)
{
    Canvas* canvas = UiTest::MakeCanvas();
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    Image* image = UiTest::MakeImage("Image", &canvas->GetTransform(), {0, 0}, {100, 100});
    RectTransform* rect = image->GetRectTransform();
    group->SetAlpha(0);
    UiTweens::Fade(*group, 1, 0.5f).SetEase(EaseType::Linear);
    UiTweens::Fade(*image, 0.5f, 0.5f);
    UiTweens::ColorTo(*image, {1, 0, 0, 0.5f}, 0.5f);
    UiTweens::AnchorPosX(*rect, 200, 0.5f).SetEase(EaseType::Linear);
    UiTweens::AnchorPosY(*rect, -100, 0.5f).SetEase(EaseType::Linear);
    UiTweens::SizeDelta(*rect, {300, 50}, 0.5f);
    Frame(0.25);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -50, 1e-3f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(200, -100));
    EXPECT_EQ(rect->Size(), glm::vec2(300, 50));

    UiTweens::AnchorPos(*rect, {0, 0}, 1);
    Object::Destroy(&image->GetGameObject());
    Frame(0.1);  // the object goes at the end of this frame, its tween with it
    Frame(0.1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
