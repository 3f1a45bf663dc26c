// A replacement shader and the tag that selects it, set in the scene for a
// render camera that draws the scene its own way (the highlight camera, the
// reflections). The shader is named (shaders are registered by name).
// Without a shader or a tag the camera is left as it is.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace Tamsel::Racing {

class ReplacementShaderData {
public:
    /// The shader of that name, or null.
    std::shared_ptr<Engine::Shader> ReplacementShader() const {
        return m_ReplacementShader.empty() ? nullptr : Engine::Shader::Find(m_ReplacementShader);
    }
    const std::string& ReplacementTag() const { return m_ReplacementTag; }
    void Set(std::string shaderName, std::string tag) {
        m_ReplacementShader = std::move(shaderName);
        m_ReplacementTag = std::move(tag);
    }

    /// The camera renders with the replacement shader selected by the tag.
    void ApplyToCamera(Engine::Camera* camera) const {
        std::shared_ptr<Engine::Shader> shader = ReplacementShader();
        if (camera == nullptr || shader == nullptr || m_ReplacementTag.empty()) return;
        camera->SetReplacementShader(std::move(shader), m_ReplacementTag);
    }

    static void DescribeFields(Engine::FieldTable<ReplacementShaderData>& fields);

private:
    std::string m_ReplacementShader;  // the shader's name
    std::string m_ReplacementTag;
};

}  // namespace Tamsel::Racing
