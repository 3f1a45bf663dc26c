/*
 * Lets the player delete a grid object by dropping it on the trash. While the object is dragged
 * over the zone, its own renderers are hidden and a grey, shaking miniature on the interface layer
 * takes their place. Dragging it out undoes all of this, while letting go over the zone tries to
 * destroy the object and shrinks the miniature away. m_IsZoneActive ties the drag, the drop and
 * the panel together, and the panel is hidden only once no miniature is shrinking. Initialize has
 * to run before a drag, since the miniature needs the material duplicator made there.
 */
#include "game/builder/GarbageTray.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/GarbageZone.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/OverlapDetection.h"
#include "game/grid/ProxyGridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/Highlight.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

using Engine::Vector3;
using Highlight = VFXHandler::eHighlightRequestType;

// An object without a visual gives an empty list, so its miniature is simply a root without parts.
std::vector<Engine::MeshRenderer*> VisualRenderers(const GridObject& gridObject) {
    const AssetVisual* visual = gridObject.Visual();
    return visual != nullptr ? visual->GetAllAssetsOfType<Engine::MeshRenderer>()
                             : std::vector<Engine::MeshRenderer*>{};
}

VFXHandler* Effects() { return RacingServices::Get<VFXHandler>(); }

}  // namespace

GarbageTray::GarbageTray() = default;
GarbageTray::~GarbageTray() = default;

void GarbageTray::SetGarbageZone(Engine::BoxCollider* zone) { m_GarbageZone = zone; }
void GarbageTray::SetGarbagePanel(EliteUIPanel* panel) { m_GarbagePanel = panel; }
void GarbageTray::SetGarbageIconSprite(Sprites::TamselSprite* icon) { m_GarbageIconSprite = icon; }
void GarbageTray::SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
EliteUIPanel* GarbageTray::GarbagePanel() const { return m_GarbagePanel.get(); }

void GarbageTray::Initialize() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectTouchMovedCallback().Add({this, &GarbageTray::OnGridObjectMoved});
        manager->OnGridObjectTouchEndedCallback().Add({this, &GarbageTray::OnGridObjectTouchEnded});
        manager->RegisterToDeselectedBehaviour(this);
    }
    if (EliteUIPanel* panel = m_GarbagePanel.get())
        panel->OnCompleteCallback.Add({this, &GarbageTray::OnPanelCompleted});
    ShowLook(false);
    m_Highlight = std::make_unique<Rendering::Highlights::Highlight>(GameConstants::LayerInfo::LayerNames::HIGHLIGHT);
    m_MaterialDuplicator = std::make_unique<MaterialDuplicator>();
    m_MaterialDuplicator->Initialize();
    m_CopiedMeshRenderers.clear();
    m_GridObjectActiveMeshRenderers.clear();
}

// Shrinks and shake end first because their tweens drive miniatures that are destroyed here.
// DestroyVisualCopy still uses the duplicator and the highlight, so both are released after it.
void GarbageTray::CleanUp() {
    if (EliteUIPanel* panel = m_GarbagePanel.get())
        panel->OnCompleteCallback.Remove({this, &GarbageTray::OnPanelCompleted});
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectTouchMovedCallback().Remove({this, &GarbageTray::OnGridObjectMoved});
        manager->OnGridObjectTouchEndedCallback().Remove({this, &GarbageTray::OnGridObjectTouchEnded});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    KillShrinks();
    StopShake();
    m_GridObjectActiveMeshRenderers.clear();
    DestroyVisualCopy();
    if (m_MaterialDuplicator) m_MaterialDuplicator->CleanUp();
    m_MaterialDuplicator.reset();
    m_Highlight.reset();
}

// --- Dragging over the trash

void GarbageTray::OnGridObjectMoved(GridObject* gridObject) {
    // A piece still loading out of the tray is no object to delete yet.
    if (gridObject == nullptr || dynamic_cast<ProxyGridObject*>(gridObject) != nullptr) return;
    // The panel is shown for each moved object, even one that cannot be deleted; only the zone's
    // reaction depends on CanBeDeleted.
    if (EliteUIPanel* panel = m_GarbagePanel.get()) panel->Show(false, true);
    const bool overlaps = IsOverlappingZone(gridObject);
    const bool deletable = GarbageZone::CanBeDeleted(*gridObject);
    // Entering needs a deletable object over the zone, but leaving depends on the overlap alone.
    // The flag makes EnterZone and LeaveZone run once per crossing and not on each move.
    if (deletable && overlaps && !m_IsZoneActive) {
        m_IsZoneActive = true;
        EnterZone(gridObject);
    } else if (m_IsZoneActive && !overlaps) {
        m_IsZoneActive = false;
        LeaveZone(gridObject);
    }
    // The miniature no longer hangs under the dragged object, so it has to be moved after it by
    // hand on each move.
    if (m_IsZoneActive)
        if (Engine::GameObject* copy = m_CurrentGridObjectVisualCopy.get())
            copy->transform()->setPosition(InterfacePosition(gridObject));
}

