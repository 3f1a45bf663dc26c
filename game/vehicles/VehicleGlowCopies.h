// The glow copies of a car's body meshes (the collect glow, the outline's
// flash): every copy of a group draws one material copy, made by the scene's
// material duplicator from the first copy's material and given the group's
// look (its shader, its colour, no main texture).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

struct GlowCopyGroup {
    std::string suffix;  // the group id is the first copy's instance id followed by this
    std::string id;      // set by the first copy
    std::shared_ptr<Engine::Material> material;

    /// Gives the copy the group's material, made on the first copy; nothing without the duplicator.
    void Share(Engine::Renderer& copy, std::string_view shaderName, Engine::Color color);
    /// Deletes the group's material from the duplicator and forgets the group.
    void Delete();
};

}  // namespace Tamsel::Racing
