#include "game/garage/GarageCarHolder.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

/// The object's name with every "Visual" removed, read as a vehicle id (NONE when it does not read).
GameEnums::eVehicleID IdFromName(std::string name) {
    constexpr std::string_view kVisual = "Visual";
    for (std::size_t at = name.find(kVisual); at != std::string::npos; at = name.find(kVisual, at))
        name.erase(at, kVisual.size());
    return Engine::EnumFromName<GameEnums::eVehicleID>(name).value_or(GameEnums::eVehicleID::NONE);
}

}  // namespace

void GarageCarHolder::Awake() {
    for (VehicleVisual* visual : gameObject()->GetComponentsInChildren<VehicleVisual>(true)) {
        const GameEnums::eVehicleID id = IdFromName(visual->gameObject()->name());
        if (m_Cars.contains(id)) continue;
        m_Cars.emplace(id, Engine::Ref<VehicleVisual>(visual));
        // The holder may be waking as its object turns active: the renderers' own objects tell which are on.
        for (Engine::MeshRenderer* renderer :
             visual->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            const std::shared_ptr<Engine::Material> shared = renderer->sharedMaterial();
            if (!shared || !renderer->enabled() || !renderer->gameObject()->activeSelf()) continue;
            auto stencil = std::make_shared<Engine::Material>(*shared);
            stencil->setShader(Engine::Shader::Find(SHADER_KEY));
            stencil->SetFloat("_StencilRef", 1.0f);
            stencil->SetFloat("_StencilComp", 0.0f);
            renderer->setSharedMaterial(stencil);
        }
    }
}

VehicleVisual* GarageCarHolder::GetCar(GameEnums::eVehicleID requestedCar) const {
    const auto found = m_Cars.find(requestedCar);
    return found != m_Cars.end() ? found->second.get() : nullptr;
}

}  // namespace Tamsel::Racing
