/*
 * Three timelines, linked by their stopped events, carry the outline through its life: the end of
 * the show one starts the idle one, the end of the hide one switches the outline meshes off, and
 * both ends switch the flash copies off. ShowVisual and HideVisual do nothing until Initialize has
 * made the shared material copy. While the first outline mesh is on, LateUpdate feeds that
 * material. Stopping a timeline also raises its event, so the order of stops, switches and
 * listener removal matters throughout.
 */
#include "game/vehicles/VehiclePickupEdgeVisual.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogCategory = "Vehicle";
constexpr const char* MISSING_RENDERER_FORMAT = "[Vehicle Visual] Visual {0} needs a duplicate pickup renderer!!";
constexpr const char* COMPUTER_CAR_TAG = "NPC";

// The fourth component is 0 for everything sent through here, the anchor's position included.
Engine::Vector4 Direction(Engine::Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

void SetRenderersEnabled(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers, bool enabled) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->setEnabled(enabled);
}

void StopTimeline(const Engine::Ref<Engine::Director>& timeline) {
    if (timeline) timeline->Stop();
}

}  // namespace

void VehiclePickupEdgeVisual::DescribeFields(Engine::FieldTable<VehiclePickupEdgeVisual>& fields) {
    using C = VehiclePickupEdgeVisual;
    fields.Field("_renderers", &C::_renderers);
    fields.Field("m_EffectDirectionAnchor", &C::m_EffectDirectionAnchor);
    fields.Field("m_ShowEffectTimeline", &C::m_ShowEffectTimeline);
    fields.Field("m_HideEffectTimeline", &C::m_HideEffectTimeline);
    fields.Field("m_IdleEffectTimeline", &C::m_IdleEffectTimeline);
    fields.Field("m_CarFlashMeshShader", &C::m_CarFlashMeshShader);
    fields.Field("m_CarFlashMeshColor", &C::m_CarFlashMeshColor);
    fields.Field("m_ShieldEffectScrollSpeed", &C::m_ShieldEffectScrollSpeed);
}

VehiclePickupEdgeVisual* VehiclePickupEdgeVisual::Of(const VehicleComponent* car) {
    const VehicleAnimationController* animations = car != nullptr ? car->GetVehicleAnimationController() : nullptr;
    return animations != nullptr ? animations->ShieldEffectVisual() : nullptr;
}

// The first mesh's instance ID names the material group. Initialize creates the group and CleanUp
// deletes it under this name, so the first entry of _renderers must stay the same between the two.
std::string VehiclePickupEdgeVisual::OutlineGroupID() const {
    const Engine::MeshRenderer* first = _renderers.empty() ? nullptr : _renderers.front().get();
    return first != nullptr ? std::to_string(first->GetInstanceID()) : std::string();
}

// The first mesh can speak for the whole outline because SetRenderersEnabled switches the meshes
// together.
bool VehiclePickupEdgeVisual::IsEffectActive() const {
    const Engine::MeshRenderer* first = _renderers.empty() ? nullptr : _renderers.front().get();
    return m_DuplicatedMaterial != nullptr && first != nullptr && first->enabled();
}

void VehiclePickupEdgeVisual::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    if (_renderers.empty()) {
        const GridObject* owner = vehicleComponent != nullptr ? vehicleComponent->OwnerGridObject() : nullptr;
        // The name checked is that of the owning grid object if there is one, else that of the
        // car's own object.
        const Engine::GameObject* carObject = owner != nullptr              ? owner->gameObject()
                                              : vehicleComponent != nullptr ? vehicleComponent->gameObject()
                                                                            : nullptr;
        // The tag may stand anywhere in the name but must match in case: "Car_NPC_2" counts as a
        // computer car, "Car_npc_2" does not.
        const bool computerCar = carObject != nullptr && carObject->name().find(COMPUTER_CAR_TAG) != std::string::npos;
        if (!computerCar) TRDetamsel::LogErrorFormat(kLogCategory, MISSING_RENDERER_FORMAT, gameObject()->name());
        return;
    }
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    // A repeated Initialize keeps the copy it has. Without the check it would duplicate the copy,
    // which the meshes carry by then.
    if (duplicator != nullptr && !m_DuplicatedMaterial) {
        const Engine::MeshRenderer* first = _renderers.front().get();
        // The first mesh's material is the model for the entire outline. If it has none, no copy
        // is made, the meshes are still switched off, and ShowVisual and HideVisual return early.
        if (first != nullptr && first->sharedMaterial())
            m_DuplicatedMaterial = duplicator->DuplicateMaterial(first->sharedMaterial(), OutlineGroupID());
        for (const auto& renderer : _renderers) {
            if (!renderer) continue;
            if (m_DuplicatedMaterial) renderer->setSharedMaterial(m_DuplicatedMaterial);
            renderer->setEnabled(false);
        }
    }
    SetupCarFlashEffect();
    SetupTimelines();
}

