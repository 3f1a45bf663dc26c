#include "engine/render/Light.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"

namespace Engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> s_Lights;
    return s_Lights;
}
}  // namespace

void Light::OnEnable() {
    auto& lights = Registry();
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.push_back(this);
}

void Light::OnDisable() { std::erase(Registry(), this); }

Light::~Light() { std::erase(Registry(), this); }

const std::vector<Light*>& Light::ActiveLights() { return Registry(); }

std::vector<Light*> Light::GetLights(LightType type, int layer) {
    std::vector<Light*> out;
    for (Light* light : Registry())
        if (light->type == type && LayerMask(light->cullingMask).Contains(layer)) out.push_back(light);
    return out;
}

}  // namespace Engine
