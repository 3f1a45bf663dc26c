/*
 * Ties the default style's one stored field, the reference to its style resource, to its name.
 */
#include "framework/meta/ui/styles/TUIStyle.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

void TUIStyle::DescribeFields(Engine::FieldTable<TUIStyle>& f) { f.Field("_styleResource", &TUIStyle::_styleResource); }

}  // namespace Tamsel::UI
