// The states a recycling scroll list reports: which behaviour a list
// creates, what its scroll notifications say, and where a touch on one of
// its item containers or on its touch surface stands.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::UI::Scrollers {

#define TAMSEL_SCROLL_ITEM_BEHAVIOURS(X) X(Standard, 0) X(Momentum, 1) X(Oneslide, 2) X(Custom, 3)
/// The scroll behaviour a list creates (Custom: the one set on it).
ENGINE_ENUM(ScrollItemBehaviour, int, TAMSEL_SCROLL_ITEM_BEHAVIOURS)

#define TAMSEL_SCROLL_ITEM_NOTIFY_STATES(X) \
    X(ItemSelected, 0) X(ItemSnapped, 1) X(ScrollFinished, 2) X(ScrollStarted, 3)
/// The argument of a list controller's notifications about scrolling.
ENGINE_ENUM(ScrollItemNotifyState, int, TAMSEL_SCROLL_ITEM_NOTIFY_STATES)

#define TAMSEL_ITEM_CONTAINER_TOUCH_STATES(X) X(TouchStart, 0) X(TouchMove, 1) X(TouchEnd, 2) X(TouchFail, 3)
/// Where a touch on an item container stands.
ENGINE_ENUM(ItemContainerTouchStates, int, TAMSEL_ITEM_CONTAINER_TOUCH_STATES)

#define TAMSEL_ITEM_CONTAINER_TOUCH_SUB_STATES(X) X(TouchFail, 0) X(TouchTap, 1) X(TouchDrag, 2)
/// What a touch on an item container came to: nothing yet, a tap or a drag.
ENGINE_ENUM(ItemContainerTouchSubStates, int, TAMSEL_ITEM_CONTAINER_TOUCH_SUB_STATES)

#define TAMSEL_SCROLL_TOUCH_STATES(X) X(TouchStart, 0) X(TouchMove, 1) X(TouchEnd, 2) X(TouchFail, 3)
/// Where a touch on a list's touch surface stands.
ENGINE_ENUM(ScrollTouchStates, int, TAMSEL_SCROLL_TOUCH_STATES)

#define TAMSEL_SCROLL_TOUCH_SUB_STATES(X) X(TouchFail, 0) X(TouchScroll, 1) X(TouchOutside, 2)
/// Whether a touch on the surface scrolls: not (yet), scrolling, or out of the surface's band.
ENGINE_ENUM(ScrollTouchSubStates, int, TAMSEL_SCROLL_TOUCH_SUB_STATES)

}  // namespace Tamsel::UI::Scrollers