// Compares two boxes by their centres and half sizes, with the centres in screen points because
// object and zone are seen by different cameras. When a camera or collider is missing the answer
// is false, which also makes an active zone be left on the next move.
bool GarbageTray::IsOverlappingZone(GridObject* gridObject) const {
    const Engine::Camera* main = MainCamera();
    const Engine::Camera* gui = GUICamera();
    const Engine::BoxCollider* zone = m_GarbageZone.get();
    const Grids::GridObjectTouchHandler* touch = gridObject != nullptr ? gridObject->TouchHandler() : nullptr;
    const Engine::BoxCollider* bounds = touch != nullptr ? touch->BoundsCollider() : nullptr;
    if (main == nullptr || gui == nullptr || zone == nullptr || bounds == nullptr) return false;
    const Engine::Bounds object = bounds->bounds();
    const Vector3 centre = main->WorldToScreenPoint(object.center);
    // Projecting the centre and one corner gives the object's half size on screen. The corner may
    // land on either side of the centre, hence the absolute values.
    const Vector3 corner = main->WorldToScreenPoint(object.center + object.extents);
    const float halfWidth = std::fabs(corner.x - centre.x);
    const float halfHeight = std::fabs(corner.y - centre.y);
    const Engine::Bounds trash = zone->bounds();
    const Vector3 zoneCentre = gui->WorldToScreenPoint(trash.center);
    const float zoneHalfWidth = trash.extents.x;
    const float zoneHalfHeight = trash.extents.y;
    // Both axes must overlap, and touching edges count. With half widths of 40 and 60, the centres
    // may lie up to 100 apart in x.
    return std::fabs(centre.x - zoneCentre.x) <= halfWidth + zoneHalfWidth &&
           std::fabs(centre.y - zoneCentre.y) <= halfHeight + zoneHalfHeight;
}

// The miniature has to exist before the shake starts, since the shake turns its transform. What is
// changed here is undone by LeaveZone, or by OnGridObjectDeselected and the end of the panel's
// hiding after a drop.
void GarbageTray::EnterZone(GridObject* gridObject) {
    VFXHandler* effects = Effects();
    if (effects != nullptr) effects->SetToUIMode();
    BuildVisualCopy(gridObject);
    if (effects != nullptr) effects->SetHighlightInvalidColour(Highlight::GARBAGE_TRAY);
    ShowLook(true);
    if (!m_ShakeTweener.IsActive())
        if (Engine::GameObject* copy = m_CurrentGridObjectVisualCopy.get())
            m_ShakeTweener = Engine::Tweening::DOShakeRotation(copy->transform(), 1.0f, Vector3{15.0f, 15.0f, 15.0f},
                                                               20, 90.0f, false)
                                 .SetLoops(-1, Engine::Tweening::LoopType::Incremental);
    // On tablets the camera stops following the drag while the object is over the trash.
    if (BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>()) {
        // The present setting is kept for RestoreCameraFollow. If it was on, it goes off on a
        // tablet and stays on elsewhere; if it was off, it stays off on both.
        m_CachedUpdateCameraOnDrag = camera->UpdateCameraOnDrag();
        camera->SetUpdateCameraOnDrag(m_CachedUpdateCameraOnDrag && !DeviceInfo::IsTablet());
    }
}

// The shake is stopped while the miniature it turns still exists, and only then is the miniature
// destroyed.
void GarbageTray::LeaveZone(GridObject* gridObject) {
    ShowHiddenRenderers();
    StopShake();
    DestroyVisualCopy();
    ShowLook(false);
    if (VFXHandler* effects = Effects()) {
        effects->SetToBuilderMode();
        effects->SetHighlightDefaultColour(Highlight::GARBAGE_TRAY, gridObject);
    }
    RestoreCameraFollow();
}

