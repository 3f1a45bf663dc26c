// One atlas texture the builder made for a resolution: its size and how
// much of it is left empty, in percent.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites::AtlasBuilder {

class AtlasBuilderResolutionAtlas {
public:
    AtlasBuilderResolutionAtlas() = default;
    AtlasBuilderResolutionAtlas(float wastage, int width, int height)
        : _wastage(wastage), _width(width), _height(height) {}

    float Wastage() const { return _wastage; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// "1024 x 512, 12.50% of wastage".
    std::string ToString() const;

    static void DescribeFields(Engine::FieldTable<AtlasBuilderResolutionAtlas>& f);

private:
    float _wastage = 0.0f;  // empty share of the texture, in percent
    int _width = 0;
    int _height = 0;
};

}  // namespace Tamsel::Sprites::AtlasBuilder
