// The component on every loaded car visual (race cars, previews, showroom
// and garage cars): its component map (an asset visual), the preview's boost
// controller, the visual optimizer's tier and an optional blob shadow.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "game/rendering/AssetVisual.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

class SpeedBoostController;
class VehicleShadow;

class VehicleVisual : public AssetVisual {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    struct SetupElements {
        /// Name prefixes of the parts left out of the visual's bounds.
        static constexpr std::array<std::string_view, 2> BOUNDS_EXCLUDE_PREFIXES{"PS_Boost", "Car_Boost"};
    };

    VehicleVisual();
    ~VehicleVisual() override;

    /// The first valid map entry hashed with T's type, when it is a T.
    template <typename T>
    T* GetUniqueComponent() const {
        return GetAsset<T>();
    }
    SpeedBoostController* PreviewVehiclePowerUpController() const;

    /// Previews: the boost visuals hidden when asked, then the callback runs once.
    void Initialize(std::function<void()> onSkinTexturesLoaded, bool hidePowerups);
    /// The visual optimizer (when there is one) shows the meshes of this one tier.
    void Initialize(TrackDefinition tier);
    /// Makes the shadow; whether it exists and has a projector.
    bool InitializeShadow(Engine::Vector3 lightDirection, const std::shared_ptr<Engine::Material>& blurMaterial);
    VehicleShadow* Shadow() const { return m_Shadow.get(); }
    void UpdateVehicleVisual(float deltaTime);
    /// The asset visual's clean-up, then the shadow's; the shadow is dropped.
    void CleanUp() override;

private:
    std::unique_ptr<VehicleShadow> m_Shadow;
};

}  // namespace Tamsel::Racing
