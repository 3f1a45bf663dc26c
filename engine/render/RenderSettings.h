// Scene-wide lighting and atmosphere: the ambient light (flat or sky, equator
// and ground colours), fog and the skybox material. The software renderer
// uses the ambient colour for lit shaders and the skybox's tint for cameras
// that clear to the skybox; fog is kept as state.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Material;
class Light;
class Texture;

class RenderSettings {
public:
    static AmbientMode ambientMode;
    static Color ambientSkyColor;
    static Color ambientEquatorColor;
    static Color ambientGroundColor;
    static float ambientIntensity;
    /// The flat ambient colour (the sky colour, as in the engine).
    static Color ambientLight() { return ambientSkyColor; }
    static void setAmbientLight(Color color) { ambientSkyColor = color; }

    static bool fog;
    static Color fogColor;
    static FogMode fogMode;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;

    static std::shared_ptr<Material> skybox;
    static Ref<Light> sun;
    static float reflectionIntensity;
    static int reflectionBounces;
    static std::shared_ptr<Texture> customReflection;
    static float haloStrength;
    static float flareStrength;

    /// The ambient colour a surface with this world normal receives.
    static Color AmbientFor(float normalY);
    /// Back to the defaults of a new scene.
    static void Reset();
};

}  // namespace Engine
