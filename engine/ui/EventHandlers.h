// The interfaces a component implements to receive UI events. The input
// module raises them on the nearest object, the hit one or one of its
// parents, that has a handler (ExecuteEvents); a component implements those
// it needs.
#pragma once

namespace Engine {

class AxisEventData;
class BaseEventData;
class PointerEventData;

/// The base of every UI event handler interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define ENGINE_UI_HANDLER(Interface, Function, Data)       \
    class Interface : public virtual IEventSystemHandler { \
    public:                                                \
        virtual void Function(Data& eventData) = 0;        \
    };

// The pointer came over the object, or left it (the object and its parents
// each hear it, up to the object the old and the new target share).
ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
// The pointer went down on the object, went up after going down on it, and
// went down and up on it (a click).
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
// A press on a draggable object: a drag may follow.
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
// The three stages of a drag.
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ENGINE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
// A drag ended over the object.
ENGINE_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
// The wheel turned over the object.
ENGINE_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
// The selected object, every frame.
ENGINE_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
// The object became, or stopped being, the selected one.
ENGINE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ENGINE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
// A direction key moved from the selected object.
ENGINE_UI_HANDLER(IMoveHandler, OnMove, AxisEventData)
// Return (submit) or Escape (cancel) on the selected object.
ENGINE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ENGINE_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef ENGINE_UI_HANDLER

}  // namespace Engine
