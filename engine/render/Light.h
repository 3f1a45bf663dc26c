// A light: its kind, colour, intensity, range and shadow settings. Active,
// enabled directional lights give lit shaders a diffuse term per face in the
// software renderer (for the layers in their culling mask); other kinds are
// kept as state.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Light final : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    float innerSpotAngle = 21.8f;
    float bounceIntensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    float shadowNearPlane = 0.2f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    int cullingMask = -1;
    float colorTemperature = 6570.0f;
    bool useColorTemperature = false;

    /// Enabled lights on active objects, oldest first.
    static std::vector<Light*> GetLights(LightType type, int layer);
    static const std::vector<Light*>& ActiveLights();

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
};

}  // namespace Engine