// Writes back the value that EnterZone kept, so it may be called only after an entry. Both callers
// run only when the zone was active.
void GarbageTray::RestoreCameraFollow() {
    if (BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>())
        camera->SetUpdateCameraOnDrag(m_CachedUpdateCameraOnDrag);
}

// Builds the miniature under the object itself, so that the parts keep their arrangement, and then
// moves the finished root to the interface. DestroyVisualCopy comes first, which also leaves
// m_CopiedMeshRenderers empty for the new parts.
void GarbageTray::BuildVisualCopy(GridObject* gridObject) {
    DestroyVisualCopy();
    auto* root = Engine::GameObject::Create(std::string(VISUAL_COPY_NAME), gridObject->transform());
    root->transform()->setLocalPosition(Vector3::zero);
    root->transform()->setLocalScale(Vector3::one);
    root->transform()->setEulerAngles(Vector3::zero);
    m_CurrentGridObjectVisualCopy = root;
    m_GridObjectActiveMeshRenderers.clear();
    // The active renderers are gathered before any is hidden, because switching off a parent in
    // the loop below would make renderers beneath it read as inactive. The list also keeps
    // ShowHiddenRenderers from switching on parts that were off before.
    for (Engine::MeshRenderer* renderer : VisualRenderers(*gridObject))
        if (renderer->gameObject()->activeInHierarchy()) m_GridObjectActiveMeshRenderers.emplace_back(renderer);
    const int uiLayer = GameConstants::LayerInfo::Layers::UI_LAYER();
    for (const auto& source : m_GridObjectActiveMeshRenderers) {
        // The copy starts as a child of its source with neutral local values, which puts it
        // exactly where the source is. Moving it under the root afterwards keeps that world
        // placement and takes it out of the source that has just been switched off.
        Engine::GameObject* copy = Engine::Instantiate(source->gameObject(), source->transform());
        source->gameObject()->SetActive(false);
        copy->transform()->setLocalScale(Vector3::one);
        copy->transform()->setLocalPosition(Vector3::zero);
        copy->transform()->setLocalEulerAngles(Vector3::zero);
        copy->transform()->SetParent(root->transform(), true);
        copy->SetActive(true);
        copy->setLayer(uiLayer);
        auto* renderer = copy->GetComponent<Engine::MeshRenderer>();
        // A part without a renderer of its own stays in the miniature but is neither greyed nor
        // highlighted.
        if (renderer == nullptr) continue;
        // The duplication has to come before the grey value is set, as a change to a shared
        // material would show on everything else that uses it.
        m_MaterialDuplicator->DuplicateRendererMaterials(renderer);
        for (const auto& material : renderer->sharedMaterials())
            if (material != nullptr) material->SetFloat(GRAY_SCALE_ON_KEY, 1.0f);
        m_CopiedMeshRenderers.emplace_back(renderer);
    }
    HighlightCopiedRenderers();
    root->transform()->setPosition(InterfacePosition(gridObject));
    // The world placement is kept on the change of parent. The tilt is then added to the resulting
    // angle, while the scale replaces whatever the change of parent left, so both must follow this
    // call.
    root->transform()->SetParent(transform(), true);
    const bool tablet = DeviceInfo::IsTablet();
    Vector3 angles = root->transform()->localEulerAngles();
    angles.x += tablet ? UI_COPY_ROTATION : UI_COPY_ROTATION_IPHONE;
    root->transform()->setLocalEulerAngles(angles);
    const float scale = tablet ? UI_COPY_SCALE : UI_COPY_SCALE_IPHONE;
    root->transform()->setLocalScale({scale, scale, scale});
}

// Can be called when there is no miniature. Materials are given back and highlight targets dropped
// while the renderers still exist; the immediate destruction keeps an old miniature from being
// drawn beside its successor.
void GarbageTray::DestroyVisualCopy() {
    if (m_MaterialDuplicator)
        for (const auto& renderer : m_CopiedMeshRenderers)
            if (renderer != nullptr) m_MaterialDuplicator->RevertRenderer(renderer.get());
    m_CopiedMeshRenderers.clear();
    ClearHighlightTargets();
    if (Engine::GameObject* copy = m_CurrentGridObjectVisualCopy.get()) Engine::Object::DestroyImmediate(copy);
    m_CurrentGridObjectVisualCopy = nullptr;
}

