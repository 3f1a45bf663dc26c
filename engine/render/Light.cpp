#include "engine/render/Light.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"

namespace Engine {

namespace {
std::vector<Light*>& ActiveLightList() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<Light*>& s_Lights = *new std::vector<Light*>();
    return s_Lights;
}
}  // namespace

void Light::OnEnable() {
    auto& lights = ActiveLightList();
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.push_back(this);
}

void Light::OnDisable() { std::erase(ActiveLightList(), this); }

Light::~Light() { std::erase(ActiveLightList(), this); }

const std::vector<Light*>& Light::ActiveLights() { return ActiveLightList(); }

std::vector<Light*> Light::GetLights(LightType type, int layer) {
    std::vector<Light*> out;
    for (Light* light : ActiveLightList())
        if (light->type == type && LayerMask(light->cullingMask).Contains(layer)) out.push_back(light);
    return out;
}

}  // namespace Engine
