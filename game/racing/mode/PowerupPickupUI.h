// The pick-up animation of a power-up: the crate's keyframed sequence plays
// with the power-up's icon, then the icon flies to its end position (the
// HUD's pickup slot) and fades out, and the caller hears the end once. Its
// operations are public for the HUD and for scene bindings.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/events/PowerUpEvents.h"

namespace Engine {
class Director;
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class PowerupPickupUI : public Engine::Behaviour {
public:
    /// The icon of each power-up (a rocket shows the quake's).
    static const std::map<eVehiclePowerupPickupType, std::string_view>& PICKUP_TO_ICON();
    static constexpr Engine::Vector3 OFFSET{0.0f, 0.0f, -40.0f};
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float FADE_DURATION = 0.5f;

    PowerupPickupUI();
    ~PowerupPickupUI() override;

    // Set in the scene, in this order.
    Engine::Ref<Engine::Director> m_Director;  // the crate
    Engine::Ref<Sprites::TamselSprite> m_IconToMove;
    Engine::Ref<Sprites::TamselSprite> m_PickupIcon;
    Engine::Ref<Engine::GameObject> m_Crate;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_IconToAlpha;  // faded together
    Engine::Ref<Engine::Transform> m_EndPosition;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_ToDuplicate;

    /// Hides the crate, hears the crate's stop, gives each renderer its own material.
    void Initialize();
    /// The crate with the power-up's icon; the callback runs once when the icon has flown.
    void PlayPickupAnim(eVehiclePowerupPickupType pickup, std::function<void()> onAnimationComplete);
    /// Where the icon flies to (the HUD's pickup slot).
    void SetEndPosition(Engine::Transform* endPosition);
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<PowerupPickupUI>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void OnCrateStopped(Engine::Director* director);
    void CompleteAnimation();
    void KillSequence();

    std::vector<std::shared_ptr<Engine::Material>> m_DupedMaterials;  // one per renderer of m_ToDuplicate
    std::function<void()> m_OnAnimationComplete;                      // runs once
    std::optional<Engine::Tweening::Sequence> m_TweenSequence;        // the icon's flight and fade
    bool m_IsListening = false;                                       // hears the crate's stop
};

}  // namespace Tamsel::Racing
