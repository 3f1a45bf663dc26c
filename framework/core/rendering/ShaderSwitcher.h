// Swaps the shader and the main colour of every material in an object's
// hierarchy at start, and keeps them swapped: after each frame's updates it
// checks its own renderer and, when something changed the colour or the
// shader back, applies both to the whole hierarchy again.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {
class Shader;
class Transform;
}  // namespace Engine

namespace Tamsel::Utilities {

class ShaderSwitcher : public Engine::Behaviour {
public:
    ShaderSwitcher();
    ~ShaderSwitcher() override;

    /// The shader to replace, by name.
    std::string OriginalShaderName;
    /// The shader to put in its place, by name.
    std::string NewShaderName;
    /// The colour every material with "_Color" gets.
    Engine::Color MainColor = Engine::Color::white;

    /// Depth first (children, then the transform's own renderer): every
    /// per-object material of a renderer that uses `oldShader` gets
    /// `newShader`. A null transform throws ArgumentNullException.
    static void ReplaceShader(Engine::Transform* transform, const std::shared_ptr<Engine::Shader>& oldShader,
                              const std::shared_ptr<Engine::Shader>& newShader);
    /// The same walk; every material that has "_Color" gets the colour.
    static void ChangeShaderMainColor(Engine::Transform* transform, Engine::Color color);

    static void DescribeFields(Engine::FieldTable<ShaderSwitcher>& f);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply();

    Engine::Ref<Engine::Renderer> _renderer;
    std::shared_ptr<Engine::Shader> _oldShader;
    std::shared_ptr<Engine::Shader> _newShader;
};

}  // namespace Tamsel::Utilities
