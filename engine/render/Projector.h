// Projects a material onto the surfaces in front of it (decals, blob
// shadows). Kept as state: the software renderer does not draw projections.
#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace Engine {

class Material;

class Projector final : public Behaviour {
public:
    std::shared_ptr<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    int ignoreLayers = 0;
};

}  // namespace Engine
