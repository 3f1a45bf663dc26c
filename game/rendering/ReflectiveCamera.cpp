/*
 * Connects the camera on its own object to a reflection handler and provides the floor shader that
 * shows the result. Start registers the camera and OnDestroy takes it off the list. The shader
 * never touches the handler: it picks up the mirror image through the global texture, so
 * RegisterFloorShader is a separate step that needs no instance.
 */
#include "game/rendering/ReflectiveCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/rendering/ReflectionHandler.h"

namespace Tamsel::Racing::Rendering {

void ReflectiveCamera::DescribeFields(Engine::FieldTable<ReflectiveCamera>& fields) {
    fields.Field("m_Handler", &ReflectiveCamera::m_Handler);
}

// The handler is optional; without one the camera simply gets no reflection.
void ReflectiveCamera::Start() {
    ReflectionHandler* handler = m_Handler.get();
    if (handler == nullptr) return;
    handler->Initialize();
    handler->RegisterCamera(gameObject()->GetComponent<Engine::Camera>());
}

void ReflectiveCamera::OnDestroy() {
    if (ReflectionHandler* handler = m_Handler.get())
        handler->UnregisterCamera(gameObject()->GetComponent<Engine::Camera>());
}

void ReflectiveCamera::RegisterFloorShader() {
    Engine::Shader::Description floor;
    floor.name = FLOOR_SHADER_NAME;
    floor.properties = {
        {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {"_Reflectivity", Engine::ShaderPropertyType::Range, {0.5f, 0, 0, 0}, ""},
    };
    floor.tags = {{"RenderType", "Opaque"}};
    floor.lit = false;
    // The mirror image was rendered with the view's own screen layout, so the
    // pixel samples it where the view sees the pixel.
    floor.program.fragment = [](const Engine::FragmentInput& input) {
        const Engine::Color base = input.baseColor;
        const Engine::Camera* camera = Engine::Camera::current();
        const std::shared_ptr<Engine::Texture> texture =
            Engine::Shader::GetGlobalTexture(ReflectionHandler::REFLECTION_TEXTURE_ID);
        auto* mirror = dynamic_cast<Engine::RenderTexture*>(texture.get());
        // Until a reflection has been published there is no render texture to read, and the floor
        // shows its plain base colour.
        if (camera == nullptr || mirror == nullptr || input.material == nullptr) return base;
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(input.worldPosition);
        // Clamping keeps the index inside the buffer: at width 1024, 0.5 gives column 512, while
        // 1.0 gives 1024 and is pulled back to 1023.
        const int x =
            std::clamp(static_cast<int>(viewport.x * static_cast<float>(mirror->width())), 0, mirror->width() - 1);
        const int y =
            std::clamp(static_cast<int>(viewport.y * static_cast<float>(mirror->height())), 0, mirror->height() - 1);
        const Engine::Color reflected = mirror->ColorBuffer()[y * mirror->width() + x];
        // The clamp keeps the result between the two colours: a base of 0.2 and a reflection of
        // 0.8 at 0.5 give 0.2 + 0.6 x 0.5 = 0.5.
        const float k = std::clamp(input.material->GetFloat("_Reflectivity"), 0.0f, 1.0f);
        return Engine::Color(base.r + (reflected.r - base.r) * k, base.g + (reflected.g - base.g) * k,
                             base.b + (reflected.b - base.b) * k, 1.0f);
    };
    Engine::Shader::Register(std::move(floor));
}

}  // namespace Tamsel::Racing::Rendering
