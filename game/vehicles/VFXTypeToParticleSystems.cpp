/*
 * Plays a vehicle's particle effects, both those attached to parts of the car and those drawn in
 * front of the UI camera at the car's screen position. Initialize prepares a group: it colours the
 * template system, clones it for further car parts and looks up the cameras. Play, stop and
 * intensity calls then fan out from the group to its effects, and UpdateSystem keeps the screen
 * effects on the car. CleanUp destroys the clones but keeps the templates. The variants at the end
 * run the base steps first, then add private material copies or a particle speed that follows the
 * car's.
 */
#include "game/vehicles/VFXTypeToParticleSystems.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/ColorRampMappingUtilities.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Racing {

namespace {

/// The racing colour ramps hold this many colours, sampled a quarter of the way along.
constexpr int RACING_COLOUR_RAMP_COUNT = 31;
constexpr float RACING_COLOUR_RAMP_PICK = 0.25f;
constexpr float LIGHTER_VARIANT_STEP = 0.25f;

// Adds the step to each colour channel, capped at 1, and keeps alpha: (0.9, 0.2, 0) becomes (1,
// 0.45, 0.25).
Engine::Color Lighter(Engine::Color colour) {
    return {std::clamp(colour.r + LIGHTER_VARIANT_STEP, 0.0f, 1.0f),
            std::clamp(colour.g + LIGHTER_VARIANT_STEP, 0.0f, 1.0f),
            std::clamp(colour.b + LIGHTER_VARIANT_STEP, 0.0f, 1.0f), colour.a};
}

/// The template and its children start in the car's colour and its lighter variant.
void SetupParticleSystemColors(Engine::ParticleSystem* system, Engine::Color colour) {
    for (Engine::ParticleSystem* part : system->GetComponentsInChildren<Engine::ParticleSystem>(true))
        part->main().startColor = Engine::MinMaxGradient(colour, Lighter(colour));
}

// A negative layer leaves the whole subtree on the layers it has.
void SetLayerRecursively(Engine::Transform* node, int layer) {
    if (node == nullptr || layer < 0) return;
    node->gameObject()->setLayer(layer);
    for (int i = 0; i < node->childCount(); ++i) SetLayerRecursively(node->GetChild(i), layer);
}

// Looks under the vehicle's visual object first and falls back to the vehicle's own hierarchy when
// there is no visual or it holds no accessor.
const VehicleVisualElementsAccessor* AccessorOf(const VehicleComponent* vehicle) {
    const Engine::GameObject* visual = vehicle != nullptr ? vehicle->Visual() : nullptr;
    if (visual != nullptr)
        if (auto* accessor = visual->GetComponentInChildren<VehicleVisualElementsAccessor>(true)) return accessor;
    return vehicle != nullptr ? vehicle->GetComponentInChildren<VehicleVisualElementsAccessor>(true) : nullptr;
}

Engine::Vector3 CarPosition(const VehicleComponent* vehicle) { return vehicle->transform()->position(); }

}  // namespace

// --- ParticleSystemToTransform

void ParticleSystemToTransform::DescribeFields(Engine::FieldTable<ParticleSystemToTransform>& fields) {
    // Only the authored settings are described. The working state, such as
    // m_CurrentParticleSystems, m_InstantiatedTrails and m_IsPlaying, is filled by Initialize,
    // Play and Stop.
    fields.Field("m_IsParticlesColorCoded", &ParticleSystemToTransform::m_IsParticlesColorCoded);
    fields.Field("m_ParticleSystem", &ParticleSystemToTransform::m_ParticleSystem);
    fields.Field("m_ScalableParticleSystem", &ParticleSystemToTransform::m_ScalableParticleSystem);
    fields.Field("m_LocalOffset", &ParticleSystemToTransform::m_LocalOffset);
    fields.Field("m_IsOneShotEffect", &ParticleSystemToTransform::m_IsOneShotEffect);
    fields.Field("m_ClearOnStop", &ParticleSystemToTransform::m_ClearOnStop);
    fields.Field("m_IsLocalHiearchyScale", &ParticleSystemToTransform::m_IsLocalHiearchyScale);
    fields.Field("m_AlwaysPlay", &ParticleSystemToTransform::m_AlwaysPlay);
    fields.Field("m_IsTrailColorCoded", &ParticleSystemToTransform::m_IsTrailColorCoded);
    fields.Field("m_TrailRenderer", &ParticleSystemToTransform::m_TrailRenderer);
    fields.Field("m_TransformNames", &ParticleSystemToTransform::m_TransformNames);
    fields.Field("m_Transforms", &ParticleSystemToTransform::m_Transforms);
    fields.Field("m_DefaultEngineSizeOverride", &ParticleSystemToTransform::m_DefaultEngineSizeOverride);
}

