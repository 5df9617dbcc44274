/*
 * Checks where a message box request ends up, using a presenter that merely records the texts it
 * receives, first with none installed and then with the recorder in place.
 */
#include "game/UI/Common/IPopupWindowPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/LogCapture.h"

namespace Oskelt {
namespace {

struct RecordedBoxes : IPopupWindowPresenter {
    std::vector<std::string> Shown;
    void ShowPopupWindow(PopupWindowData popupWindowData) override
    {
        Shown.push_back(popupWindowData.Content.ValueOrEmpty());
    }
};

PopupWindowData Box(const char* content)
{
    PopupWindowData data;
    data.Content = content;
    return data;
}

TEST(PopupWindowPresenter, BoxesGoToTheInstalledPresenterAndWithNoneAreLoggedNotDropped)
{
    TestSupport::LogCapture log;
    IPopupWindowPresenter::SetCurrent(nullptr);
    IPopupWindowPresenter::Show(Box("确定要退出游戏吗？"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "No message box is available to show \"确定要退出游戏吗？\""));

    RecordedBoxes boxes;
    IPopupWindowPresenter::SetCurrent(&boxes);
    EXPECT_EQ(IPopupWindowPresenter::Current(), &boxes);
    IPopupWindowPresenter::Show(Box("一"));
    IPopupWindowPresenter::Show(Box("二"));
    // Uninstalled before the local recorder goes out of scope, because the current presenter is
    // shared state and would be left pointing at a dead object.
    IPopupWindowPresenter::SetCurrent(nullptr);
    EXPECT_EQ(boxes.Shown, (std::vector<std::string>{"一", "二"}));
    // The single warning belongs to the first box; the two presented ones add none.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Oskelt
