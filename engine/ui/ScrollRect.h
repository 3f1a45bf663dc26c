// A scroll view: its content rectangle moves inside the viewport (its own
// rectangle when no viewport is set) along the axes it allows, dragged by the
// pointer (past the drag threshold) or moved by the wheel. How far it may go:
// unrestricted; elastic (it may be pulled past the ends, meeting more
// resistance the further it goes, and springs back over `elasticity`
// seconds); or clamped at the ends. Let go, it glides on with its velocity,
// slowing by `decelerationRate` each second, while `inertia` is set. The
// normalised positions (0 at the left and bottom ends, 1 at the right and
// top) can be read and set; linked scrollbars follow them and move them.
// `onValueChanged` reports the normalised position each frame it changed.
#pragma once

#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
#define ENGINE_SCROLL_MOVEMENT_TYPE(X) X(Unrestricted, 0) X(Elastic, 1) X(Clamped, 2)
    ENGINE_NESTED_ENUM(MovementType, int, ENGINE_SCROLL_MOVEMENT_TYPE)

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;          // seconds the spring back takes, roughly
    bool inertia = true;              // it glides on after a drag
    float decelerationRate = 0.135f;  // the part of the velocity left after a second
    float scrollSensitivity = 1.0f;   // units a wheel step moves
    Tamsel::Event<Vector2> onValueChanged;

    RectTransform* content() const;
    void setContent(RectTransform* content);
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    /// The viewport, or its own rectangle.
    RectTransform* viewRect() const;
    Scrollbar* horizontalScrollbar() const;
    void setHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const;
    void setVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 velocity() const { return m_Velocity; }
    void setVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2::zero; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(FieldTable<ScrollRect>& f);

protected:
    /// Moves the content (along the allowed axes only).
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    /// How far the content, moved by `delta`, would have to go back to stay within the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void OnScrollbarValue(int axis, float value);
    float NormalizedPosition(int axis) const;
    /// The listener a linked scrollbar moves the view through.
    Tamsel::Delegate<void(float)> ScrollbarListener(int axis);
    void LinkScrollbar(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;

    mutable Bounds m_ViewBounds;
    mutable Bounds m_ContentBounds;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    Bounds m_PrevContentBounds;
    Bounds m_PrevViewBounds;
    bool m_HasPrev = false;
    bool m_UpdatingScrollbars = false;
};

}  // namespace Engine
