// The main menu's mini garage: a window (drawn through a stencil) in which
// two showcase cars, the monster trucks and featured lead cars of the
// progression in its order, swap places once per menu opening. The saved
// "MMGARAGE_CURRENT_VIP_INDEX" names the car shown first and advances with
// each swap. A newly won car arrives along CarToGaragePath, greeted by a
// spark effect.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace Tamsel::Assets {
template <typename T>
class IAssetHandle;
}  // namespace Tamsel::Assets

namespace Tamsel::Racing {

class RewardDefinition;
class VehicleDefinition;

class MainMenuGarageManager : public Engine::Behaviour {
public:
    static constexpr float TWEEN_DURATION = 1.0f;
    static constexpr float TWEEN_DELAY = 0.5f;
    static constexpr float OLD_CAR_MOVE = 1.5f;  // the old car's move along its local x
    static constexpr float MONSTER_TRUCK_SCALE = 0.7f;
    static constexpr std::string_view CURRENT_INDEX = "MMGARAGE_CURRENT_VIP_INDEX";
    static constexpr std::string_view SHADER_KEY = "Rallux/Unlit Stencil";
    static constexpr std::string_view STENCIL_REF = "_StencilRef";
    static constexpr std::string_view STENCIL_COMP = "_StencilComp";
    static constexpr int STENCIL_REF_VALUE = 1;
    static constexpr int STENCIL_COMP_EQUAL = 3;  // drawn only where the stencil holds the reference
    /// The garage window's shader: it marks the stencil with the reference where the window is.
    static constexpr std::string_view WINDOW_SHADER = "Rallux/Stencil Window";

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_NewCarAnchor;
    Engine::Ref<Engine::Transform> m_OldCarAnchor;
    Engine::Ref<Engine::ParticleSystem> m_SparkParticleFX;

    /// Loads the two showcase cars from the saved index (the argument is not used).
    void Initialize(bool isCarInPayoff = false);
    /// The idle state's go: the anchors show and the swap plays once both cars are in.
    void TryStartAnimation();
    /// The arrival of a newly won car: sparks and the lens-flare sound when asked.
    void ParentNewVehicle(const std::shared_ptr<RewardDefinition>& reward, bool doPopupTween);
    void CleanUp();

    const std::vector<std::shared_ptr<VehicleDefinition>>& ShowcaseCars() const { return m_ShowcaseCars; }
    int LastLoadedIndex() const { return m_LastLoadedIndex; }
    int LoadedCars() const { return m_LoadedCars; }
    bool Played() const { return _played; }
    const std::vector<std::shared_ptr<Engine::Material>>& NewMaterials() const { return m_NewMaterials; }

    static void DescribeFields(Engine::FieldTable<MainMenuGarageManager>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    using Handle = std::shared_ptr<Assets::IAssetHandle<Engine::GameObject>>;

    void RebuildShowcaseCars();
    Handle LoadCar(int index, bool oldCar);
    void OnCarLoaded(Assets::IAssetHandle<Engine::GameObject>& handle, bool oldCar);
    void ParentToAnchor(Engine::GameObject* car, Engine::Transform* anchor, std::string_view key);
    void ApplyStencilMaterials(Engine::GameObject* car);
    void TryPlayAnimation();

    std::vector<std::shared_ptr<Engine::Material>> m_NewMaterials;  // the stencil copies it made
    Handle m_OldCarHandleCollection;
    Handle m_NewCarHandleCollection;
    Engine::Tweening::Sequence m_MoveTween;
    int m_LastLoadedIndex = 0;
    bool m_CanPlay = false;
    bool _played = false;
    int m_LoadedCars = 0;
    std::vector<std::shared_ptr<VehicleDefinition>> m_ShowcaseCars;
};

}  // namespace Tamsel::Racing