void GarbageTray::HighlightCopiedRenderers() {
    if (!m_Highlight) return;
    std::vector<Engine::Renderer*> renderers;
    renderers.reserve(m_CopiedMeshRenderers.size());
    for (const auto& renderer : m_CopiedMeshRenderers)
        if (renderer != nullptr) renderers.push_back(renderer.get());
    m_Highlight->SetTargets(&renderers);
}

void GarbageTray::ClearHighlightTargets() {
    if (m_Highlight) m_Highlight->SetTargets(nullptr);
}

void GarbageTray::ShowHiddenRenderers() {
    for (const auto& renderer : m_GridObjectActiveMeshRenderers)
        if (renderer != nullptr) renderer->gameObject()->SetActive(true);
    m_GridObjectActiveMeshRenderers.clear();
}

// Rewinding first puts the miniature back to its unshaken rotation; killing alone would leave it
// at whatever angle the shake had reached.
void GarbageTray::StopShake() {
    if (!m_ShakeTweener.IsActive()) return;
    m_ShakeTweener.Rewind();
    m_ShakeTweener.Kill();
}

void GarbageTray::ShowLook(bool on) {
    for (const auto& sprite : m_ColorSwapSprites)
        if (sprite != nullptr) sprite->SetColor(on ? GARBAGE_ON_COLOR : GARBAGE_OFF_COLOR);
    if (Sprites::TamselSprite* icon = m_GarbageIconSprite.get())
        icon->SetCurrentSprite(std::string(on ? GARBAGE_ICON_ON : GARBAGE_ICON_OFF));
}

// --- Letting go

bool GarbageTray::OnGridObjectDeselected(GridObject* gridObject,
                                         IGridObjectTouchBehaviour* interceptingTouchBehaviour) {
    // The flag is read but not reset here. After a drop over the zone it stays set until
    // OnPanelCompleted clears it, unless a later drag outside the zone does so first.
    const bool wasActive = m_IsZoneActive;
    m_GridObjectActiveMeshRenderers.clear();
    VFXHandler* effects = Effects();
    if (gridObject != nullptr && !gridObject->HasGridObjectComponent<OverlapDetection>() && effects != nullptr)
        effects->SetHighlightDefaultColour(Highlight::GARBAGE_TRAY, gridObject);
    bool taken = false;
    // The drop belongs to the trash only if no other touch behaviour has intercepted it. It then
    // counts as taken even when the object cannot be destroyed.
    if (wasActive && interceptingTouchBehaviour == nullptr && gridObject != nullptr) {
        taken = true;
        if (effects != nullptr) effects->SetToBuilderMode();
        RestoreCameraFollow();
        ClearHighlightTargets();
        // The list of hidden renderers is already empty at this point, so ShowHiddenRenderers
        // would bring nothing back; the object is asked for its renderers again.
        for (Engine::MeshRenderer* renderer : VisualRenderers(*gridObject)) renderer->gameObject()->SetActive(true);
        gridObject->SetLockTouches(true);
        const bool deleted = Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, false);
        // The shake ends whether or not the object was destroyed, because the miniature is about
        // to be shrunk or destroyed.
        StopShake();
        if (deleted) {
            GridObjectManualDeletionEvent::Dispatch(gridObject, GridObjectManualDeletionEvent::eManualDeletionType::UI);
            ShrinkVisualCopy();
            Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::PIECE_DELETE);
        } else {
            DestroyVisualCopy();
        }
    }
    TryHidePanel();
    return taken;
}

