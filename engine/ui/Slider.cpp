/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer drags become a fraction of the track and direction keys become steps, and both go
 * through setValue to Set, which limits, stores, draws and reports. Drawing works from stored
 * state, so setters, enabling and resizing can ask for it again at will. A press has to come
 * before a drag, because it decides the pointer offset that the drag subtracts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

RectTransform* ParentRect(const RectTransform* rect) {
    return rect != nullptr ? const_cast<RectTransform*>(rect->parentRect()) : nullptr;
}

}  // namespace

RectTransform* Slider::fillRect() const { return m_FillRect.get(); }
void Slider::setFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return m_HandleRect.get(); }
void Slider::setHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}
void Slider::setDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}
void Slider::setMinValue(float value) {
    if (!std::isfinite(value)) return;
    m_MinValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}
void Slider::setMaxValue(float value) {
    if (!std::isfinite(value)) return;
    m_MaxValue = value;
    // Set pulls the stored value into the new range but returns early when it already fits, so the
    // redraw below is still needed: a value of 5 sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    Set(m_Value, true);
    UpdateVisuals();
}
void Slider::setWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    // The bounds may be stored in either order, while std::clamp needs the lower one first: with a
    // minimum of 10 and a maximum of 0, an input of 12 becomes 10.
    const float low = std::min(m_MinValue, m_MaxValue), high = std::max(m_MinValue, m_MaxValue);
    float v = std::clamp(input, low, high);
    if (m_WholeNumbers) v = Mathf::Round(v);
    return v;
}

float Slider::value() const { return m_WholeNumbers ? Mathf::Round(m_Value) : m_Value; }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::setNormalizedValue(float value) { setValue(Mathf::Lerp(m_MinValue, m_MaxValue, value)); }

void Slider::Set(float input, bool sendCallback) {
    if (!std::isfinite(input)) {
        Debug::LogWarning("A slider's value must be a finite number; the value is left as it was.", this);
        return;
    }
    const float newValue = ClampValue(input);
    // The comparison comes after clamping, so asking for 12 in a range of 0 to 10 while at 10
    // neither redraws nor reports.
    if (m_Value == newValue) return;
    m_Value = newValue;
    UpdateVisuals();
    // Listeners run last, so one that reads the slider finds the value and the rectangles already
    // in step.
    if (sendCallback) onValueChanged.Invoke(newValue);
}

