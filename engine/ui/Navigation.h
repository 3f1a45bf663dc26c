// How the direction keys move the selection away from a selectable: not at
// all, along one axis or both to the nearest selectable in that direction
// (wrapping round to the far end at the last one when `wrapAround` is set),
// or to the four neighbours set explicitly.
#pragma once

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {

class Selectable;

struct Navigation {
#define ENGINE_NAVIGATION_MODE(X) X(None, 0) X(Horizontal, 1) X(Vertical, 2) X(Automatic, 3) X(Explicit, 4)
    ENGINE_NESTED_ENUM(Mode, int, ENGINE_NAVIGATION_MODE)

    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static Navigation defaultNavigation() { return Navigation{}; }

    static void DescribeFields(FieldTable<Navigation>& f);
};

}  // namespace Engine
