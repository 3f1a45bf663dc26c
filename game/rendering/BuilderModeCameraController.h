// The builder's camera controller: how the framing camera reacts to the
// game. It sets the camera up with the device's framing record, outlines and
// follows the piece the player selects, drags and drops (wide dead zones so
// the view only moves once the piece nears the screen's edge), zooms out for
// large pieces, frames the whole track, follows one object on request,
// shakes the screen and, while active, lends the main camera to the touch
// system and the camera handler to the builder's gestures. The grid and its
// objects are reached through IBuilderCameraGrid, which the builder gives it
// before Initialize. The builder's context owns it and runs its frame.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IBuilderCameraGrid.h"

namespace Engine {
class Camera;
class Component;
class Renderer;
namespace Rig {
class ImpulseSource;
}
}  // namespace Engine

namespace Tamsel::Racing {

class DeviceDynamicCameraData;
class DynamicCameraHandler;
struct DynamicCameraData;

namespace Rendering::Highlights {
class Highlight;
}

class BuilderModeCameraController : public BaseCameraController, public IBuilderCameraSelectionListener {
public:
    static constexpr float DYNAMIC_ZOOM_DAMPING = 3.0f;
    static constexpr float DRAGGED_DEADZONE_WIDTH = 0.8f;  // fractions of the screen
    static constexpr float DRAGGED_DEADZONE_HEIGHT = 0.6f;
    static constexpr float DESELECTED_DEADZONE_WIDTH = 0.6f;
    static constexpr float DESELECTED_DEADZONE_HEIGHT = 0.5f;
    /// The camera's place in the deselect chain (eGridObjectTouchPriority::CAMERA).
    static constexpr int PRIORITY = 4;

    using PostUpdateHandler = Tamsel::Delegate<bool()>;
    using GridObjectPredicate = std::function<bool(const GridObject&)>;

    BuilderModeCameraController();
    ~BuilderModeCameraController() override;

    /// The grid and its objects; set by the builder before Initialize.
    void SetSceneGrid(IBuilderCameraGrid* grid) { m_SceneGrid = grid; }
    IBuilderCameraGrid* SceneGrid() const { return m_SceneGrid; }

    DynamicCameraHandler* GetDynamicCameraHandler() const;
    void SetDynamicCameraHandler(Racing::DynamicCameraHandler* handler);
    void SetDefaultDynamicCameraData(std::shared_ptr<DeviceDynamicCameraData> data);
    void SetShakeSource(Engine::Rig::ImpulseSource* source);
    void SetAboveHighlightCamera(Engine::Camera* camera);

    // --- Life cycle (from the builder's or the benchmark's context)
    /// The handler over the grid and the brain, set up with the device's
    /// default record; the outline on the layer "Highlights".
    void Initialize(const ParameterDictionary& initParameters) override;
    void ActivateCamera() override;
    void DeactivateCamera() override;
    void CleanUp() override;
    void UpdateCamera(float deltaTime) override;
    bool IsCameraActive() const { return IsActivated(); }
    bool IsInitialized() const { return m_IsInitialized; }

    /// Sets the handler up with `data`, or the device default when null.
    void SetDynamicCameraData(const Racing::DynamicCameraData* data);