void Slider::UpdateVisuals() {
    const float normalized = normalizedValue();
    if (RectTransform* fill = m_FillRect.get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        Image* fillImage = fill->gameObject()->GetComponent<Image>();
        if (fillImage != nullptr && fillImage->type() == Image::Type::Filled) {
            fillImage->setFillAmount(normalized);
        } else if (reverseValue()) {
            // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1 of its parent.
            anchorMin[axis()] = 1.0f - normalized;
        } else {
            anchorMax[axis()] = normalized;
        }
        // Anchors are written only when they differ, so a redraw from
        // OnRectTransformDimensionsChange does not force another update when nothing moved.
        if (fill->anchorMin != anchorMin || fill->anchorMax != anchorMax) {
            fill->anchorMin = anchorMin;
            fill->anchorMax = anchorMax;
            fill->ForceUpdateRectTransforms();
        }
    }
    if (RectTransform* handle = m_HandleRect.get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        anchorMin[axis()] = anchorMax[axis()] = reverseValue() ? 1.0f - normalized : normalized;
        if (handle->anchorMin != anchorMin || handle->anchorMax != anchorMax) {
            handle->anchorMin = anchorMin;
            handle->anchorMax = anchorMax;
            handle->ForceUpdateRectTransforms();
        }
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    // The handle's parent is the track the pointer is measured on; the fill's parent stands in
    // when the handle gives none.
    RectTransform* clickRect = ParentRect(m_HandleRect.get());
    if (clickRect == nullptr) clickRect = ParentRect(m_FillRect.get());
    if (clickRect == nullptr) return;
    const Rect r = clickRect->rect();
    const float size = (r.size())[axis()];
    // Written as a negation so that NaN is turned away along with zero and negative sizes before
    // the division.
    if (!(size > 0.0f)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, camera, local))
        return;
    // From here the point is measured from the rectangle's corner: with r.x at -50, a width of 200
    // and no offset, a local x of 0 becomes 50 and a fraction of 0.25, or 0.75 when reversed.
    local = local - Vector2(r.x, r.y);
    const float val = Mathf::Clamp01((local[axis()] - m_Offset[axis()]) / size);
    setNormalizedValue(reverseValue() ? 1.0f - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // Code run by the base's handling may destroy this slider, so the Ref is checked before any
    // member is touched again.
    Ref<Slider> self(this);
    Selectable::OnPointerDown(eventData);
    if (self.get() == nullptr || !IsActive()) return;
    m_Offset = Vector2::zero;
    RectTransform* handle = m_HandleRect.get();
    // A press on the handle leaves the value alone and only remembers where it was grabbed; a
    // press elsewhere moves the value at once.
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            m_Offset = local;
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnBeginDrag(PointerEventData&) { m_Dragging = true; }

void Slider::OnEndDrag(PointerEventData&) { m_Dragging = false; }

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const float step = m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f;
    const bool horizontal = axis() == 0;
    const bool automatic = navigation().mode == Navigation::Mode::Automatic;
    auto stepBy = [&](bool towardsMax) {
        // A reversed direction flips the sign, so Right on a RightToLeft slider lowers the value.
        // Without whole numbers a range of 0 to 50 moves by 5.
        setValue(value() + (towardsMax != reverseValue() ? step : -step));
        eventData.Use();
    };
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            // The lookup is virtual: this class returns null along its own axis in automatic mode,
            // but a subclass may find a neighbour, and then the key goes to the base instead.
            if (horizontal && automatic && FindSelectableOnLeft() == nullptr) return stepBy(false);
            break;
        case MoveDirection::Right:
            if (horizontal && automatic && FindSelectableOnRight() == nullptr) return stepBy(true);
            break;
        case MoveDirection::Up:
            if (!horizontal && automatic && FindSelectableOnUp() == nullptr) return stepBy(true);
            break;
        case MoveDirection::Down:
            if (!horizontal && automatic && FindSelectableOnDown() == nullptr) return stepBy(false);
            break;
        case MoveDirection::None:
            break;
    }
    Selectable::OnMove(eventData);
}

// Along its own axis the direction keys change the value, not the selection.
Selectable* Slider::FindSelectableOnLeft() const {
    if (navigation().mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
    return Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    if (navigation().mode == Navigation::Mode::Automatic && axis() == 0) return nullptr;
    return Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    if (navigation().mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
    return Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    if (navigation().mode == Navigation::Mode::Automatic && axis() == 1) return nullptr;
    return Selectable::FindSelectableOnDown();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A loaded value is brought into range without notifying listeners. The redraw is asked for
    // separately because Set skips it when the value is unchanged.
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::OnDisable() {
    // Cleared here so that a slider disabled in the middle of a drag does not go on reporting one.
    m_Dragging = false;
    Selectable::OnDisable();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Slider::OnAfterDeserialize() {
    // The minimum is repaired before the value, which falls back to it. Clamping into the range
    // waits for OnEnable.
    if (!std::isfinite(m_MinValue)) m_MinValue = 0.0f;
    if (!std::isfinite(m_MaxValue)) m_MaxValue = 1.0f;
    if (!std::isfinite(m_Value)) m_Value = m_MinValue;
}

void Slider::DescribeFields(FieldTable<Slider>& f) {
    f.Field("m_FillRect", &Slider::m_FillRect);
    f.Field("m_HandleRect", &Slider::m_HandleRect);
    f.Field("m_Direction", &Slider::m_Direction);
    f.Field("m_MinValue", &Slider::m_MinValue);
    f.Field("m_MaxValue", &Slider::m_MaxValue);
    f.Field("m_WholeNumbers", &Slider::m_WholeNumbers);
    f.Field("m_Value", &Slider::m_Value);
}

}  // namespace Engine