// Hands the miniature over from the drag to the list of pending copies, so a new drag can build
// its own while this one is still shrinking. Without a miniature only the panel is left to hide.
void GarbageTray::ShrinkVisualCopy() {
    Engine::GameObject* copy = m_CurrentGridObjectVisualCopy.get();
    if (copy == nullptr) {
        TryHidePanel();
        return;
    }
    // The miniature goes its own way now; the next one starts afresh.
    m_CurrentGridObjectVisualCopy = nullptr;
    // The materials are not reverted here, so the miniature stays grey while it shrinks.
    m_CopiedMeshRenderers.clear();
    if (VFXHandler* effects = Effects())
        effects->GetParticleProvider()->PlayParticle(EXPLOSION_PARTICLE, copy->transform()->position());
    m_ToBeDestroyedCopies.emplace_back(copy);
    Engine::Ref<Engine::GameObject> pending(copy);
    Engine::Tweening::Tween shrink =
        Engine::Tweening::DOScale(copy->transform(), 0.0f, SHRINK_DURATION).SetEase(Engine::Tweening::Ease::OutExpo);
    shrink.OnComplete([this, pending]() {
        // The two lists run side by side: one shrink for each pending miniature.
        Engine::GameObject* done = pending.get();
        const auto at = std::find(m_ToBeDestroyedCopies.begin(), m_ToBeDestroyedCopies.end(), pending);
        if (at != m_ToBeDestroyedCopies.end()) {
            const auto index = at - m_ToBeDestroyedCopies.begin();
            m_ToBeDestroyedCopies.erase(at);
            // The same index goes from both lists to keep them paired: if the second of three
            // shrinks ends first, entry 1 leaves each list and the other two still match. This
            // must happen before TryHidePanel, which does nothing while a tween is listed.
            if (index < static_cast<std::ptrdiff_t>(m_ActiveTweeners.size()))
                m_ActiveTweeners.erase(m_ActiveTweeners.begin() + index);
        }
        if (done != nullptr) Engine::Object::Destroy(done);
        TryHidePanel();
    });
    m_ActiveTweeners.push_back(shrink);
}

void GarbageTray::OnGridObjectTouchEnded(GridObject* /*gridObject*/) { TryHidePanel(); }

void GarbageTray::TryHidePanel() {
    if (!m_ActiveTweeners.empty()) return;  // a miniature still shrinks
    if (EliteUIPanel* panel = m_GarbagePanel.get()) panel->Hide(false, true);
}

// Only a finished hide matters, and only while the zone is active. This is the usual end of a drop
// on the trash, whose look and flag are still on until now.
void GarbageTray::OnPanelCompleted(bool isHidden, EliteUIPanel* /*panel*/) {
    if (!isHidden || !m_IsZoneActive) return;
    m_IsZoneActive = false;
    ShowLook(false);
    KillShrinks();
}

// The tweens are moved to a local list first, so a completion callback run by a kill could not
// change the list being walked. They are killed before their miniatures are destroyed, since they
// drive those transforms.
void GarbageTray::KillShrinks() {
    std::vector<Engine::Tweening::Tween> tweens;
    tweens.swap(m_ActiveTweeners);
    for (Engine::Tweening::Tween& tween : tweens) tween.Kill();
    for (const auto& copy : m_ToBeDestroyedCopies)
        if (copy != nullptr) Engine::Object::DestroyImmediate(copy.get());
    m_ToBeDestroyedCopies.clear();
}

// --- Cameras

Vector3 GarbageTray::InterfacePosition(const GridObject* gridObject) const {
    const Engine::Camera* main = MainCamera();
    const Engine::Camera* gui = GUICamera();
    if (main == nullptr || gui == nullptr) return Vector3::zero;
    // The screen point links the two cameras: the object's place as the main camera sees it
    // becomes a place for the interface camera. The resulting depth stems from the object's
    // distance in the scene, so a fixed one replaces it.
    Vector3 point = gui->ScreenToWorldPoint(main->WorldToScreenPoint(gridObject->transform()->position()));
    point.z = UI_COPY_DEPTH;
    return point;
}

// A camera set through SetMainCamera wins, then the builder camera controller's, then the camera
// manager's. The choice is made anew on each call, so a camera that appears later is still picked
// up.
Engine::Camera* GarbageTray::MainCamera() const {
    if (m_MainCamera != nullptr) return m_MainCamera.get();
    if (const BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>())
        if (camera->MainCamera() != nullptr) return camera->MainCamera();
    return ::Tamsel::Cameras::CameraManager::IsInstanceNull()
               ? nullptr
               : ::Tamsel::Cameras::CameraManager::Instance()->MainCamera();
}

Engine::Camera* GarbageTray::GUICamera() {
    return ::Tamsel::Cameras::CameraManager::IsInstanceNull()
               ? nullptr
               : ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
}

// The main camera is not among the described fields; it comes from SetMainCamera or the fallbacks
// in MainCamera.
void GarbageTray::DescribeFields(Engine::FieldTable<GarbageTray>& fields) {
    fields.Field("m_GarbageZone", &GarbageTray::m_GarbageZone);
    fields.Field("m_GarbagePanel", &GarbageTray::m_GarbagePanel);
    fields.Field("m_ColorSwapSprites", &GarbageTray::m_ColorSwapSprites);
    fields.Field("m_GarbageIconSprite", &GarbageTray::m_GarbageIconSprite);
}

}  // namespace Tamsel::Racing