void ParticleSystemToTransform::Initialize(VehicleComponent* vehicleComponent) {
    Engine::ParticleSystem* source = m_ParticleSystem.get();
    if (source == nullptr) return;
    // Kept as the base for SetParticleProperties, which overwrites startSize; scaling from this
    // stored value stops repeated calls from compounding.
    m_InitialParticleSize = source->main().startSize.constant();

    const VehicleDefinition* definition =
        vehicleComponent != nullptr ? vehicleComponent->GetVehicleDefinition().get() : nullptr;
    // The template is coloured before it is cloned further down, so the clones start with the same
    // colours.
    if (definition != nullptr && m_IsParticlesColorCoded)
        SetupParticleSystemColors(
            source, ColorRampMappingUtilities::GetColorOnColorRamp(definition->RacingUIColorRampTexture().get(),
                                                                   definition->RacingUIColorRampIndex(),
                                                                   RACING_COLOUR_RAMP_COUNT, RACING_COLOUR_RAMP_PICK));
    // Both ends of the trail get the same sampling colour, again before the trail is cloned for
    // the other parts.
    if (definition != nullptr && m_IsTrailColorCoded && m_TrailRenderer) {
        const Engine::Color sampling =
            ColorRampMappingUtilities::GetSamplingColor(definition->RacingUIColorRampIndex(), RACING_COLOUR_RAMP_COUNT);
        m_TrailRenderer->startColor = sampling;
        m_TrailRenderer->endColor = sampling;
    }

    // Names are resolved only while fewer transforms than names are present: four assigned
    // transforms for four names skip the lookup. Names that match no part are passed over, and a
    // part already in the list is not added twice.
    if (m_Transforms.size() < m_TransformNames.size())
        if (const VehicleVisualElementsAccessor* accessor = AccessorOf(vehicleComponent))
            for (const std::string& name : m_TransformNames) {
                Engine::Transform* part = accessor->GetVisualTransform(name);
                if (part == nullptr) continue;
                const bool listed = std::any_of(m_Transforms.begin(), m_Transforms.end(),
                                                [part](const auto& known) { return known.get() == part; });
                if (!listed) m_Transforms.emplace_back(part);
            }
    // Null entries must go before the edge filter below, which dereferences each one, and before
    // the loops that pair parts and systems by index.
    std::erase_if(m_Transforms, [](const auto& part) { return part.get() == nullptr; });

    // CleanUp has to come before a second Initialize, because this only empties the list and
    // destroys no clones made earlier.
    m_CurrentParticleSystems.clear();
    m_CurrentParticleSystems.push_back(source);
    // The outline's meshes never carry these particles.
    if (const VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(vehicleComponent))
        std::erase_if(m_Transforms, [edge](const auto& part) { return part->IsChildOf(edge->transform()); });
    // The template serves the first part and each further part gets a clone, so three parts mean
    // the template plus two clones. All clones are made before the template is moved under a part.
    // With no parts the template stays where it is and is still played.
    Engine::Transform* templateParent = source->transform()->parent();
    for (std::size_t i = 1; i < m_Transforms.size(); ++i)
        m_CurrentParticleSystems.push_back(Engine::Instantiate(source, templateParent));

    // Read before the loop reparents the template, as reparenting can change its local scale.
    const Engine::Vector3 templateScale = source->transform()->localScale();
    const std::size_t parts = std::min(m_Transforms.size(), m_CurrentParticleSystems.size());
    for (std::size_t i = 0; i < parts; ++i) {
        Engine::Transform* part = m_Transforms[i].get();
        Engine::Transform* node = m_CurrentParticleSystems[i]->transform();
        node->setPosition(part->position());
        node->SetParent(part, true);
        // The offset is in the part's own space, so the effect turns and moves with that part.
        node->setLocalPosition(m_LocalOffset);
        if (m_IsLocalHiearchyScale) node->setLocalScale(templateScale);
        if (Engine::TrailRenderer* trail = m_TrailRenderer.get()) {
            Engine::TrailRenderer* partTrail = trail;
            // The first part takes the authored trail itself. Clones for the other parts are
            // recorded so that SetTrailsEnabled can switch them and CleanUp can destroy them.
            if (i > 0) {
                partTrail = Engine::Instantiate(trail, part);
                m_InstantiatedTrails.push_back(partTrail);
            }
            Engine::Transform* trailNode = partTrail->transform();
            trailNode->SetParent(part, false);
            trailNode->setLocalPosition(Engine::Vector3::zero);
            trailNode->setLocalRotation(Engine::Quaternion::identity);
            trailNode->setLocalScale(Engine::Vector3::one);
        }
    }
    // One scaler serves every system of this effect: it is initialised from the template, and
    // SetSystemIntensity later hands it each clone in turn.
    if (ScalableParticleSystem* scaler = m_ScalableParticleSystem.get()) scaler->Initialize(source);
}

