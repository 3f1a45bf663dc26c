// The input module for touch screens, the mouse and the keyboard. Each
// finger (by its id) and each mouse button is a pointer: a press goes to the
// nearest down handler above the hit object (or the click handler), a
// release to the pressed object and, when it is released over the object
// that took the press, a click; moving past the event system's drag
// threshold begins a drag of the nearest drag handler, and a drag that
// starts on another object than the pressed one releases the press without a
// click. A tap gives enter, down, up, click and exit in that order. The mouse
// sends enter and exit as it moves, and the wheel scrolls what it is over.
// The direction keys move the selection (repeating while held), Return
// submits and Escape cancels.
//
// A finger whose position is not a finite number, and one that ends without
// having begun here, are logged and end cleanly.
#pragma once

#include <memory>
#include <set>

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/BaseInputModule.h"

namespace Engine {

struct Touch;

class StandaloneInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    float inputActionsPerSecond = 10.0f;  // repeats of a held direction key
    float repeatDelay = 0.5f;             // seconds before a held key repeats

    void Process() override;

    static void DescribeFields(FieldTable<StandaloneInputModule>& f);

protected:
    /// The pointer record of a finger for this frame; false when the touch
    /// is to be skipped.
    bool GetTouchPointerEventData(const Touch& touch, std::shared_ptr<PointerEventData>& data, bool& pressed,
                                  bool& released);
    virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    void ProcessMouseEvent();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    bool ProcessTouchEvents();
    void RaycastPointer(PointerEventData& data);
    void ProcessMouseButton(PointerEventData& data, bool pressed, bool released);

    int m_ConsecutiveMoveCount = 0;
    MoveDirection m_LastMoveDir = MoveDirection::None;
    float m_PrevActionTime = 0.0f;
    bool m_WarnedNonFinite = false;
    std::set<int> m_IgnoredFingers;  // fingers left out until they end (their position went bad)
};

}  // namespace Engine
