// The backlog's list arithmetic: row heights, the content's height, which rows a scroll position
// draws, and where the action menu goes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"
#include "game/VNCore/SharedData/History.h"

namespace {

using Oskelt::History;
using Oskelt::HistoryLayout;

// Checks the row arithmetic on entries with a fixed text size, so no scene, font or measuring is
// needed. Entries gives each row its own History object already marked as measured, and the tests
// pass a pointer to one of them as the chosen entry, or null for none. Tops count downwards from 0
// and so are negative, while scroll positions are positive.
std::vector<std::shared_ptr<History>> Entries(int count, float textHeight)
{
    std::vector<std::shared_ptr<History>> list;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<History>();
        entry->TextSizeDelta = {600, textHeight};
        entry->HasGeneratedSize = true;
        list.push_back(entry);
    }
    return list;
}

TEST(HistoryLayoutTest, RowsAreTheirTextPlusEightyAndTheChosenOneFiftyMore)
{
    auto list = Entries(10, 40);  // rows of 120
    EXPECT_FLOAT_EQ(HistoryLayout::RowHeight(*list[0], nullptr), 120);
    EXPECT_FLOAT_EQ(HistoryLayout::ContentHeight(list, nullptr), 1200);
    // 40 of text plus 80 makes 120, and being chosen adds 50, giving 170. The content grows by the
    // same 50, from 1200 to 1250.
    EXPECT_FLOAT_EQ(HistoryLayout::RowHeight(*list[3], list[3].get()), 170);
    EXPECT_FLOAT_EQ(HistoryLayout::ContentHeight(list, list[3].get()), 1250);
    EXPECT_FLOAT_EQ(HistoryLayout::ContentHeight({}, nullptr), 0) << "an empty backlog";
}

TEST(HistoryLayoutTest, OnlyRowsOverlappingTheWindowAreDrawn)
{
    auto list = Entries(500, 40);  // rows of 120, content 60000
    struct Case {
        const char* Name;
        float Scroll;
        int First, Last;
        float FirstTop;
    };
    const Case cases[] = {
        {"top of the list", 0, 0, 8, 0},              // 1068 / 120: rows 0 … 8
        {"a row half in view", 60, 0, 9, 0},         // row 0 still overlaps, row 9 starts at −1080
        {"the bottom", 60000 - 1068, 491, 499, -491 * 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // For scroll 60 the window spans 60 to 1128: row 0 ends at 120 and row 9 starts at 1080,
        // so both count. At the bottom the window starts at 58932, inside row 491, which spans
        // 58920 to 59040.
        const auto rows = HistoryLayout::VisibleRows(list, nullptr, c.Scroll);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().Index, c.First);
        EXPECT_EQ(rows.back().Index, c.Last);
        EXPECT_FLOAT_EQ(rows.front().Top, c.FirstTop);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_FLOAT_EQ(rows[i].Top, rows[i - 1].Top - 120);
    }
    // A chosen row above pushes every later row down by 50.
    const auto rows = HistoryLayout::VisibleRows(list, list[2].get(), 0);
    // Two rows of 120 and the chosen one of 170 make 410. Row 8 then starts at 1010, still inside
    // the 1068 window, and row 9 at 1130 is outside.
    EXPECT_FLOAT_EQ(rows[3].Top, -410);
    EXPECT_EQ(rows.back().Index, 8);
}

TEST(HistoryLayoutTest, TheActionMenuStandsUnderTheChosenText)
{
    History entry;
    entry.TextSizeDelta = {500, 96};
    const glm::vec2 position = HistoryLayout::MenuPosition(entry, -1200);
    EXPECT_FLOAT_EQ(position.x, -635);
    EXPECT_FLOAT_EQ(position.y, -1200 - 96 - 60);
}

}  // namespace
