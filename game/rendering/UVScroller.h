// Slides named textures of materials at a constant speed: each setting's
// texture offset grows by its speed times the frame time its owner passes.
// The offsets live in the materials, so a shared material scrolls wherever
// it is used.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing::Rendering {

class UVScroller : public Engine::Behaviour {
public:
    struct sScollSetting {
        std::shared_ptr<Engine::Material> Material;  // the material to scroll
        Engine::Vector2 ScrollSpeed;                 // texture-offset units per second
        std::string TextureName;                     // the texture property, e.g. "_MainTex"

        static void DescribeFields(Engine::FieldTable<sScollSetting>& fields);
    };

    /// Moves every setting with a material and a texture name.
    void UpdateScrolling(float deltaTime);

    std::vector<sScollSetting>& ScrollSettings() { return m_ScrollSettings; }

    static void DescribeFields(Engine::FieldTable<UVScroller>& fields);

private:
    std::vector<sScollSetting> m_ScrollSettings;
};

}  // namespace Tamsel::Racing::Rendering
