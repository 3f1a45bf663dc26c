/*
 * Draws two cars' race progress as filled bars with sliding icons, and triggers the placement
 * badges of human cars. Initialize stores the cars, gives each bar its own material and mesh copy
 * and sets up both sides; UpdatePlayersProgressBarRatio then moves them with each new pair of
 * ratios. Left and right run through the same steps by way of Side, a short-lived bundle of
 * pointers into this object. CleanUp hands the original assets back and forgets the cars, and it
 * runs at the start of Initialize as well as on destruction. Visibility is separate: a flag
 * decides whether TryShow may activate the object.
 */
#include "game/racing/hud/RacingPositionProgressBarUIHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/racing/hud/RacePlacementAnimation.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// The slot is filled with the vehicle ID's name, or with that of NONE when the car has no
// definition.
constexpr std::string_view kMissingIconFormat =
    "[ProgressionBar] The car slot of name {0} is not integrated! Turn off renderer for now";

// Switches the component's whole game object, not just the component; a missing component is
// skipped.
void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace

/// One side's parts, so both sides share the same steps.
struct RacingPositionProgressBarUIHandler::Side {
    Sprites::TamselSprite* icon;
    Engine::MeshRenderer* renderer;
    Engine::MeshFilter* meshFilter;
    // These point at the handler's own shared_ptr members, so a step working on a Side can fill or
    // reset them. The other pointers are read when the Side is built, so one is made afresh for
    // each use and not stored.
    std::shared_ptr<Engine::Material>* material;
    std::shared_ptr<Engine::Mesh>* mesh;
    VehicleComponent* vehicle;
    // The assets that were on the renderer and mesh filter before the copies, kept so that CleanUp
    // can put them back.
    std::shared_ptr<Engine::Material>* sharedMaterial;
    std::shared_ptr<Engine::Mesh>* sharedMesh;
};

RacingPositionProgressBarUIHandler::RacingPositionProgressBarUIHandler() = default;
RacingPositionProgressBarUIHandler::~RacingPositionProgressBarUIHandler() = default;

// Filled by position, so the order here has to follow the field order of Side.
RacingPositionProgressBarUIHandler::Side RacingPositionProgressBarUIHandler::LeftSide() {
    return {m_LeftSideVehicleIcon.get(),
            m_LeftSideProgressBarRenderer.get(),
            m_LeftSideProgressBarMeshFilter.get(),
            &m_LeftSideProgressBarDuplicatedMaterial,
            &m_LeftSideProgressBarDuplicatedMesh,
            m_LeftSideVehicleComponent.get(),
            &m_LeftSideSharedMaterial,
            &m_LeftSideSharedMesh};
}

// The mirror of LeftSide; a field added to Side needs an entry in both.
RacingPositionProgressBarUIHandler::Side RacingPositionProgressBarUIHandler::RightSide() {
    return {m_RightSideVehicleIcon.get(),
            m_RightSideProgressBarRenderer.get(),
            m_RightSideProgressBarMeshFilter.get(),
            &m_RightSideProgressBarDuplicatedMaterial,
            &m_RightSideProgressBarDuplicatedMesh,
            m_RightSideVehicleComponent.get(),
            &m_RightSideSharedMaterial,
            &m_RightSideSharedMesh};
}

void RacingPositionProgressBarUIHandler::Initialize(VehicleComponent* leftSideVehicleComponent,
                                                    VehicleComponent* rightSideVehicleComponent) {
    m_IsActive = true;
    // Comes before the cars are stored, because it clears them. It also puts the original assets
    // back, so a second Initialize copies those and not the previous copies.
    CleanUp();
    m_LeftSideVehicleComponent = leftSideVehicleComponent;
    m_RightSideVehicleComponent = rightSideVehicleComponent;
    // Built only now, since each Side reads its vehicle at this moment and would otherwise carry
    // the null left by CleanUp.
    for (const Side& side : {LeftSide(), RightSide()}) {
        // The bar gets its own material, so its fill ratio and ramp texture do not show on other
        // users of the asset. Without a renderer or material the copy stays null, and later steps
        // check for that.
        if (side.renderer != nullptr && side.renderer->sharedMaterial() != nullptr) {
            *side.sharedMaterial = side.renderer->sharedMaterial();
            *side.material = std::make_shared<Engine::Material>(**side.sharedMaterial);
            side.renderer->setMaterial(*side.material);
        }
        // The mesh is copied for the same reason: player one's bar has its mesh altered for the
        // colour ramp.
        if (side.meshFilter != nullptr && side.meshFilter->sharedMesh() != nullptr) {
            *side.sharedMesh = side.meshFilter->sharedMesh();
            *side.mesh = std::make_shared<Engine::Mesh>(**side.sharedMesh);
            side.meshFilter->setMesh(*side.mesh);
        }
        // Runs after the copying, because it writes to the new material or mesh.
        SetUpSide(side, side.vehicle);
    }
    if (Engine::GameObject* left = m_LeftPlacementContainer.get()) left->SetActive(false);
    if (Engine::GameObject* right = m_RightPlacementContainer.get()) right->SetActive(false);
    // Takes the anchor's world position but its local rotation. If either part is missing, the
    // container stays where it is.
    const auto place = [](Engine::GameObject* container, Engine::Transform* anchor) {
        if (container == nullptr || anchor == nullptr) return;
        container->transform()->setPosition(anchor->position());
        container->transform()->setLocalRotation(anchor->localRotation());
    };
    // An empty side counts as not human.
    const bool leftHuman = leftSideVehicleComponent != nullptr && leftSideVehicleComponent->IsHuman();
    const bool rightHuman = rightSideVehicleComponent != nullptr && rightSideVehicleComponent->IsHuman();
    if (leftHuman) place(m_LeftPlacementContainer.get(), m_LeftLanePlacementAnchor.get());
    if (rightHuman) place(m_RightPlacementContainer.get(), m_RightLanePlacementAnchor.get());
    // With m_ShowAllPlacementSprites set, the container of a computer-driven or empty side is
    // shown too, but at its existing position, since only human sides were placed above.
    if (Engine::GameObject* left = m_LeftPlacementContainer.get())
        left->SetActive(m_ShowAllPlacementSprites || leftHuman);
    if (Engine::GameObject* right = m_RightPlacementContainer.get())
        right->SetActive(m_ShowAllPlacementSprites || rightHuman);
}