    // --- Framing
    void TriggerDynamicZoom(GridObject* gridObject);
    void TriggerDynamicZoom(GridObject* gridObject, const Engine::Bounds& bounds);
    /// Frames every touchable piece (aimed at `target` when given).
    void SetGridDynamicZoom(GridObject* target, float damping);
    void SetGridDynamicZoom(GridObject* target, float damping, const Engine::Bounds& bounds);
    /// Frames the whole track at once.
    void SnapToFull();
    void FollowGridObject(GridObject* objectToFollow);
    void StopFollowingGridObject();
    void MoveCameraTowardGridObject(GridObject* gridObject);
    /// A NaN velocity fires the source's default impulse.
    void TriggerCameraShake(Engine::Vector3 velocity, float duration);
    void TriggerCameraShake(float duration);
    /// The box of the framed pieces around `first` (the start piece when
    /// null); an empty box at the origin without either.
    Engine::Bounds GetGridObjectBounds(GridObject* first, const GridObjectPredicate& predicate) const;
    Engine::Vector3 RecalculateTargetPositionAroundGridObject(Engine::Vector3 targetPosition,
                                                              GridObject* gridObject) const;
    /// Zooms out (never in) for a large piece.
    void SetMinimumZoom(GridObject* gridObject);
    /// 0.75 for a 3 x 3 footprint, 0.5 beyond 3.75 tiles on a side, else NaN.
    float GetMinimumZoom(GridObject* gridObject) const;
    /// The same for a footprint of these tile spans.
    static float MinimumZoomForSpans(float spanX, float spanZ);

    // --- Selection (from the grid-object manager through the scene grid)
    void OnGridObjectSelected(GridObject* gridObject) override;
    void OnGridObjectDragMoved(GridObject* gridObject) override;
    bool OnGridObjectDeselected(GridObject* gridObject) override;
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;

    // --- Properties
    bool UpdateCameraPositionOnGridObjectDrag() const { return m_UpdateCameraPositionOnGridObjectDrag; }
    void SetUpdateCameraPositionOnGridObjectDrag(bool value) { m_UpdateCameraPositionOnGridObjectDrag = value; }
    bool UpdateCameraOnDrag() const { return m_UpdateCameraPositionOnGridObjectDrag; }
    void SetUpdateCameraOnDrag(bool value) { m_UpdateCameraPositionOnGridObjectDrag = value; }
    bool IsDynamicZoomEnabled() const { return m_IsDynamicZoomEnabled; }
    void SetIsDynamicZoomEnabled(bool value) { m_IsDynamicZoomEnabled = value; }
    GridObject* GridObjectToFollow() const;
    Engine::Camera* AboveHighlightCamera() const { return m_AboveHighlightCamera.get(); }

    /// Outlines these renderers as the selection (their earlier set back on
    /// its layers first); none clears the outline. Only once initialised.
    void HighlightRenderers(const std::vector<Engine::Renderer*>* meshRenderers,
                            const std::vector<Engine::Renderer*>* skinnedMeshRenderers = nullptr);
    Rendering::Highlights::Highlight* GetHighlight() const { return m_Highlight.get(); }

    /// After every update of the framing camera (through its offset
    /// extension; without one, after the controller's late frame): a
    /// callback is never subscribed twice.
    void AddOnCameraPostUpdate(const PostUpdateHandler& handler);
    void RemoveOnCameraPostUpdate(const PostUpdateHandler& handler);

    static void DescribeFields(Engine::FieldTable<BuilderModeCameraController>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ListenToSelection(bool listen);
    void HighlightGridObject(GridObject* gridObject);

    IBuilderCameraGrid* m_SceneGrid = nullptr;
    Engine::Ref<Racing::DynamicCameraHandler> m_DynamicCameraHandler;
    Engine::Ref<Engine::Rig::ImpulseSource> m_ShakeSource;
    std::shared_ptr<DeviceDynamicCameraData> m_DefaultDynamicCameraData;
    Engine::Ref<Engine::Camera> m_AboveHighlightCamera;
    std::unique_ptr<Rendering::Highlights::Highlight> m_Highlight;
    bool m_UpdateCameraPositionOnGridObjectDrag = true;
    bool m_IsDynamicZoomEnabled = true;
    GridObject* m_GridObjectToFollow = nullptr;
    Engine::Ref<Engine::Component> m_FollowedComponent;  // tells whether the followed object still exists
    std::vector<PostUpdateHandler> m_OwnPostUpdate;      // used while no offset extension is set
    bool m_IsInitialized = false;
    bool m_IsListeningToSelection = false;
    bool m_IsRegisteredAsDeselectBehaviour = false;
};

}  // namespace Tamsel::Racing
