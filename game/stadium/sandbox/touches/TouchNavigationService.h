// The sandbox's steering by touch: a full-screen touch surface at the lowest
// touch priority that takes every touch no other handler claims, sends the
// current character to the terrain point under a tap, keeps re-aiming it
// while a finger is held, tells the world objects under the finger that
// navigation touched them, and shows the destination markers (tap, hold,
// interaction) for the character's movement states.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace Tamsel::Input {
class TouchableComponent;
}

namespace KOVA::Characters {
class Character;
class CharacterService;
}  // namespace KOVA::Characters

namespace KOVA::Utilities {
class MaterialDuplicator;
}

namespace KOVA::WorldObjects {
class WorldObjectCastReceiver;
}

namespace KOVA::Services {

class TouchNavigationService : public SerializedService,
                               public Tamsel::Input::ITouchable,
                               public Characters::ITouchNavigation {
public:
    /// Height above each ground-cast point that the marker's terrain casts start from.
    static constexpr float VISUAL_RAYCAST_OFFSET = 0.25f;
    /// Longest touch, in seconds, that still counts as a tap.
    static constexpr float TAP_MAX_HOLD_TIME_INTERVAL = 0.35f;
    /// Largest finger jump, as a share of the screen width, that still counts as a tap.
    static constexpr float TAP_MAX_FINGER_MOVE_SCREEN_WIDTH_RATIO = 0.1f;
    static constexpr const char* SANDBOX_CAMERA = "GameplayCamera";
    /// Hits one navigation cast keeps.
    static constexpr int RAYCAST_HIT_CAPACITY = 50;

    enum class eMovementType { NONE = 0, TAP = 1, HOLD = 2 };
    using CastReceivers = std::vector<WorldObjects::WorldObjectCastReceiver*>;

    TouchNavigationService();
    ~TouchNavigationService() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TouchNavigation;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::TouchNavigation; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TouchNavigation; }

    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void CleanUp() override;
    void OnDestroy() override { CleanUp(); }

    // --- ITouchable ----------------------------------------------------------
    /// Claims the touch (unless navigation is off) and aims at it at once.
    bool OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) override;
    /// A tap aims once more and cancels the touch; a hold stops the
    /// character; a cancelled touch does neither.
    void OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) override;

    /// Shows, places or hides the destination markers.
    void UpdateDestinationVisual(bool isMoving, bool newTouch, Engine::Vector3 destination,
                                 bool isInteraction) override;
    /// The terrain point under an unreachable destination (cast from one unit
    /// above it, at most 5 units down), else the NaN vector.
    Engine::Vector3 ProcessInvalidDestination(Engine::Vector3 invalidDestination, Engine::Vector3 currentPosition);
    void OnReceiverNavTouched(const CastReceivers& receivers);
    void OnReceiverTapped(const CastReceivers& receivers);
    void OnReceiverTriggered();
    /// Tints the marker's own material; magenta leaves it as it is.
    void SetCharacterMarker(Engine::Color color);

    bool IsNavigationEnabled() const { return m_IsNavigationEnabled; }
    /// Off cancels the surface's touches; the surface collider follows the flag.
    void SetIsNavigationEnabled(bool value);
    /// The finger is on the surface.
    bool IsTouching() const;
    /// The current character once it finished its initialisation, else null.
    Characters::Character* CurrentCharacter() const;
    eMovementType CurrentMovementType() const;
    const CastReceivers& TouchActiveReceivers() const { return m_TouchActiveReceivers; }
    bool CheckActiveReceivers() const { return m_CheckActiveReceivers; }
    bool IsCheckingActiveReceivers() const override { return m_CheckActiveReceivers; }
    bool IsTouchActiveReceiver(const WorldObjects::WorldObjectCastReceiver* receiver) const override;
    const std::vector<Engine::Ref<Engine::Collider>>& OutOfBoundsCollider() const { return m_OutOfBoundsColliders; }
    bool HasInitialized() const { return m_HasInitialized; }
    float HoldTimeCounter() const { return m_HoldTimeCounter; }
    Tamsel::Input::TouchableComponent* TouchComponent() const { return m_TouchableComponent.get(); }
    Engine::Camera* SandboxCamera() const { return m_SandboxCamera.get(); }

    Engine::Transform* TapMoveVisual() const { return m_TapMoveVisual.get(); }
    Engine::Transform* HoldMoveVisual() const { return m_HoldMoveVisual.get(); }
    Engine::Transform* InteractionVisual() const { return m_InteractionVisual.get(); }
    void SetUseDefaultMarkerColor(bool value) { m_UseDefaultMarkerColor = value; }

    static void DescribeFields(Engine::FieldTable<TouchNavigationService>& fields);

private:
    void ProcessTouch(Engine::Vector2 position, eMovementType movementType, bool isNewTouch);
    /// Where a camera ray through the screen point lands, when anywhere.
    bool FindDestination(const Characters::Character& character, int count, Engine::Vector3& destination);
    void TellNavigationTouchedReceivers(const Engine::Ray& ray);
    void VerifyTapValidity(Engine::Vector2 position);
    void CancelSurfaceTouches();
    void ClearRaycastHits();
    void OnCurrentCharacterChanged(Characters::Character* character);
    Characters::CharacterService* GetCharacterService() const;

    // Scene settings.
    bool m_UseDefaultMarkerColor = true;
    Engine::Ref<Engine::Transform> m_TapMoveVisual;
    Engine::Ref<Engine::Transform> m_HoldMoveVisual;
    Engine::Ref<Engine::Transform> m_InteractionVisual;
    Engine::Ref<Engine::BoxCollider> m_Collider;                           // the touch surface
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_MarkerMeshRenderers;  // the first carries the colour
    std::vector<Engine::Ref<Engine::Collider>> m_OutOfBoundsColliders;
    Engine::Ref<Engine::Transform> m_DebugTouchTarget;  // hidden at initialisation

    // Run-time state.
    bool m_HasInitialized = false;
    bool m_HasCleanedUp = false;
    Engine::Vector2 m_TouchBeginPosition;   // screen point where the touch began
    Engine::Vector2 m_LastTouchedPosition;  // latest screen point of the finger
    float m_HoldTimeCounter = 0.0f;         // seconds the finger is down (+0.7 on a jump)
    bool m_CheckActiveReceivers = false;    // touch-activated receivers need the touch-active list
    std::unique_ptr<Tamsel::Input::TouchableComponent> m_TouchableComponent;
    std::vector<Engine::RaycastHit> m_RaycastHits;  // RAYCAST_HIT_CAPACITY entries, made once
    Engine::Ref<Engine::Camera> m_SandboxCamera;    // touches are cast from it
    std::vector<Engine::Transform*> m_TapVisualGroundCastPoints;
    std::vector<Engine::Transform*> m_HoldVisualGroundCastPoints;
    CastReceivers m_TouchActiveReceivers;  // receivers the current touch pointed at
    bool m_IsNavigationEnabled = true;
    Utilities::MaterialDuplicator* m_MaterialDuplicator = nullptr;  // from the locator, while registered there
    Engine::Ref<Characters::CharacterService> m_SubscribedCharacterService;
};

}  // namespace KOVA::Services