void RacingPositionProgressBarUIHandler::SetUpSide(const Side& side, VehicleComponent* vehicle) {
    const bool hasCar = vehicle != nullptr;
    SetActive(side.icon, hasCar);
    SetActive(side.renderer, hasCar);
    // An empty side has its icon and bar hidden and needs nothing more.
    if (!hasCar) return;
    const VehicleDefinition* definition = vehicle->GetVehicleDefinition().get();
    if (side.icon != nullptr) {
        // A car without a definition gets an empty name, which the check below treats as an
        // unknown icon.
        const std::string iconName = definition != nullptr ? definition->m_RacingUIIconSpriteName : std::string();
        const auto& atlas = side.icon->AtlasData();
        const bool known = atlas != nullptr && !iconName.empty() && atlas->IndexOf(iconName) >= 0;
        if (known) side.icon->SwitchSprite(iconName);
        // Only the icon's renderer is switched off for an unknown name. Its object stays active
        // and DrawSide goes on moving it, and a later Initialize with a known name turns the
        // renderer on again.
        if (Engine::MeshRenderer* iconRenderer = side.icon->MeshRenderer()) iconRenderer->setEnabled(known);
        if (!known)
            TRDetamsel::LogErrorFormat(
                TRDetamsel::DEFAULT_TAG, kMissingIconFormat,
                Engine::EnumToString(definition != nullptr ? definition->VehicleID() : GameEnums::eVehicleID::NONE));
    }
    // Only a human player one samples the colour ramp, at row 0 if there is no definition. Any
    // other car, a second human included, has the ramp texture removed from its material copy.
    if (vehicle->IsHuman() && vehicle->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE) {
        if (*side.mesh != nullptr)
            ColorRampMappingUtilities::SetMeshToSamplingColor(
                definition != nullptr ? definition->m_RacingUIColorRampIndex : 0, COLOR_RAMP_ROWS, side.mesh->get());
    } else if (*side.material != nullptr) {
        (*side.material)->SetTexture(RAMP_TEXTURE_NAME, nullptr);
    }
}

// A side whose ratio is NaN or whose car is gone keeps its last drawn state. For example, 0.4 and
// NaN move the left side only, and the badges wait until both sides are drawn in the same call.
void RacingPositionProgressBarUIHandler::UpdatePlayersProgressBarRatio(float leftSideRatio, float rightSideRatio) {
    const Side left = LeftSide();
    const Side right = RightSide();
    const bool drawLeft = !std::isnan(leftSideRatio) && left.vehicle != nullptr;
    const bool drawRight = !std::isnan(rightSideRatio) && right.vehicle != nullptr;
    if (drawLeft) DrawSide(left, leftSideRatio);
    if (drawRight) DrawSide(right, rightSideRatio);
    if (drawLeft && drawRight) UpdatePlacementBadges();
}

void RacingPositionProgressBarUIHandler::DrawSide(const Side& side, float ratio) {
    // Limits the ratio to 0..1, so 1.2 draws as 1 and -0.1 as 0. NaN would pass through both
    // comparisons, which is why the caller filters it out first.
    const float r = ratio < 0.0f ? 0.0f : std::min(ratio, 1.0f);
    // Set before the checks below, so the bar still fills when the icon or an anchor is missing.
    if (*side.material != nullptr) (*side.material)->SetFloat(PROGRESS_BAR_RATIO_NAME, r);
    const Engine::Transform* minAnchor = m_MinSliderAnchor.get();
    const Engine::Transform* maxAnchor = m_MaxSliderAnchor.get();
    if (side.icon == nullptr || minAnchor == nullptr || maxAnchor == nullptr) return;
    Engine::Transform* icon = side.icon->transform();
    Engine::Vector3 position = icon->position();
    const float yMin = minAnchor->position().y;
    // Straight interpolation between the anchors' world heights: with 2 and 10, a ratio of 0.25
    // gives 2 + 0.25 * 8 = 4. The icon keeps its x and z.
    position.y = yMin + r * (maxAnchor->position().y - yMin);
    icon->setPosition(position);
}

