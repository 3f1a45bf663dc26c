// A stage-light preset: when a piece of the race path has one of its grid
// item ids, the stage light fades to the preset's intensity and colour (the
// build-mode pair in the builder). Only presets with a priority above 0 are
// used.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

class CustomStageLightScriptable : public Engine::DataAsset {
public:
    int _priority = 1;
    std::vector<std::string> _gridObjectIds;
    float _intensity = 1.1f;
    Engine::Color _lightColor{0.9921569f, 0.9411765f, 0.8196079f, 1.0f};
    float _buildeModeIntensity = 1.1f;
    Engine::Color _buildModeLightColor{0.9921569f, 0.9411765f, 0.8196079f, 1.0f};
    std::shared_ptr<Engine::Material> _skyBoxMaterial;  // set at run time; materials are loaded from the catalog

    int Priority() const { return _priority; }
    float Intensity() const { return _intensity; }
    const Engine::Color& Color() const { return _lightColor; }
    float BuildModeIntensity() const { return _buildeModeIntensity; }
    const Engine::Color& BuildModeColor() const { return _buildModeLightColor; }
    const std::shared_ptr<Engine::Material>& SkyboxMaterial() const { return _skyBoxMaterial; }
    /// True when the grid item id is one of the preset's.
    bool ContainsID(std::string_view gridObjectId) const {
        return std::find(_gridObjectIds.begin(), _gridObjectIds.end(), gridObjectId) != _gridObjectIds.end();
    }

    static void DescribeFields(Engine::FieldTable<CustomStageLightScriptable>& f);
};

}  // namespace Tamsel::Racing
