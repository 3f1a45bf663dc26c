// A selectable position between 0 and 1 (in steps when `numberOfSteps` is
// above 1) shown by a handle that covers `size` of its area; dragging the
// handle moves it, a press beside the handle moves it a page (its size)
// towards the pointer. `onValueChanged` reports each change, except for
// SetValueWithoutNotify. Scroll views link one to each axis.
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
#define ENGINE_SCROLLBAR_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
    ENGINE_NESTED_ENUM(Direction, int, ENGINE_SCROLLBAR_DIRECTION)

    Tamsel::Event<float> onValueChanged;

    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* rect);
    Direction direction() const { return m_Direction; }
    void setDirection(Direction direction);
    /// The position, 0 to 1 (snapped to the steps).
    float value() const;
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The part of the area the handle covers, 0 to 1.
    float size() const { return m_Size; }
    void setSize(float size);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void setNumberOfSteps(int steps);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<Scrollbar>& f);

protected:
    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals();

private:
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    float stepSize() const { return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f; }
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    Vector2 m_Offset;
};

}  // namespace Engine
