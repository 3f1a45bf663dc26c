// What makes one grid object touchable (a component of its template): it
// registers a touchable component with the touch system at priority High,
// the stage touch manager's (the nearer hit wins, so an object above the
// grid takes the touch before the grid-wide collider), tells taps from drags (7.5 pixels of a 1024 x 768 reference
// screen, scaled to the real one), forwards every touch of its object to the
// stage's touch router, and keeps per-cell colliders for footprints with
// optional or overpass cells, which a race validation switches on or off.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/utilities/InterfaceRef.h"
#include "game/grid/IStageTouchRouter.h"
#include "game/grid/Tile.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
class TouchHandler;
}  // namespace Tamsel::Input

namespace Tamsel::Racing {
class AuxiliaryTouchable;
class GridHandler;
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridObjectTouchHandler : public Engine::Behaviour, public Input::ITouchable {
public:
    /// The tap tolerance, in pixels of the 1024 x 768 reference screen.
    static constexpr float MAX_DELTA_TAP_ANDROID = 7.5f;
    /// The height of a per-cell collider's centre above its cell.
    static constexpr float INSTANTIATED_TOUCH_COLLIDER_HEIGHT = 0.5f;
    static constexpr std::array<Tile::ePlacementFlag, 2> TOUCHABLE_PLACEMENT_FLAGS{Tile::ePlacementFlag::NONE,
                                                                                   Tile::ePlacementFlag::OVERPASS};
    static constexpr float REFERENCE_SCREEN_WIDTH = 1024.0f;
    static constexpr float REFERENCE_SCREEN_HEIGHT = 768.0f;

    GridObjectTouchHandler();
    ~GridObjectTouchHandler() override;

    // --- The touch system's calls (also the auxiliary areas' and the tray's)
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;

    virtual void Initialize(GridObject* gridObject, IStageTouchRouter* stageTouchManager);
    virtual void CleanUp();
    /// Enables or disables the bounds collider and the additional colliders, and
    /// lets the auxiliary touch areas handle touches or not.
    virtual void ActivateCollider(bool active);

    /// Registers (true) or unregisters (false) the touch component and the
    /// auxiliary touch areas' own; nothing when unchanged unless forced.
    void SetIsHandlingTouch(bool value, bool force);
    /// Cancels the touches the component holds.
    void CancelCurrentTouch();
    /// Per-cell colliders after a race validation: an optional cell is never
    /// touchable; an overpass cell only where nothing stands on the tile below.
    void ProcessRaceValidationUpdated();
    void ProcessDeselected() {
        m_IsTapped = false;
        m_WasTouchEndProcessed = false;
    }
    bool HasOptionalTiles() const;

    // --- Properties
    bool IsHandlingTouch() const { return m_IsHandlingTouch; }
    Engine::BoxCollider* BoundsCollider() const { return m_BoundsCollider.get(); }
    void SetBoundsCollider(Engine::BoxCollider* collider);
    /// A further touch area forwarding to this handler (set up before Initialize).
    void AddAuxiliaryTouchable(AuxiliaryTouchable* area);
    Input::TouchHandler* TouchHandler() const;
    const std::vector<Engine::Ref<Engine::BoxCollider>>& CollidersPerTile() const {
        return m_GeneratedCollidersPerTile;
    }
    bool HasCollidersPerTile() const { return !m_GeneratedCollidersPerTile.empty(); }
    const Input::TouchEvent& TouchEvent() const { return m_CurrentTouchEvent; }
    bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool value) { m_IsLocked = value; }
    bool IsTouched() const { return m_IsTouched; }
    bool IsTouchEndQueued() const { return m_IsTouchEndQueued; }
    void SetIsTouchEndQueued(bool value) { m_IsTouchEndQueued = value; }
    bool IsTapped() const { return m_IsTapped; }
    bool ForceTap() const { return m_ForceTap; }
    void SetForceTap(bool value) { m_ForceTap = value; }
    bool DidMoveAwayFromInitialPosition() const { return m_DidMoveAwayFromInitialPosition; }

    static void DescribeFields(Engine::FieldTable<GridObjectTouchHandler>& fields);

protected:
    void OnDestroy() override;

private:
    void TryInstantiateColliderPerTile();
    void SetAuxiliaryTouchablesHandling(bool value);
    /// Marks the touch a drag once it moved past the tolerance in either direction.
    void CheckMovementFromInitialPosition(float tolerance);
    /// The scene's builder context allows touches on objects (there is one, and it is not painting).
    static bool BuilderAllowsTouches();

    bool m_IsHandlingTouch = true;
    Engine::Ref<Engine::BoxCollider> m_BoundsCollider;
    std::vector<Engine::Ref<AuxiliaryTouchable>> m_AuxiliaryTouchables;  // extra areas forwarding to this handler
    std::vector<Engine::Ref<Engine::Collider>> m_AdditionalColliders;
    Engine::Ref<GridObject> m_GridObject;
    InterfaceRef<IStageTouchRouter> m_StageTouchManager;
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    Engine::Ref<GridHandler> m_GridHandler;
    std::vector<Engine::Ref<Engine::BoxCollider>> m_GeneratedCollidersPerTile;  // in footprint cell order
    Input::TouchEvent m_CurrentTouchEvent;
    bool m_IsLocked = false;  // no touch begins on the object
    bool m_IsTouched = false;
    Engine::Vector2 m_InitialTouchPosition;
    bool m_DidMoveAwayFromInitialPosition = false;  // sticky for the current touch
    bool m_IsTouchEndQueued = false;
    bool m_IsTapped = false;
    bool m_WasTouchEndProcessed = false;
    bool m_ForceTap = false;  // every touch is a tap and moves are ignored
};

}  // namespace Tamsel::Racing::Grids