// Runs the action on the template and its clones. Before Initialize and after CleanUp the list is
// empty, and the template alone is used.
template <typename F>
void ParticleSystemToTransform::ForEachSystem(F&& action) {
    if (m_CurrentParticleSystems.empty()) {
        if (Engine::ParticleSystem* source = m_ParticleSystem.get()) action(source);
        return;
    }
    for (Engine::ParticleSystem* system : m_CurrentParticleSystems) action(system);
}

void ParticleSystemToTransform::SetTrailsEnabled(bool enabled) {
    if (Engine::TrailRenderer* trail = m_TrailRenderer.get()) trail->setEnabled(enabled);
    for (Engine::TrailRenderer* trail : m_InstantiatedTrails) trail->setEnabled(enabled);
}

void ParticleSystemToTransform::Play(std::optional<float> duration) {
    // A repeated call while the flag is set does nothing to the particles unless m_AlwaysPlay is
    // on.
    if (m_ParticleSystem.get() != nullptr && (!m_IsPlaying || m_AlwaysPlay)) {
        ForEachSystem([duration](Engine::ParticleSystem* system) {
            // The duration is changed only on a system with no live particles, and only to a
            // positive value; a system still running keeps its present length.
            if (duration.has_value() && !system->IsAlive(true) && *duration > 0.0f) system->main().duration = *duration;
            system->Play(true);
        });
        m_IsPlaying = true;
    }
    // Outside the test above, so an effect that has a trail but no particle system still responds
    // to Play, and likewise to Stop.
    SetTrailsEnabled(true);
}

void ParticleSystemToTransform::Stop(Engine::ParticleSystemStopBehavior stopBehavior) {
    if (m_ParticleSystem.get() != nullptr && m_IsPlaying) {
        // A one-shot effect asked merely to stop emitting is left to finish by itself. A stop that
        // also clears is still passed on to it.
        const bool dieOut = stopBehavior == Engine::ParticleSystemStopBehavior::StopEmitting;
        if (!(m_IsOneShotEffect && dieOut))
            ForEachSystem([this, stopBehavior](Engine::ParticleSystem* system) {
                system->Stop(true, stopBehavior);
                if (m_ClearOnStop) system->Clear(true);
            });
        // The flag records what was asked for, not what the engine is doing. A one-shot that has
        // run out keeps it set until Stop is called, and clearing it here even when the systems
        // were left alone lets the next Play start them again.
        m_IsPlaying = false;
    }
    SetTrailsEnabled(false);
}

void ParticleSystemToTransform::SetSystemIntensity(float intensity) {
    ScalableParticleSystem* scaler = m_ScalableParticleSystem.get();
    if (scaler == nullptr) return;
    ForEachSystem(
        [scaler, intensity](Engine::ParticleSystem* system) { scaler->SetIntensity(system, intensity, false); });
}

void ParticleSystemToTransform::SetParticleProperties(float particleSize, float particleDuration) {
    Engine::ParticleSystem* source = m_ParticleSystem.get();
    if (source == nullptr) return;
    source->main().startLifetime = particleDuration;
    // With an override the requested size is taken relative to it: size 3, override 2 and an
    // initial size of 0.5 give 3 / 2 * 0.5 = 0.75. Without a positive override the requested size
    // is used as it is, which also avoids dividing by zero.
    source->main().startSize = m_DefaultEngineSizeOverride > 0.0f
                                   ? particleSize / m_DefaultEngineSizeOverride * m_InitialParticleSize
                                   : particleSize;
}

