// A selectable value between a minimum and a maximum (whole numbers only
// when `wholeNumbers`), shown by a fill rectangle that spans from the start
// to the value (or a filled image's fill amount) and a handle rectangle at
// the value, along the direction. A press on it jumps the value to the
// pointer (a press on the handle keeps the pointer's offset on it) and a
// drag follows the pointer, with no drag threshold; the direction keys along
// its axis step the value. `onValueChanged` reports each change, except for
// SetValueWithoutNotify; `dragging()` is true between the start and the end
// of a drag.
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Camera;
class RectTransform;

class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public IBeginDragHandler,
               public IEndDragHandler {
public:
#define ENGINE_SLIDER_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
    ENGINE_NESTED_ENUM(Direction, int, ENGINE_SLIDER_DIRECTION)

    Tamsel::Event<float> onValueChanged;

    RectTransform* fillRect() const;
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* rect);
    Direction direction() const { return m_Direction; }
    void setDirection(Direction direction);
    float minValue() const { return m_MinValue; }
    void setMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void setWholeNumbers(bool value);

    /// The value (rounded with whole numbers); a value outside the range is
    /// clamped into it, one that is not a finite number refused (logged).
    float value() const;
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float value);
    /// True while the pointer drags it.
    bool dragging() const { return m_Dragging; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<Slider>& f);

protected:
    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals();

private:
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    Vector2 m_Offset;
    bool m_Dragging = false;
};

}  // namespace Engine
