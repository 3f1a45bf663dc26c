/*
 * Formats an atlas's size and waste as text and declares its stored fields.
 */
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolutionAtlas.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Sprites::AtlasBuilder {

std::string AtlasBuilderResolutionAtlas::ToString() const {
    std::ostringstream text;
    // Keeps the text the same under any global locale: 1024 gets no digit grouping and the decimal
    // mark stays a point.
    text.imbue(std::locale::classic());
    // The fixed two decimals affect the percentage, not the integer sizes: 12.5 prints as 12.50.
    text << _width << " x " << _height << ", " << std::fixed << std::setprecision(2) << _wastage << "% of wastage";
    return text.str();
}

void AtlasBuilderResolutionAtlas::DescribeFields(Engine::FieldTable<AtlasBuilderResolutionAtlas>& f) {
    f.Field("_wastage", &AtlasBuilderResolutionAtlas::_wastage);
    f.Field("_width", &AtlasBuilderResolutionAtlas::_width);
    f.Field("_height", &AtlasBuilderResolutionAtlas::_height);
}

}  // namespace Tamsel::Sprites::AtlasBuilder
