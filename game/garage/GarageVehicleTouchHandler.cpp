/*
 * Runs one car slot from setup to clean-up. SetupCar stores the car and wires the button, LoadCar
 * fetches the visual from the manager's holder and puts it on the anchor, and a press passes the
 * car to the manager. The colourize shader's name decides the look throughout: when it is set, the
 * button is off, LoadCar recolours the materials and CleanUp reverts them. SetupCar has to come
 * before LoadCar, which needs the manager and the car's id.
 */
#include "game/garage/GarageVehicleTouchHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/garage/GarageCarHolder.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

/// The renderer already draws with copies the duplicator made.
bool HasDuplicates(const MaterialDuplicator& duplicator, const Engine::Renderer& renderer) {
    // Only the first material is compared, which relies on the duplicator copying a renderer's
    // materials together. A renderer without materials counts as not duplicated.
    const auto& copies = duplicator.GetDuplicatedMaterials();
    const auto& materials = renderer.sharedMaterials();
    return !materials.empty() && std::find(copies.begin(), copies.end(), materials.front()) != copies.end();
}

}  // namespace

void GarageVehicleTouchHandler::SetupCar(GarageManager* manager, std::shared_ptr<VehicleDefinition> vehicle,
                                         std::string colourizeShader, Engine::Color colour) {
    m_Manager = manager;
    m_ColourizeShader = std::move(colourizeShader);
    m_Colour = colour;
    if (vehicle) {
        m_Vehicle = std::move(vehicle);
        if (UI::UIButton* button = m_Button.get()) {
            button->SetEnabled(m_ColourizeShader.empty());
            // Removed before it is added, so a repeated setup does not make one press fire twice.
            button->ButtonFiredResponse.Remove(
                Tamsel::Delegate<void()>(this, &GarageVehicleTouchHandler::OnButtonPressed));
            button->ButtonFiredResponse.Add(
                Tamsel::Delegate<void()>(this, &GarageVehicleTouchHandler::OnButtonPressed));
            m_PressRegistered = true;
        }
        // The anchor is scaled and not the visual, because LoadCar sets the visual's own scale
        // back to one. A truck under an anchor at 0.8 therefore stands at four fifths of its size.
        if (GameEnums::IsMonsterTruck(m_Vehicle->VehicleID()))
            if (Engine::Transform* anchor = m_CarPlacementAnchor.get()) anchor->setLocalScale(MONSTER_TRUCK_SCALE);
    }
    if (GarageVehicleAnchorAnimationHandler* handler = m_AnimationHandler.get())
        handler->Initialize(m_CarPlacementAnchor.get());
}

GameEnums::eVehicleID GarageVehicleTouchHandler::VehicleID() const {
    return m_Vehicle ? m_Vehicle->VehicleID() : GameEnums::eVehicleID::NONE;
}

void GarageVehicleTouchHandler::LoadCar(bool isVisibleFloor) {
    GarageManager* manager = m_Manager.get();
    // The holder is asked only while no visual is held; a repeated call places the same one again.
    if (m_Visual.get() == nullptr && manager != nullptr)
        if (GarageCarHolder* holder = manager->CarHolder()) m_Visual = holder->GetCar(VehicleID());
    if (VehicleVisual* visual = m_Visual.get()) {
        Engine::Transform* t = visual->transform();
        // The visual may come from another floor's slot, so its parent and its whole local pose
        // are set anew; the anchor alone then decides where the car stands.
        t->SetParent(m_CarPlacementAnchor.get(), false);
        t->setLocalPosition(Engine::Vector3::zero);
        t->setLocalRotation(Engine::Quaternion::identity);
        t->setLocalScale(Engine::Vector3::one);
        Engine::GameObject* go = visual->gameObject();
        // SetActive is called only when the state really changes.
        if (go->activeSelf() && !isVisibleFloor)
            go->SetActive(false);
        else if (!go->activeSelf() && isVisibleFloor)
            go->SetActive(true);
        if (!m_ColourizeShader.empty()) {
            // The copies have to come first: shader and colour are written into the renderer's
            // shared material, and other renderers may be drawing with the original.
            MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
            const std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(m_ColourizeShader);
            // Passing true takes in inactive objects, which matters because a car on a hidden
            // floor has just been switched off above.
            for (Engine::MeshRenderer* renderer : go->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
                // A visual loaded again (or borrowed by the car's other floor) already has its own copies.
                if (duplicator != nullptr && !HasDuplicates(*duplicator, *renderer))
                    duplicator->DuplicateRendererMaterials(renderer);
                if (const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial()) {
                    material->setShader(shader);
                    material->setColor(m_Colour);
                }
            }
        }
    }
    // Reported even when no visual was found, so an empty slot also tells the manager that it is
    // done.
    if (manager != nullptr) manager->OnCarLoaded();
}

void GarageVehicleTouchHandler::CleanUp() {
    // The materials are reverted before the shader's name is cleared below, since that name is
    // what marks the car as a silhouette.
    if (VehicleVisual* visual = m_Visual.get(); visual != nullptr && !m_ColourizeShader.empty())
        if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
            for (Engine::MeshRenderer* renderer :
                 visual->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
                duplicator->RevertRenderer(renderer);
    m_Vehicle.reset();
    if (UI::UIButton* button = m_Button.get(); button != nullptr && m_PressRegistered)
        button->ButtonFiredResponse.Remove(Tamsel::Delegate<void()>(this, &GarageVehicleTouchHandler::OnButtonPressed));
    // With this flag down and the name empty, the second call that OnDestroy may bring neither
    // removes the listener nor reverts materials again.
    m_PressRegistered = false;
    if (GarageVehicleAnchorAnimationHandler* handler = m_AnimationHandler.get()) handler->CleanUp();
    m_ColourizeShader.clear();
}

void GarageVehicleTouchHandler::OnDestroy() { CleanUp(); }

void GarageVehicleTouchHandler::OnButtonPressed() {
    // The slot keeps its own share of the definition, so an empty or cleaned-up slot ignores the
    // press.
    if (m_Vehicle && m_Manager.get() != nullptr) m_Manager->VehiclePressed(m_Vehicle);
}

void GarageVehicleTouchHandler::DescribeFields(Engine::FieldTable<GarageVehicleTouchHandler>& f) {
    f.Field("m_Button", &GarageVehicleTouchHandler::m_Button);
    f.Field("m_CarPlacementAnchor", &GarageVehicleTouchHandler::m_CarPlacementAnchor);
    f.Field("m_AnimationHandler", &GarageVehicleTouchHandler::m_AnimationHandler);
}

}  // namespace Tamsel::Racing