// Builds the flash copies anew on each call, destroying those of an earlier one so that they don't
// pile up in the scene.
void VehiclePickupEdgeVisual::SetupCarFlashEffect() {
    for (const auto& copy : m_CarFlashEffect)
        if (copy) Engine::Object::Destroy(copy->gameObject());
    m_CarFlashEffect.clear();
    m_FlashGroup = GlowCopyGroup{CAR_FLASH_ID, {}, nullptr};
    for (const auto& source : _renderers) {
        if (!source) continue;
        // The copy hangs under this visual's parent, not under the mesh it was made from, and
        // stays off until ShowVisual or HideVisual.
        Engine::MeshRenderer* copy = Engine::Instantiate(source.get(), transform()->parent());
        copy->gameObject()->setName(source->gameObject()->name());
        copy->setEnabled(false);
        // The scale is set outright, not multiplied, so the copy comes out 5% larger than a mesh
        // whose own local scale is 1.
        copy->transform()->setLocalScale(Engine::Vector3::one * CAR_FLASH_SCALE);
        m_FlashGroup.Share(*copy, m_CarFlashMeshShader, m_CarFlashMeshColor);
        auto* animation = copy->gameObject()->AddComponent<Engine::Animation>();
        // The idle timeline is left out because the flash belongs to showing and hiding alone.
        for (Engine::Director* timeline : {m_ShowEffectTimeline.get(), m_HideEffectTimeline.get()})
            if (timeline != nullptr) timeline->Bind(CAR_FLASH_TRACK, animation);
        m_CarFlashEffect.emplace_back(copy);
    }
    for (Engine::Director* timeline : {m_ShowEffectTimeline.get(), m_HideEffectTimeline.get()}) {
        if (timeline == nullptr) continue;
        // Removing before adding keeps one subscription per timeline when Initialize runs again;
        // otherwise the handler would run twice for each stop.
        timeline->stopped.Remove({this, &VehiclePickupEdgeVisual::OnPickUpTimelineStopped});
        timeline->stopped.Add({this, &VehiclePickupEdgeVisual::OnPickUpTimelineStopped});
    }
}

// These listeners come on top of the flash listener that SetupCarFlashEffect adds, so the show and
// hide timelines carry two each. The two don't depend on each other's order.
void VehiclePickupEdgeVisual::SetupTimelines() {
    if (Engine::Director* show = m_ShowEffectTimeline.get()) {
        show->stopped.Remove({this, &VehiclePickupEdgeVisual::OnShowTimelineDone});
        show->stopped.Add({this, &VehiclePickupEdgeVisual::OnShowTimelineDone});
    }
    if (Engine::Director* hide = m_HideEffectTimeline.get()) {
        hide->stopped.Remove({this, &VehiclePickupEdgeVisual::OnHideTimelineDone});
        hide->stopped.Add({this, &VehiclePickupEdgeVisual::OnHideTimelineDone});
    }
}

// Serves the show and the hide timeline alike and leaves the outline meshes as they are.
void VehiclePickupEdgeVisual::OnPickUpTimelineStopped(Engine::Director* /*director*/) {
    SetRenderersEnabled(m_CarFlashEffect, false);
}

// This also runs when the show timeline is cut short, so whoever stops it early must stop the idle
// one afterwards.
void VehiclePickupEdgeVisual::OnShowTimelineDone(Engine::Director* /*director*/) {
    if (Engine::Director* idle = m_IdleEffectTimeline.get()) idle->Play();
}

// HideVisual leaves the outline on so that the hide sequence can be seen; the meshes go off here.
// A hide cut short by ShowVisual ends here too.
void VehiclePickupEdgeVisual::OnHideTimelineDone(Engine::Director* /*director*/) {
    SetRenderersEnabled(_renderers, false);
}

void VehiclePickupEdgeVisual::ShowVisual() {
    if (_renderers.empty() || !m_DuplicatedMaterial) return;
    // Stopping a running hide sequence switches the flash and the outline off through its
    // listeners. Both stops must therefore come before the meshes are switched on below, or a show
    // during a hide would leave the car without an outline.
    StopTimeline(m_HideEffectTimeline);
    StopTimeline(m_IdleEffectTimeline);
    SetRenderersEnabled(m_CarFlashEffect, true);
    SetRenderersEnabled(_renderers, true);
    if (Engine::Director* show = m_ShowEffectTimeline.get()) show->Play();
}