// Requests the placement animation for each human car on the side where it is drawn;
// computer-driven cars are passed over.
void RacingPositionProgressBarUIHandler::UpdatePlacementBadges() {
    RacePlacementAnimation* placement = m_RacePlacementAnimation.get();
    if (placement == nullptr) return;
    using eSide = RacePlacementAnimation::ePlacementSide;
    if (const VehicleComponent* left = m_LeftSideVehicleComponent.get(); left != nullptr && left->IsHuman())
        placement->TriggerPlacementAnimation(left->PlayerID(), eSide::LEFT);
    if (const VehicleComponent* right = m_RightSideVehicleComponent.get(); right != nullptr && right->IsHuman())
        placement->TriggerPlacementAnimation(right->PlayerID(), eSide::RIGHT);
}

// Setting the flag to true does not show the bar by itself; that takes a call to TryShow.
void RacingPositionProgressBarUIHandler::SetActiveStatus(bool isActive) {
    m_IsActive = isActive;
    if (!isActive) Hide();
}

void RacingPositionProgressBarUIHandler::TryShow() {
    if (m_IsActive) gameObject()->SetActive(true);
}

// Leaves the flag alone, so a later TryShow can bring the bar back.
void RacingPositionProgressBarUIHandler::Hide() { gameObject()->SetActive(false); }

// Can be called repeatedly: once the copies are gone there is nothing to hand back. The active
// flag is not changed.
void RacingPositionProgressBarUIHandler::CleanUp() {
    for (const Side& side : {LeftSide(), RightSide()}) {
        // The renderers get their assets back; the copies go.
        if (*side.material != nullptr && side.renderer != nullptr && side.renderer->sharedMaterial() == *side.material)
            side.renderer->setMaterial(*side.sharedMaterial);
        // Hands the asset back only while our copy is still in place; a mesh or material set by
        // someone else since then is kept.
        if (*side.mesh != nullptr && side.meshFilter != nullptr && side.meshFilter->sharedMesh() == *side.mesh)
            side.meshFilter->setMesh(*side.sharedMesh);
        // Released last, because the steps above compare against the copies and read the saved
        // assets.
        side.material->reset();
        side.mesh->reset();
        side.sharedMaterial->reset();
        side.sharedMesh->reset();
    }
    // With no cars stored, ratio updates draw nothing until the next Initialize.
    m_LeftSideVehicleComponent = nullptr;
    m_RightSideVehicleComponent = nullptr;
}

// Covers the scene references and the badge option; the copies, saved assets and cars belong to a
// running race and are left out.
void RacingPositionProgressBarUIHandler::DescribeFields(Engine::FieldTable<RacingPositionProgressBarUIHandler>& f) {
    f.Field("m_LeftSideVehicleIcon", &RacingPositionProgressBarUIHandler::m_LeftSideVehicleIcon);
    f.Field("m_RightSideVehicleIcon", &RacingPositionProgressBarUIHandler::m_RightSideVehicleIcon);
    f.Field("m_LeftSideProgressBarRenderer", &RacingPositionProgressBarUIHandler::m_LeftSideProgressBarRenderer);
    f.Field("m_LeftSideProgressBarMeshFilter", &RacingPositionProgressBarUIHandler::m_LeftSideProgressBarMeshFilter);
    f.Field("m_RightSideProgressBarRenderer", &RacingPositionProgressBarUIHandler::m_RightSideProgressBarRenderer);
    f.Field("m_RightSideProgressBarMeshFilter", &RacingPositionProgressBarUIHandler::m_RightSideProgressBarMeshFilter);
    f.Field("m_MaxSliderAnchor", &RacingPositionProgressBarUIHandler::m_MaxSliderAnchor);
    f.Field("m_MinSliderAnchor", &RacingPositionProgressBarUIHandler::m_MinSliderAnchor);
    f.Field("m_LeftLanePlacementAnchor", &RacingPositionProgressBarUIHandler::m_LeftLanePlacementAnchor);
    f.Field("m_RightLanePlacementAnchor", &RacingPositionProgressBarUIHandler::m_RightLanePlacementAnchor);
    f.Field("m_ShowAllPlacementSprites", &RacingPositionProgressBarUIHandler::m_ShowAllPlacementSprites);
    f.Field("m_LeftPlacementContainer", &RacingPositionProgressBarUIHandler::m_LeftPlacementContainer);
    f.Field("m_RightPlacementContainer", &RacingPositionProgressBarUIHandler::m_RightPlacementContainer);
    f.Field("m_RacePlacementAnimation", &RacingPositionProgressBarUIHandler::m_RacePlacementAnimation);
}

}  // namespace Tamsel::Racing
