// The interfaces a component implements to receive UI events from
// ExecuteEvents: the three stages of a drag.
#pragma once

namespace Engine {

class PointerEventData;

/// The base of every UI event handler interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    /// A drag of this object starts.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    /// The pointer moved while dragging this object.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    /// The drag of this object ended.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