void VehiclePickupEdgeVisual::HideVisual() {
    if (_renderers.empty() || !m_DuplicatedMaterial) return;
    // The show sequence's end starts the idle one, so the idle one stops after it.
    StopTimeline(m_ShowEffectTimeline);
    StopTimeline(m_IdleEffectTimeline);
    // A speed given through SetShieldEffectScrollSpeed lasts only until the next hide.
    m_ShieldEffectScrollSpeed = DEFAULT_SCROLL_SPEED;
    // The flash goes on only after the show timeline has stopped, since that stop switches it off.
    SetRenderersEnabled(m_CarFlashEffect, true);
    if (Engine::Director* hide = m_HideEffectTimeline.get()) hide->Play();
}

void VehiclePickupEdgeVisual::LateUpdate() { UpdateVisual(Engine::Time::deltaTime()); }

void VehiclePickupEdgeVisual::UpdateVisual(float deltaTime) {
    // While the outline is off the offset stands still, so the mask scrolls on from where it was
    // at the next show.
    if (!IsEffectActive()) return;
    Engine::Material& material = *m_DuplicatedMaterial;
    if (const Engine::Transform* anchor = m_EffectDirectionAnchor.get()) {
        material.SetVector("_CarRight", Direction(anchor->right()));
        material.SetVector("_CarRearBottomCenter", Direction(anchor->position()));
        material.SetVector("_CarForward", Direction(anchor->forward()));
    }
    // Wrapping keeps the offset small however long the outline stays on. At speed 1, an offset of
    // 0.9 and a step of 0.2 s give 1.1, which wraps to 0.1.
    m_ShieldUVOffset.y = std::fmod(m_ShieldUVOffset.y + deltaTime * m_ShieldEffectScrollSpeed, 1.0f);
    // The remainder from fmod keeps the sign of its input, so a negative speed needs this step:
    // 0.1 less 0.2 gives -0.1, which becomes 0.9.
    if (m_ShieldUVOffset.y < 0.0f) m_ShieldUVOffset.y += 1.0f;
    // One call moves the mask on every outline mesh, as they share this material.
    material.SetTextureOffset("_MaskTex", m_ShieldUVOffset);
}

// Mirrors SetupCarFlashEffect and SetupTimelines: a listener added there must be removed here as
// well, or it could still be called after CleanUp.
void VehiclePickupEdgeVisual::RemoveTimelineListeners() {
    if (Engine::Director* show = m_ShowEffectTimeline.get()) {
        show->stopped.Remove({this, &VehiclePickupEdgeVisual::OnShowTimelineDone});
        show->stopped.Remove({this, &VehiclePickupEdgeVisual::OnPickUpTimelineStopped});
    }
    if (Engine::Director* hide = m_HideEffectTimeline.get()) {
        hide->stopped.Remove({this, &VehiclePickupEdgeVisual::OnHideTimelineDone});
        hide->stopped.Remove({this, &VehiclePickupEdgeVisual::OnPickUpTimelineStopped});
    }
}

void VehiclePickupEdgeVisual::CleanUp() {
    if (!_renderers.empty()) {
        // Tweens on the material end before the material is given up, so none goes on writing to
        // it.
        if (m_DuplicatedMaterial) Engine::Tweening::DOKill(m_DuplicatedMaterial.get());
        // The listeners go first, so stopping the sequences here changes nothing more.
        RemoveTimelineListeners();
        StopTimeline(m_ShowEffectTimeline);
        StopTimeline(m_HideEffectTimeline);
        MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
        // The group name is worked out again from the first mesh, which works because _renderers
        // is not emptied by CleanUp.
        if (duplicator != nullptr && m_DuplicatedMaterial) duplicator->DeleteGroupMaterial(OutlineGroupID());
        m_DuplicatedMaterial = nullptr;
        Engine::Tweening::DOKill(transform());
        SetRenderersEnabled(_renderers, false);
        if (!m_CarFlashEffect.empty()) {
            // The copies are switched off before the list is cleared, as nothing here can reach
            // them afterwards.
            SetRenderersEnabled(m_CarFlashEffect, false);
            m_FlashGroup.Delete();
            m_CarFlashEffect.clear();
        }
    }
    m_VehicleComponent = nullptr;
}

}  // namespace Tamsel::Racing
