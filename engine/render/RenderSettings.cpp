/*
 * Holds the scene-wide lighting state as static members, so one set of values serves the whole
 * process. Callers read and write the members directly, and AmbientFor combines the ambient ones
 * into the colour for a surface normal. A hook registered during static initialization calls
 * Reset, which puts the starting values back.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Application.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

AmbientMode RenderSettings::ambientMode = AmbientMode::Skybox;
Color RenderSettings::ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
Color RenderSettings::ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
Color RenderSettings::ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
float RenderSettings::ambientIntensity = 1.0f;
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
std::shared_ptr<Material> RenderSettings::skybox;
Ref<Light> RenderSettings::sun;
float RenderSettings::reflectionIntensity = 1.0f;
int RenderSettings::reflectionBounces = 1;
std::shared_ptr<Texture> RenderSettings::customReflection;
float RenderSettings::haloStrength = 0.5f;
float RenderSettings::flareStrength = 1.0f;

namespace {
// The constant exists only for its initializer, which registers the hook without a call from
// elsewhere; maybe_unused silences the warning about a variable nothing reads.
[[maybe_unused]] const bool s_Hooked = [] {
    Application::AddResetHook("Engine.RenderSettings", [] { RenderSettings::Reset(); });
    return true;
}();
}  // namespace

// Only Trilight looks at the normal; the other modes, Skybox included, give the flat sky colour.
// With the default colours, normalY 0.5 gives a red of 0.114 + (0.212 - 0.114) * 0.5 = 0.163, and
// -1 gives the ground colour. The blend is unclamped, so normalY should lie in -1 to 1.
Color RenderSettings::AmbientFor(float normalY) {
    Color c;
    switch (ambientMode) {
        case AmbientMode::Trilight:
            c = normalY >= 0.0f ? Color::LerpUnclamped(ambientEquatorColor, ambientSkyColor, normalY)
                                : Color::LerpUnclamped(ambientEquatorColor, ambientGroundColor, -normalY);
            break;
        default:
            c = ambientSkyColor;
            break;
    }
    return c * ambientIntensity;
}

// Repeats the initial values of the definitions above; change a default in both places, or a reset
// scene will differ from a fresh start.
void RenderSettings::Reset() {
    ambientMode = AmbientMode::Skybox;
    ambientSkyColor = {0.212f, 0.227f, 0.259f, 1.0f};
    ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.0f};
    ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.0f};
    ambientIntensity = 1.0f;
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    skybox.reset();
    sun.reset();
    reflectionIntensity = 1.0f;
    reflectionBounces = 1;
    customReflection.reset();
    haloStrength = 0.5f;
    flareStrength = 1.0f;
}

}  // namespace Engine
