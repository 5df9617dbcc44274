#pragma once
// The backlog's list arithmetic: each entry's row height from its measured text, the content's
// height, which rows overlap the 1068-unit window for a scroll position, and where the action
// menu goes under the chosen entry. Rows stand from the content's top edge downwards (y ≤ 0).

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace Oskelt {

struct History;

class HistoryLayout {
public:
    /// Height of the visible window of the list.
    static constexpr float VIEW_HEIGHT = 1068;
    /// Width entry texts are measured in.
    static constexpr float MAX_WIDTH = 1200;
    /// A row is its text's height plus this.
    static constexpr float c_RowPadding = 80;
    /// The chosen row grows by this, room for the action menu.
    static constexpr float c_ChosenExtra = 50;

    /// A row drawn for a scroll position: which entry, and its top edge.
    struct VisibleRow {
        int Index = 0;
        float Top = 0;
    };

    /// The row height of `entry` (its text measured already).
    static float RowHeight(const History& entry, const History* chosen);
    /// The sum of every row height.
    static float ContentHeight(const std::vector<std::shared_ptr<History>>& list, const History* chosen);
    /// The rows overlapping the window when the list is scrolled down by `scroll`, in list order.
    static std::vector<VisibleRow> VisibleRows(const std::vector<std::shared_ptr<History>>& list, const History* chosen,
                                               float scroll);
    /// Where the action menu goes for the chosen row whose top edge is `top`.
    static glm::vec2 MenuPosition(const History& chosen, float top);
};

}  // namespace Oskelt
