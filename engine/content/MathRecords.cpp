// The field tables of the math records: the math folder stands below the
// content model, so their tables are described here.
#include "engine/content/FieldCodecs.h"
#include "engine/math/RectOffset.h"

namespace Engine {

void RectOffset::DescribeFields(FieldTable<RectOffset>& f) {
    f.Field("left", &RectOffset::left);
    f.Field("right", &RectOffset::right);
    f.Field("top", &RectOffset::top);
    f.Field("bottom", &RectOffset::bottom);
}

}  // namespace Engine
