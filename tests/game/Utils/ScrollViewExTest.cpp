// The scroll view that reports hand-made scrolls and lets its owner shift a running drag.

#include "platform/UI/UiTestSupport.h"

#include "game/Utils/ScrollViewEx.h"

using namespace Platform;

namespace {

using ScrollViewExTest = UiTest::UiFixture;

TEST_F(ScrollViewExTest, ReportsDragsAndTheWheelAndFollowsItsOwnersMoves)
{
    Canvas* canvas = UiTest::MakeCanvas();
    Image* area = UiTest::MakeImage("Chat", &canvas->GetTransform(), {0, 0}, {400, 600});
    auto* view = area->GetGameObject().AddComponent<Oskelt::ScrollViewEx>();
    view->Horizontal = false;
    view->MovementType = ScrollMovementType::Unrestricted;
    RectTransform* content = UiTest::MakeRect("Content", &area->GetTransform(), {0, 0}, {0, 3000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    view->SetContent(content);
    int inputs = 0;
    view->OnInput.Subscribe([&] { ++inputs; });

    MoveTo(At({0, 0}));
    Wheel({0, -1});
    EXPECT_EQ(inputs, 1);
    Press();
    MoveTo(At({0, 20}));  // the drag starts (and takes its first step)
    EXPECT_EQ(inputs, 3);
    MoveTo(At({0, 30}));
    EXPECT_EQ(inputs, 4);
    const float start = content->AnchoredPosition().y;

    // The owner moves the content by 100 during the drag; the drag goes on from there, and the
    // move is not taken for the drag's speed: with the pointer at rest the speed only falls.
    const float speed = view->Velocity().y;
    content->SetAnchoredPosition({0, start + 100});
    view->AddPosY(100);
    Frame();
    EXPECT_LT(view->Velocity().y, speed);
    MoveTo(At({0, 50}));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, start + 100 + 20);
    EXPECT_EQ(inputs, 5);
    Release();
    EXPECT_EQ(inputs, 5);
}

}  // namespace
