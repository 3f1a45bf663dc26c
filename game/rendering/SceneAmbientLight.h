// The default ambient lighting of the game's scenes, a data asset that the
// game initializer applies at start-up: either three colours (sky, equator,
// ground) or one flat colour (the equator colour).
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class SceneAmbientLight : public Engine::DataAsset {
public:
    Engine::AmbientMode m_AmbientMode = Engine::AmbientMode::Trilight;           // trilight, else flat
    Engine::Color m_SkyColor = Engine::Color(0.212f, 0.227f, 0.259f, 1.0f);      // light from above
    Engine::Color m_EquatorColor = Engine::Color(0.114f, 0.125f, 0.133f, 1.0f);  // light from the sides
    Engine::Color m_GroundColor = Engine::Color(0.047f, 0.043f, 0.035f, 1.0f);   // light from below

    /// Trilight: the three colours; any other mode: flat, with the equator
    /// colour as the ambient colour.
    void Apply() const;

    static void DescribeFields(Engine::FieldTable<SceneAmbientLight>& fields);
};

}  // namespace Tamsel::Racing
