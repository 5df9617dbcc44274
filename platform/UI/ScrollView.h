#pragma once
// A scrolling area: the content (a child of the viewport) moves inside the viewport when the
// left button drags it or the wheel turns over it. With Elastic movement the content may be
// pulled past its ends, resisting more the further it goes, and springs back when let go; with
// Clamped it stops at its ends. With Inertia the content glides on after a drag and slows by
// DecelerationRate per second. The movement and OnValueChanged run in the late update, on
// unscaled time; OnValueChanged reports every move of the content, whoever made it (a drag, the
// wheel, the glide, the view's owner setting its position), with the normalized position.
//
// Normalized positions run from 0 (content at its bottom or left end) to 1 (top or right end).

#include <glm/vec2.hpp>

#include "platform/Core/Component.h"
#include "platform/Core/Event.h"
#include "platform/Core/Object.h"
#include "platform/UI/EventHandlers.h"
#include "platform/UI/RectTransform.h"

namespace Platform {


enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// Raised with the normalized position after every move of the content.
    Event<glm::vec2> OnValueChanged;

    /// Whether the content moves sideways.
    bool Horizontal = true;
    /// Whether the content moves up and down.
    bool Vertical = true;
    /// What happens at the content's ends.
    ScrollMovementType MovementType = ScrollMovementType::Elastic;
    /// Seconds the elastic spring takes, roughly, to bring the content back.
    float Elasticity = 0.1f;
    /// Whether the content glides on after a drag.
    bool Inertia = true;
    /// Fraction of the gliding speed kept after one second.
    float DecelerationRate = 0.135f;
    /// Content units moved per wheel step.
    float ScrollSensitivity = 1;

    /// The moving content, or null.
    RectTransform* Content() const { return m_Content.Get(); }
    /// Sets the moving content.
    void SetContent(RectTransform* content) { m_Content = content; }
    /// The visible area (the view's own rectangle when none is set).
    RectTransform* Viewport() const;
    /// Sets the visible area.
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }

    /// The content's speed in units per second.
    glm::vec2 Velocity() const { return m_Velocity; }
    /// Sets the content's speed.
    void SetVelocity(glm::vec2 velocity) { m_Velocity = velocity; }
    /// Stops the glide.
    void StopMovement() { m_Velocity = glm::vec2(0); }

    /// The horizontal and vertical normalized positions.
    glm::vec2 NormalizedPosition();
    /// Moves the content to normalized positions (stopping the glide on each axis that moves).
    void SetNormalizedPosition(glm::vec2 position);
    /// The horizontal normalized position.
    float HorizontalNormalizedPosition();
    /// Sets the horizontal normalized position.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    /// The vertical normalized position.
    float VerticalNormalizedPosition();
    /// Sets the vertical normalized position.
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    /// True while a drag is moving the content.
    bool IsDragging() const { return m_Dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    /// The content position recorded when the current drag began; the drag moves the content
    /// to it plus the pointer's travel.
    glm::vec2& ContentStartPosition() { return m_ContentStartPosition; }
    /// The content position seen at the end of the last frame; a drag's speed is measured from it.
    glm::vec2& PreviousPosition() { return m_PrevPosition; }

private:
    struct Box {
        glm::vec2 Min{0};
        glm::vec2 Max{0};
        glm::vec2 Size() const { return Max - Min; }
        bool operator==(const Box&) const = default;
    };

    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedAxis(int axis);
    bool IsLeft(const PointerEventData& eventData) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    glm::vec2 m_Velocity{0};
    bool m_Dragging = false;
    bool m_Scrolling = false;
    glm::vec2 m_PointerStartLocalCursor{0};
    glm::vec2 m_ContentStartPosition{0};
    Box m_ViewBounds;
    Box m_ContentBounds;
    Box m_PrevViewBounds;
    Box m_PrevContentBounds;
    glm::vec2 m_PrevPosition{0};
    bool m_HasPrevData = false;
};

}  // namespace Platform
