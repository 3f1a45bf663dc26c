// The states and settings shared by the touch components and the widgets
// that own them: a button's press state, a touchable's phase, the world axes
// a drag moves, and whether a widget currently takes presses.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Input {

#define TAMSEL_BUTTON_COMPONENT_STATES(X) \
    X(ButtonIdle, 0) X(ButtonDown, 1) X(ButtonUp, 2) X(ButtonCancel, 3) X(ButtonFire, 4)
/// Where a button is in its press (written by the owning button).
ENGINE_ENUM(ButtonComponentState, int, TAMSEL_BUTTON_COMPONENT_STATES)

#define TAMSEL_TOUCHABLE_COMPONENT_STATES(X) X(TouchBegan, 0) X(TouchMoved, 1) X(TouchEnded, 2) X(TouchCancel, 3)
/// The phase a touchable component last reported.
ENGINE_ENUM(TouchableComponentState, int, TAMSEL_TOUCHABLE_COMPONENT_STATES)

#define TAMSEL_DRAG_AXES(X) X(XAxis, 0) X(YAxis, 1) X(ZAxis, 2) X(XyAxis, 3) X(XzAxis, 4) X(YzAxis, 5) X(AllAxis, 6)
/// Which world axes a drag moves its node along.
ENGINE_ENUM(DragAxis, int, TAMSEL_DRAG_AXES)

#define TAMSEL_BASE_TOUCHABLE_STATES(X) X(IsActive, 0) X(IsDeactive, 1)
/// A widget's look state as its buttons set it.
ENGINE_ENUM(BaseTouchableState, int, TAMSEL_BASE_TOUCHABLE_STATES)

/// Whether the drag axis moves the node along x, y and z.
struct DragAxisMask {
    bool x = false;
    bool y = false;
    bool z = false;
};

inline DragAxisMask MaskOf(DragAxis axis) {
    switch (axis) {
        case DragAxis::XAxis:
            return {true, false, false};
        case DragAxis::YAxis:
            return {false, true, false};
        case DragAxis::ZAxis:
            return {false, false, true};
        case DragAxis::XyAxis:
            return {true, true, false};
        case DragAxis::XzAxis:
            return {true, false, true};
        case DragAxis::YzAxis:
            return {false, true, true};
        case DragAxis::AllAxis:
            return {true, true, true};
    }
    return {};
}

}  // namespace Tamsel::Input
