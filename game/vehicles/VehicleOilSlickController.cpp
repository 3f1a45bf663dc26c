/*
 * Lets a car spill oil for a limited time, laying puddles at even distances along its way and
 * reusing them through a pool. StartEffect starts a timer; each UpdateController call advances it,
 * fills the gap between the newest puddle and the car, and reports the progress. The timer's end
 * or the finish line stops the spill, while a change of the car's state may only pause or resume
 * it. Puddles come back through ReturnOilSlickTrigger, and TakePuddle hands them out again before
 * it makes new ones.
 */
#include "game/vehicles/VehicleOilSlickController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrossingFinishLineGameEvent.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/stage/IScenePoolAnchor.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleStateSets.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "VehicleOilSlickController";

}  // namespace

void VehicleOilSlickController::DescribeFields(Engine::FieldTable<VehicleOilSlickController>& fields) {
    fields.Field("m_OilSlickTriggerAsset", &VehicleOilSlickController::m_OilSlickTriggerAsset);
    // The anchor may be left unset in the data, as PoolAnchor then looks for one on the current
    // screen.
    fields.Field("m_PoolAnchor", &VehicleOilSlickController::m_PoolAnchor);
}

void VehicleOilSlickController::Initialize(VehicleComponent* vehicleComponent) {
    PickupPowerUpController::Initialize(vehicleComponent);
    m_DurationTimer.SetIsHandlingPauseManager(true);
    // The callback captures this controller, so CleanUp has to clear it.
    m_DurationTimer.OnDone = [this] { StopEffect(); };
    Utilities::GameEventDispatcher::AddEventHandler<VehicleCrossingFinishLineGameEvent>(
        {this, &VehicleOilSlickController::OnCrossingFinishLine});
}

// OnVehicleContextStateChanged asks this too, so the same set of states decides whether a running
// spill pauses or goes on.
bool VehicleOilSlickController::CanActivate() const {
    return IsVehicleInState(m_VehicleComponent.get(), COMPATIBLE_VEHICLE_STATES);
}

void VehicleOilSlickController::StartEffect(float /*duration*/) {
    const PickupProperties::OilSlick& oil = Properties().m_OilSlickData;
    if (oil.m_PuddleSize < PickupProperties::MINIMUM_PUDDLE_SIZE) {
        TRDetamsel::LogWarningFormat(kLogTag, "Puddle size {0} is too small; no oil is spilled", oil.m_PuddleSize);
        return;
    }
    VehicleComponent* car = m_VehicleComponent.get();
    if (car != nullptr)
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::OIL_SLICK, {1, 1, 1, 1},
                                                             std::nullopt);
    m_DurationTimer.Start(oil.m_SpillTime);
    if (car != nullptr)
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SPILL_START, car);
}

void VehicleOilSlickController::UpdateController(float deltaTime) {
    // The timer advances before the check below, so a spill that is over after this step lays no
    // more puddles and sends no more progress.
    m_DurationTimer.UpdateTimer(deltaTime);
    if (!IsEffectActive()) return;
    SpawnPuddles();
    // The bar gets the complement of the timer's ratio: a ratio of 0.25 is sent as 0.75.
    SendBoostUpdateEvent(1.0f - m_DurationTimer.Ratio(), eVehiclePowerupPickupType::OIL);
}

// SpawnPuddles measures from this puddle. With no active puddle it is null, and the next one lands
// right at the car.
OilSlickTrigger* VehicleOilSlickController::LastSpawnedTrigger() const {
    return m_ActiveOilSlickTriggers.empty() ? nullptr : m_ActiveOilSlickTriggers.back().get();
}

Engine::Transform* VehicleOilSlickController::PoolAnchor() {
    // If the current view offers no anchor, the field stays null and the search is repeated on the
    // next call.
    if (m_PoolAnchor.get() == nullptr && !Flow::FlowManager::IsInstanceNull())
        if (const auto* screen = dynamic_cast<const IScenePoolAnchor*>(Flow::FlowManager::Instance()->CurrentView()))
            m_PoolAnchor = screen->GenericPoolAnchor();
    return m_PoolAnchor.get();
}

OilSlickTrigger* VehicleOilSlickController::TakePuddle() {
    while (!m_OilSlickTriggersPool.empty()) {
        OilSlickTrigger* pooled = m_OilSlickTriggersPool.front().get();
        // The entry leaves the pool before it is tested, so references that have become null are
        // dropped on the way and the loop always ends.
        m_OilSlickTriggersPool.erase(m_OilSlickTriggersPool.begin());
        if (pooled != nullptr) return pooled;
    }
    Engine::Transform* anchor = PoolAnchor();
    // Without an anchor or an asset no puddle can be made, and SpawnPuddles gives up until the
    // next update.
    if (anchor == nullptr || !m_OilSlickTriggerAsset) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(m_OilSlickTriggerAsset.get(), anchor);
    auto* trigger = copy != nullptr ? copy->GetComponent<OilSlickTrigger>() : nullptr;
    if (trigger == nullptr) return nullptr;
    copy->transform()->setLocalPosition({});
    copy->transform()->setLocalRotation(Engine::Quaternion{});
    // Only a new copy is initialised with this controller; a pooled puddle has been through this
    // already.
    trigger->Initialize(this);
    return trigger;
}

