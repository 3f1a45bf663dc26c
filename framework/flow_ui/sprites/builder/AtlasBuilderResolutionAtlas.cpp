#include "framework/flow_ui/sprites/builder/AtlasBuilderResolutionAtlas.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace Tamsel::Sprites::AtlasBuilder {

std::string AtlasBuilderResolutionAtlas::ToString() const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << _width << " x " << _height << ", " << std::fixed << std::setprecision(2) << _wastage << "% of wastage";
    return text.str();
}

}  // namespace Tamsel::Sprites::AtlasBuilder
