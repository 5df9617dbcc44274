/*
 * Turns measured text heights into row positions by adding up row heights from the top. Null
 * entries take no height in either the sum or the visible rows, so the two agree.
 */
#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"

#include "game/VNCore/SharedData/History.h"

namespace Oskelt {

float HistoryLayout::RowHeight(const History& entry, const History* chosen)
{
    return entry.TextSizeDelta.y + c_RowPadding + (&entry == chosen ? c_ChosenExtra : 0);
}

float HistoryLayout::ContentHeight(const std::vector<std::shared_ptr<History>>& list, const History* chosen)
{
    float sum = 0;
    for (const std::shared_ptr<History>& entry : list)
        if (entry)
            sum += RowHeight(*entry, chosen);
    return sum;
}

std::vector<HistoryLayout::VisibleRow> HistoryLayout::VisibleRows(const std::vector<std::shared_ptr<History>>& list,
                                                                  const History* chosen, float scroll)
{
    std::vector<VisibleRow> rows;
    float top = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i])
            continue;
        const float bottom = top - RowHeight(*list[i], chosen);
        // With scroll 100 the window runs from -100 to -1168; a row that only touches an edge is
        // left out. Index counts null entries too.
        if (bottom < -scroll && top > -VIEW_HEIGHT - scroll)
            rows.push_back({static_cast<int>(i), top});
        top = bottom;
        if (top <= -VIEW_HEIGHT - scroll)
            break;  // every later row lies below the window
    }
    return rows;
}

glm::vec2 HistoryLayout::MenuPosition(const History& chosen, float top)
{
    // MakeRow starts the text 40 below the row's top, so the menu stands 20 under the text.
    return {-635, top - chosen.TextSizeDelta.y - 60};
}

}  // namespace Oskelt