void ParticleSystemToTransform::SetSystemSpeed(float speed) {
    if (Engine::ParticleSystem* source = m_ParticleSystem.get()) source->main().startSpeed = speed;
}

void ParticleSystemToTransform::CleanUp() {
    // The template sits in this list as its first entry but was not created here, so it is spared.
    // The authored trail needs no such test, since m_InstantiatedTrails holds clones only.
    for (Engine::ParticleSystem* system : m_CurrentParticleSystems)
        if (system != m_ParticleSystem.get()) Engine::Object::Destroy(system->gameObject());
    for (Engine::TrailRenderer* trail : m_InstantiatedTrails) Engine::Object::Destroy(trail->gameObject());
    m_CurrentParticleSystems.clear();
    m_InstantiatedTrails.clear();
}

// --- GUISpaceParticle

void GUISpaceParticle::DescribeFields(Engine::FieldTable<GUISpaceParticle>& fields) {
    fields.Field("m_ParticleSystem", &GUISpaceParticle::m_ParticleSystem);
    fields.Field("m_Depth", &GUISpaceParticle::m_Depth);
    fields.Field("m_UpdatePosition", &GUISpaceParticle::m_UpdatePosition);
}

// In builder mode the camera comes from the builder's dynamic handler, with no fallback to a
// racing camera; otherwise it is the one belonging to this vehicle. Any missing link gives null,
// which callers have to accept.
Engine::Camera* GUISpaceParticle::FindGameCamera(const VehicleComponent* vehicle) {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context != nullptr && context->IsBuilderMode()) {
        const auto* builder = RacingServices::Get<BuilderModeCameraController>();
        const DynamicCameraHandler* dynamic = builder != nullptr ? builder->GetDynamicCameraHandler() : nullptr;
        return dynamic != nullptr ? dynamic->MainCamera() : nullptr;
    }
    const RacingModeCameraController* racing = RacingModeCameraController::GetByVehicle(vehicle);
    return racing != nullptr ? racing->MainCamera() : nullptr;
}

void GUISpaceParticle::Initialize(VehicleComponent* vehicle) { m_GameCam = FindGameCamera(vehicle); }

void GUISpaceParticle::SetPosition(VehicleComponent* vehicle) {
    Engine::Camera* camera = m_GameCam.get();
    Engine::ParticleSystem* system = m_ParticleSystem.get();
    const Engine::Camera* ui = ::Tamsel::Cameras::CameraManager::IsInstanceNull()
                                   ? nullptr
                                   : ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    // All four are needed to carry the car's position from the game camera to the UI camera. If
    // one is missing, the effect keeps its last position and rotation.
    if (camera == nullptr || system == nullptr || ui == nullptr || vehicle == nullptr) return;
    Engine::Vector3 screen = camera->WorldToScreenPoint(CarPosition(vehicle));
    const float nearPlane = ui->nearClipPlane;
    const float farPlane = ui->farClipPlane;
    // Replaces the depth seen by the game camera with one between the UI camera's clip planes.
    // With that camera at z 0, planes at 1 and 101 and m_Depth 0.25, the result is 1 + 100 * 0.25
    // = 26. Depths outside 0 to 1 are clamped to the nearer plane.
    screen.z = ui->transform()->position().z + nearPlane + (farPlane - nearPlane) * std::clamp(m_Depth, 0.0f, 1.0f);
    system->transform()->setPosition(ui->ScreenToWorldPoint(screen));
    system->transform()->setRotation(ui->transform()->rotation());
}

void GUISpaceParticle::Play(VehicleComponent* vehicle) {
    // Tries again when Initialize found no camera or the one it found is gone.
    if (m_GameCam.get() == nullptr) m_GameCam = FindGameCamera(vehicle);
    Engine::ParticleSystem* system = m_ParticleSystem.get();
    if (system == nullptr) return;
    // Placed before it starts, so the first particles do not appear at the position of an earlier
    // play.
    SetPosition(vehicle);
    system->Play(true);
    SetLayerRecursively(system->transform(), GameConstants::LayerInfo::Layers::UI_LAYER());
}

