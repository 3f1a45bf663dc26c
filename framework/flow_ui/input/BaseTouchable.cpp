/*
 * Lists the widget fields that content can describe by name; the touch lock is not among them, so
 * it keeps its in-code default of false.
 */
#include "framework/flow_ui/input/BaseTouchable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Input {

void BaseTouchable::DescribeFields(Engine::FieldTable<BaseTouchable>& f) {
    f.Field("State", &BaseTouchable::State);
    f.Field("_isActive", &BaseTouchable::_isActive);
    f.Field("ActiveStateOverride", &BaseTouchable::ActiveStateOverride);
    f.Field("GroupKey", &BaseTouchable::GroupKey);
    f.Field("ObjKey", &BaseTouchable::ObjKey);
}

}  // namespace Tamsel::Input
