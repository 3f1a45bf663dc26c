// A car visual's blob shadow: the visual's projector casts a 64 x 64
// "CarShadow" texture that one top-down render of the car's renderers (on
// the "Vehicle" layer, alone, away from the scene) made, blurred through a
// material. Its update keeps the projector under the car at the visual's
// scale; its clean-up gives the texture and the material copy back and puts
// every renderer back on its own layer. A visual without a projector gets an
// empty shadow that does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
class Projector;
class Renderer;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleVisual;

class VehicleShadow {
public:
    static constexpr float OFFSET_DISTANCE = 0.03f;
    static constexpr int RENDER_TEXTURE_SIZE = 64;
    static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 1.0f;
    static constexpr Engine::Color CAMERA_BACKGROUND_COLOUR{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr Engine::Vector3 CAMERA_LOCAL_POSITION{0.0f, 10.0f, 0.0f};
    static constexpr Engine::Vector3 CAMERA_LOCAL_EULER{90.0f, 0.0f, 0.0f};
    static constexpr float SHADOW_SIZE = 1.2f;
    static constexpr float FAR_CLIP_MULTIPLIER = 2.0f;

    /// Renders the shadow texture once and switches the projector on.
    VehicleShadow(VehicleVisual* visual, Engine::Vector3 lightDirection,
                  const std::shared_ptr<Engine::Material>& blurMaterial);
    ~VehicleShadow();
    VehicleShadow(const VehicleShadow&) = delete;
    VehicleShadow& operator=(const VehicleShadow&) = delete;

    bool HasProjector() const { return m_Projector.get() != nullptr; }
    /// The first renderer's world scale (one without renderers).
    Engine::Vector3 LossyScale() const;
    /// The renderers cast engine shadows only while the projector is off.
    void SetProjectorActive(bool active);
    void UpdateVehicleShadow();
    void CleanUp();
    /// The texture the projector casts (none once cleaned up).
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return m_RenderTexture; }

private:
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    Engine::Ref<Engine::Projector> m_Projector;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;
    Engine::Vector3 m_OriginalLocalPosition = Engine::Vector3::zero;
    Engine::Vector3 m_WorldOffset = Engine::Vector3::zero;
    /// Each renderer's own layer before it moved to "Vehicle", in renderer order.
    std::vector<int> m_OriginalLayers;
    std::shared_ptr<Engine::Material> m_OriginalProjectorMaterial;
};

}  // namespace Tamsel::Racing