void GUISpaceParticle::Stop(Engine::ParticleSystemStopBehavior stopBehaviour) {
    if (Engine::ParticleSystem* system = m_ParticleSystem.get()) system->Stop(true, stopBehaviour);
}

void GUISpaceParticle::UpdateParticlePosition(VehicleComponent* vehicle) {
    const Engine::ParticleSystem* system = m_ParticleSystem.get();
    // Tests for live particles rather than for emission, so particles dying out after a stop still
    // follow the car.
    if (m_UpdatePosition && system != nullptr && system->IsAlive(true)) SetPosition(vehicle);
}

// Asks the engine directly, so unlike the flag in ParticleSystemToTransform this turns false when
// the system ends by itself.
bool GUISpaceParticle::IsPlaying() const {
    const Engine::ParticleSystem* system = m_ParticleSystem.get();
    return system != nullptr && system->isPlaying();
}

// --- VFXTypeToParticleSystems

void VFXTypeToParticleSystems::DescribeFields(Engine::FieldTable<VFXTypeToParticleSystems>& fields) {
    fields.Field("m_VFXType", &VFXTypeToParticleSystems::m_VFXType);
    fields.Field("m_Effects", &VFXTypeToParticleSystems::m_Effects);
    fields.Field("m_GUIEffects", &VFXTypeToParticleSystems::m_GUIEffects);
    fields.Field("m_ColourizedParticles", &VFXTypeToParticleSystems::m_ColourizedParticles);
}

void VFXTypeToParticleSystems::Initialize(VehicleComponent* vehicleComponent) {
    // Kept for the screen effects, which need the vehicle's position when they start and at each
    // update.
    m_VehicleComponent = vehicleComponent;
    for (ParticleSystemToTransform& effect : m_Effects) effect.Initialize(vehicleComponent);
    for (GUISpaceParticle& effect : m_GUIEffects) effect.Initialize(vehicleComponent);
}

void VFXTypeToParticleSystems::PlayParticles(Engine::Color particleColour, std::optional<float> duration) {
    for (ParticleSystemToTransform& effect : m_Effects) effect.Play(duration);
    for (GUISpaceParticle& effect : m_GUIEffects) effect.Play(m_VehicleComponent);
    for (const auto& colourized : m_ColourizedParticles) {
        Engine::ParticleSystem* system = colourized.get();
        if (system == nullptr) continue;
        // Held by reference so that the changes reach the system. Only red, green and blue are
        // replaced: a start alpha of 0.5 stays 0.5 whatever alpha particleColour has.
        Engine::MinMaxGradient& start = system->main().startColor;
        start.colorMin = Engine::Color(particleColour.r, particleColour.g, particleColour.b, start.colorMin.a);
        start.colorMax = Engine::Color(particleColour.r, particleColour.g, particleColour.b, start.colorMax.a);
    }
}

void VFXTypeToParticleSystems::StopParticles(bool clearEmittedParticles) {
    // The choice matters for one-shot effects on the car: they ignore StopEmitting and run to
    // their end, but obey the clearing variant.
    const auto behaviour = clearEmittedParticles ? Engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                                 : Engine::ParticleSystemStopBehavior::StopEmitting;
    for (ParticleSystemToTransform& effect : m_Effects) effect.Stop(behaviour);
    for (GUISpaceParticle& effect : m_GUIEffects) effect.Stop(behaviour);
}

void VFXTypeToParticleSystems::ToggleParticles() {
    const bool anyPlaying = std::any_of(m_Effects.begin(), m_Effects.end(),
                                        [](const ParticleSystemToTransform& effect) { return effect.IsPlaying(); });
    // Stopping here does not clear, so particles already emitted fade out in their own time.
    if (anyPlaying)
        StopParticles(false);
    else
        PlayParticles();
}

void VFXTypeToParticleSystems::SetParticlesIntensity(float intensity) {
    for (ParticleSystemToTransform& effect : m_Effects) effect.SetSystemIntensity(intensity);
}

bool VFXTypeToParticleSystems::IsPlaying() const {
    return std::any_of(m_Effects.begin(), m_Effects.end(),
                       [](const ParticleSystemToTransform& effect) { return effect.IsPlaying(); }) ||
           std::any_of(m_GUIEffects.begin(), m_GUIEffects.end(),
                       [](const GUISpaceParticle& effect) { return effect.IsPlaying(); });
}

