/*
 * Works out a cell for each active child that has a rect transform and writes it to the child's
 * anchors, size and anchored position. ApplyLayout() first settles the columns and rows, then the
 * block of cells in use, then where that block sits inside the padding, and last the cell of each
 * child. No result is kept between calls, so each run starts from the current children and
 * settings. OnEnable and OnDisable only keep the component listed in UiRegistry.
 */
#include "platform/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiRegistry.h"

namespace Platform {

GridLayoutGroup::~GridLayoutGroup()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
}

void GridLayoutGroup::OnEnable()
{
    m_RegisteredOn = &GetGameObject();
    UiRegistry::Add(m_RegisteredOn, this);
}

void GridLayoutGroup::OnDisable()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
    m_RegisteredOn = nullptr;
}

void GridLayoutGroup::ApplyLayout()
{
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!own)
        return;
    std::vector<RectTransform*> children;
    for (Transform* child : own->Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->GetGameObject().ActiveSelf())
            children.push_back(rect);
    // The clamps below need a count of at least 1; with 0 their upper bound would fall below the
    // lower one.
    if (children.empty())
        return;

    const int count = static_cast<int>(children.size());
    const glm::vec2 size = own->Rect().Size();
    const glm::vec2 step = CellSize + Spacing;
    int columns = 1, rows = 1;
    if (Constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, ConstraintCount);
        // Rounds up so that a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = (count + columns - 1) / columns;
    } else if (Constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, ConstraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        // As many cells as fit; the small allowance keeps an exact fit from losing a cell to rounding.
        if (step.x > 0)
            columns = std::max(1, static_cast<int>(std::floor((size.x - Padding.Left - Padding.Right + Spacing.x + 0.001f) / step.x)));
        // n cells have n - 1 gaps, so one spacing is added before dividing: a height of 320 with
        // cells of 100 and a spacing of 10 gives 330 / 110 = 3 rows. A step of 0 or less keeps one
        // row.
        if (step.y > 0)
            rows = std::max(1, static_cast<int>(std::floor((size.y - Padding.Top - Padding.Bottom + Spacing.y + 0.001f) / step.y)));
    }

    // Only the cells in use count for the alignment: 2 children in a horizontal grid with room for
    // 5 columns use 2, while perLine stays 5.
    int perLine, usedColumns, usedRows;
    if (StartAxis == GridAxis::Horizontal) {
        perLine = columns;
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, (count + perLine - 1) / perLine);
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, (count + perLine - 1) / perLine);
    }

    const glm::vec2 required{usedColumns * CellSize.x + (usedColumns - 1) * Spacing.x,
                             usedRows * CellSize.y + (usedRows - 1) * Spacing.y};
    // Relies on the order of GridAlignment, three values to a row: MiddleRight is 5, so 5 % 3 = 2
    // gives 1.0 across and 5 / 3 = 1 gives 0.5 down.
    const int alignment = static_cast<int>(ChildAlignment);
    const float alignX = (alignment % 3) * 0.5f;
    const float alignY = (alignment / 3) * 0.5f;
    // Offsets from the top-left corner, y measured downwards.
    const float startX = Padding.Left + (size.x - required.x - Padding.Left - Padding.Right) * alignX;
    const float startY = Padding.Top + (size.y - required.y - Padding.Top - Padding.Bottom) * alignY;
    const bool fromRight = StartCorner == GridCorner::UpperRight || StartCorner == GridCorner::LowerRight;
    const bool fromBottom = StartCorner == GridCorner::LowerLeft || StartCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int x = StartAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = StartAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block, so with 3 used columns the first child goes to column 2.
        if (fromRight)
            x = usedColumns - 1 - x;
        if (fromBottom)
            y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        const float left = startX + step.x * x;
        const float top = startY + step.y * y;
        const glm::vec2 pivot = child.Pivot();
        // The setters are called only for values that differ, so a settled grid writes nothing
        // although the layout runs every frame.
        if (child.AnchorMin() != glm::vec2(0, 1) || child.AnchorMax() != glm::vec2(0, 1))
            child.SetAnchors({0, 1}, {0, 1});
        if (child.SizeDelta() != CellSize)
            child.SetSizeDelta(CellSize);
        // This places the pivot, with y upwards from the top-left anchor: a 100 x 100 cell at left
        // 110 and top 0 with a centred pivot gives (160, -50).
        const glm::vec2 position{left + CellSize.x * pivot.x, -top - CellSize.y * (1 - pivot.y)};
        if (child.AnchoredPosition() != position)
            child.SetAnchoredPosition(position);
    }
}

}  // namespace Platform