void VehicleOilSlickController::SpawnPuddles() {
    const VehicleComponent* car = m_VehicleComponent.get();
    const float size = Properties().m_OilSlickData.m_PuddleSize;
    // The size is also the step of the chain. With a step of 0 each puddle would land on the one
    // before, and the loop would run to its cap without getting nearer to the car.
    if (car == nullptr || size < PickupProperties::MINIMUM_PUDDLE_SIZE) return;
    const Engine::Vector3 position = VehicleFollowerPosition(*car);
    // A car that moved far in one frame spills a chain; the cap keeps a teleport from spilling thousands.
    for (int spilled = 0; spilled < PickupProperties::MAX_PUDDLES_PER_FRAME; ++spilled) {
        const OilSlickTrigger* last = LastSpawnedTrigger();
        // With size 2, the last puddle at 0 and the car at 5 on a straight line, puddles land at 2
        // and 4. The remaining distance of 1 is within the size, so the loop returns and the rest
        // waits for a later frame.
        if (last != nullptr && Engine::Vector3::Distance(position, last->CurrentPosition()) <= size) return;
        OilSlickTrigger* puddle = TakePuddle();
        if (puddle == nullptr) return;
        const Engine::Vector3 at =
            last == nullptr ? position
                            : last->CurrentPosition() + (position - last->CurrentPosition()).normalized() * size;
        // A pooled puddle still sits at its parking position, so it is moved before its effect
        // starts.
        puddle->transform()->setPosition(at);
        m_ActiveOilSlickTriggers.emplace_back(puddle);
        puddle->ActivateEffect();
    }
}

void VehicleOilSlickController::StopEffect() {
    m_DurationTimer.Stop();
    VehicleComponent* car = m_VehicleComponent.get();
    if (car != nullptr) car->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::OIL_SLICK, false);
    // The puddles on the road are only forgotten here and still return to the pool later. With the
    // list empty, the next spill starts at the car instead of chaining on from the old trail.
    m_ActiveOilSlickTriggers.clear();
    if (car != nullptr)
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SPILL_STOP, car);
}

void VehicleOilSlickController::OnVehicleContextStateChanged(VehicleContextChangeStateEvent& gameEvent) {
    VehicleComponent* car = m_VehicleComponent.get();
    if (car == nullptr || gameEvent.m_VehicleComponent != car || !m_DurationTimer.IsStarted()) return;
    const bool canSpill = CanActivate();
    // Only a real change acts: moving between two states that can both spill restarts neither the
    // particles nor the sound. StopEffect is not used for the pause, since it would end the timer
    // and empty the list. As the list is kept, the first update after a resume fills the gap from
    // the newest active puddle to the car, up to the cap per frame.
    if (!m_DurationTimer.IsPaused() && !canSpill) {
        car->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::OIL_SLICK, false);
        m_DurationTimer.Pause();
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SPILL_STOP, car);
    } else if (m_DurationTimer.IsPaused() && canSpill) {
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::OIL_SLICK, {1, 1, 1, 1},
                                                             std::nullopt);
        m_DurationTimer.Resume();
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SPILL_START, car);
    }
}

void VehicleOilSlickController::OnCrossingFinishLine(VehicleCrossingFinishLineGameEvent& gameEvent) {
    if (gameEvent.CrossingState == VehicleCrossingFinishLineGameEvent::eCrossingState::BEFORE_CROSSING) StopEffect();
}

void VehicleOilSlickController::ReturnOilSlickTrigger(OilSlickTrigger* trigger) {
    if (trigger == nullptr) return;
    trigger->transform()->setPosition(OilSlickTrigger::POOLED_POSITION);
    // After StopEffect the list no longer holds the puddle, so nothing is erased, but it is pooled
    // all the same. The pool does not look for duplicates, so a puddle must be returned once per
    // use.
    std::erase_if(m_ActiveOilSlickTriggers,
                  [trigger](const Engine::Ref<OilSlickTrigger>& active) { return active.get() == trigger; });
    m_OilSlickTriggersPool.emplace_back(trigger);
}

void VehicleOilSlickController::CleanUp() {
    PickupPowerUpController::CleanUp();
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleCrossingFinishLineGameEvent>(
        {this, &VehicleOilSlickController::OnCrossingFinishLine});
    // The callback goes before the timer is stopped, so from here on the timer cannot reach
    // StopEffect.
    m_DurationTimer.OnDone = nullptr;
    m_DurationTimer.Stop();
    m_ActiveOilSlickTriggers.clear();
    m_OilSlickTriggersPool.clear();
    m_PoolAnchor = nullptr;
}

}  // namespace Tamsel::Racing