void VFXTypeToParticleSystems::SetParticleProperties(int effectIndex, float particleSize, float particleDuration) {
    // An index outside the list is ignored, which also covers a group without effects.
    if (effectIndex < 0 || effectIndex >= static_cast<int>(m_Effects.size())) return;
    m_Effects[static_cast<std::size_t>(effectIndex)].SetParticleProperties(particleSize, particleDuration);
}

// The base group needs neither argument; the speed-affected variant below uses the vehicle speed.
void VFXTypeToParticleSystems::UpdateSystem(float /*deltaTime*/, float /*currentVehicleSpeed*/) {
    for (GUISpaceParticle& effect : m_GUIEffects) effect.UpdateParticlePosition(m_VehicleComponent);
}

void VFXTypeToParticleSystems::CleanUp() {
    for (ParticleSystemToTransform& effect : m_Effects) effect.CleanUp();
    for (GUISpaceParticle& effect : m_GUIEffects) effect.CleanUp();
    // Later position updates then return early in SetPosition, which tests the vehicle for null.
    m_VehicleComponent = nullptr;
}

// --- Variants

void SkinDependentVFXTypeToParticleSystems::DescribeFields(
    Engine::FieldTable<SkinDependentVFXTypeToParticleSystems>& fields) {
    fields.Field("m_SkinDependentParticles", &SkinDependentVFXTypeToParticleSystems::m_SkinDependentParticles);
}

// Gives each listed renderer its own copy of its material, so that a change made to this car's
// copy does not show on other users of the shared one. Entries without a renderer or material are
// skipped. The base runs first, so clones it makes of a listed system keep the original material.
void SkinDependentVFXTypeToParticleSystems::Initialize(VehicleComponent* vehicleComponent) {
    VFXTypeToParticleSystems::Initialize(vehicleComponent);
    for (const auto& particles : m_SkinDependentParticles) {
        Engine::Renderer* renderer = particles ? particles->GetComponent<Engine::Renderer>() : nullptr;
        const std::shared_ptr<Engine::Material> shared = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
        if (shared == nullptr) continue;
        auto copy = std::make_shared<Engine::Material>(*shared);
        renderer->setSharedMaterial(copy);
        m_DuplicatedMaterials.push_back(std::move(copy));
    }
}

void SkinDependentVFXTypeToParticleSystems::CleanUp() {
    VFXTypeToParticleSystems::CleanUp();
    m_DuplicatedMaterials.clear();  // the copies go with their last holder
}

void SpeedAffectedVFXTypeToParticleSystems::DescribeFields(
    Engine::FieldTable<SpeedAffectedVFXTypeToParticleSystems>& fields) {
    fields.Field("m_MinParticleSpeed", &SpeedAffectedVFXTypeToParticleSystems::m_MinParticleSpeed);
    fields.Field("m_MaxParticleSpeed", &SpeedAffectedVFXTypeToParticleSystems::m_MaxParticleSpeed);
    fields.Field("m_MaxCarSpeed", &SpeedAffectedVFXTypeToParticleSystems::m_MaxCarSpeed);
}

// Maps the car's speed linearly onto the particle speed range. With particle speeds from 2 to 10
// and a maximum car speed of 50, a car at 25 has ratio 0.5 and gives 2 + 8 * 0.5 = 6. Speeds below
// zero or above the maximum are held at the ends of the range.
void SpeedAffectedVFXTypeToParticleSystems::UpdateSystem(float deltaTime, float currentVehicleSpeed) {
    VFXTypeToParticleSystems::UpdateSystem(deltaTime, currentVehicleSpeed);
    // A maximum car speed of zero or less cannot be divided by, so the ratio becomes 1 and the
    // particles run at m_MaxParticleSpeed.
    const float ratio = m_MaxCarSpeed > 0.0f ? std::clamp(currentVehicleSpeed / m_MaxCarSpeed, 0.0f, 1.0f) : 1.0f;
    const float speed = m_MinParticleSpeed + (m_MaxParticleSpeed - m_MinParticleSpeed) * ratio;
    for (ParticleSystemToTransform& effect : m_Effects) effect.SetSystemSpeed(speed);
}

}  // namespace Tamsel::Racing
