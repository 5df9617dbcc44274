#pragma once
// Places the active children of its object in a grid of equal cells, in sibling order: along a
// row from the start corner, then the next row (or down a column first). The children's anchors
// become the parent's top-left corner and their size the cell size. Applied every UI frame
// before the children are drawn or hit.

#include <glm/vec2.hpp>

#include "platform/Core/Component.h"

namespace Platform {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
/// Where the filled block of cells sits when it is smaller than the rectangle.
enum class GridAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Space kept free inside the rectangle's edges.
struct UiPadding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

class GridLayoutGroup : public Component {
public:
    ~GridLayoutGroup() override;

    UiPadding Padding;
    glm::vec2 CellSize{100, 100};
    glm::vec2 Spacing{0, 0};
    GridCorner StartCorner = GridCorner::UpperLeft;
    GridAxis StartAxis = GridAxis::Horizontal;
    GridAlignment ChildAlignment = GridAlignment::UpperLeft;
    GridConstraint Constraint = GridConstraint::Flexible;
    /// Columns (FixedColumnCount) or rows (FixedRowCount).
    int ConstraintCount = 2;

    /// Places the children now.
    void ApplyLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const GameObject* m_RegisteredOn = nullptr;
};

}  // namespace Platform
