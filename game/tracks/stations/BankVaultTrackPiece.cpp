/*
 * Drives the vault from three sources: timers and door sequences advanced in UpdateComponent, cars
 * attaching and detaching, and the move events of attached cars. An attach puts the car in
 * m_VehiclesInside and subscribes to its moves; OnVehicleMoved then turns its path ratio into door
 * openings and wheel effects. When the set empties, the money flows and the sound loop stop and
 * the doors may open again. CleanUp takes back the subscriptions, the listener and the timers.
 */
#include "game/tracks/stations/BankVaultTrackPiece.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

using BankVaultStadiumAudio = Audio::StadiumAudioEvents;

}  // namespace

void BankVaultTrackPiece::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    // The idle timers are made only when there is no racing context, so every other method tests
    // the pointers before using them.
    if (StationPieces::RacingContext() == nullptr) {
        m_EffectsDelayTimer = std::make_unique<ManualUpdateTimer>(m_EffectsDelay);
        m_EffectsDelayTimer->OnDone = [this] { OnRotationTimerComplete(); };
        const Engine::Director* effects = m_EffectsDirector.get();
        // The timer lasts as long as the effects sequence, or 0 seconds when none is assigned.
        m_ExtraEffectsTimer =
            std::make_unique<ManualUpdateTimer>(effects != nullptr ? static_cast<float>(effects->duration()) : 0.0f);
        m_ExtraEffectsTimer->OnDone = [this] { PlayExtraEffects(); };
    }
    // Old handlers come off first, so initialising again does not leave one on a sequence that has
    // since been replaced.
    UnsubscribeDoorSequences();
    if (Engine::Director* left = m_LeftDoorSequence.get()) {
        left->stopped.Add({this, &BankVaultTrackPiece::OnDoorSequenceStopped});
        // Kept apart from m_LeftDoorSequence because SetDoorSequences can change that field later,
        // while the handler must be removed from the sequence it was added to.
        m_SubscribedLeftDoor = left;
    }
    if (Engine::Director* right = m_RightDoorSequence.get()) {
        right->stopped.Add({this, &BankVaultTrackPiece::OnDoorSequenceStopped});
        m_SubscribedRightDoor = right;
    }
    m_VehiclesInside.StartListening([this](VehicleComponent* car) { OnVehicleLost(car); });
}

void BankVaultTrackPiece::UnsubscribeDoorSequences() {
    if (Engine::Director* left = m_SubscribedLeftDoor.get())
        left->stopped.Remove({this, &BankVaultTrackPiece::OnDoorSequenceStopped});
    if (Engine::Director* right = m_SubscribedRightDoor.get())
        right->stopped.Remove({this, &BankVaultTrackPiece::OnDoorSequenceStopped});
    // With both references cleared, a second call finds nothing to remove.
    m_SubscribedLeftDoor = nullptr;
    m_SubscribedRightDoor = nullptr;
}

void BankVaultTrackPiece::OnObjectPlacedOnGrid() {
    TrackPieceComponent::OnObjectPlacedOnGrid();
    // Only the delay timer starts here; the extra one waits for OnRotationTimerComplete.
    if (m_EffectsDelayTimer) m_EffectsDelayTimer->Start();
}

void BankVaultTrackPiece::OnObjectRemovedFromGrid() {
    TrackPieceComponent::OnObjectRemovedFromGrid();
    if (m_EffectsDelayTimer) m_EffectsDelayTimer->Stop();
}

// Restarting its own timer is what makes the idle effects repeat. With the default delay of 20,
// the sequence plays at 20 seconds and again at about 40, and each time the extra timer begins
// counting towards the coins.
void BankVaultTrackPiece::OnRotationTimerComplete() {
    StationPieces::Play(m_EffectsDirector.get());
    if (m_EffectsDelayTimer) m_EffectsDelayTimer->Restart();
    if (m_ExtraEffectsTimer) m_ExtraEffectsTimer->Start();
}

void BankVaultTrackPiece::PlayExtraEffects() { StationPieces::PlayAll(m_CoinParticles); }

void BankVaultTrackPiece::UpdateComponent(float deltaTime) {
    TrackPieceComponent::UpdateComponent(deltaTime);
    // A car destroyed inside leaves without a detach.
    m_VehiclesInside.RemoveDestroyed();
    // The extra timer is advanced before the delay timer. If the delay runs out in this frame, the
    // extra timer it starts is not charged with time that passed before its start.
    if (m_ExtraEffectsTimer) m_ExtraEffectsTimer->UpdateTimer(deltaTime);
    if (m_EffectsDelayTimer) m_EffectsDelayTimer->UpdateTimer(deltaTime);
    EvaluateTimeline(m_LeftDoorSequence.get(), deltaTime);
    EvaluateTimeline(m_RightDoorSequence.get(), deltaTime);
}

void BankVaultTrackPiece::EvaluateTimeline(Engine::Director* sequence, float deltaTime) {
    if (sequence == nullptr || !sequence->isPlaying()) return;
    // The sequence is evaluated before the end test, so the last step is still applied. With a
    // duration of 2.0, a step of 0.1 from 1.95 passes the end: it is evaluated, put back to 0 and
    // stopped.
    sequence->setTime(sequence->time() + deltaTime);
    sequence->Evaluate();
    if (sequence->time() >= sequence->duration()) {
        sequence->setTime(0.0);
        sequence->Stop();
    }
}

void BankVaultTrackPiece::OnRaceValidated() {
    TrackPieceComponent::OnRaceValidated();
    // A backwards connection hides the forward doors, any other connection the backward ones.
    const auto& hidden = IsPieceConnectedBackwards(this) ? m_ForwardDoors : m_BackwardDoors;
    for (const auto& door : hidden)
        if (Engine::GameObject* object = door.get()) object->SetActive(false);
}

void BankVaultTrackPiece::TriggerVehicleAttachedEvents(VehicleComponent* vehicle) {
    TrackPieceComponent::TriggerVehicleAttachedEvents(vehicle);
    if (vehicle == nullptr) return;
    auto& animation = vehicle->GetVehicleTrackPieceAnimationController();
    // A car that already carries the effects from an earlier attach gets no second pair.
    if (!animation.IsWheelCashVFXAttached()) {
        if (const Engine::ParticleSystem* wheelCash = m_WheelCashTemplate.get()) {
            Engine::Transform* carTransform = vehicle->transform();
            animation.AttachCashVFX(Engine::Instantiate(wheelCash, carTransform),
                                    Engine::Instantiate(wheelCash, carTransform));
        }
    }
    if (Engine::ParticleSystem* wheelCash = m_WheelCashTemplate.get()) wheelCash->gameObject()->SetActive(false);
    // The flows start only on the step from no cars to one; a repeated attach of a car already in
    // the set does not restart them.
    if (m_VehiclesInside.Add(vehicle) && m_VehiclesInside.Count() == 1) {
        StationPieces::Play(m_CashFlowParticles.get());
        StationPieces::Play(m_CoinFlowParticles.get());
    }
    BankVaultStadiumAudio::TriggerEvent(BankVaultStadiumAudio::eEventType::START_LOOP_BANK_MONEY,
                                        m_AudioSourceLocation.get());
    if (TRVehicleBase* follower = vehicle->VehicleBase()) {
        // The event holds a handler once, so a second attach adds nothing.
        follower->OnVehicleMoved().Add({this, &BankVaultTrackPiece::OnVehicleMoved});
        // The list names each follower once, so that CleanUp can unsubscribe from cars that are
        // still attached.
        const bool watched = std::any_of(m_WatchedFollowers.begin(), m_WatchedFollowers.end(),
                                         [follower](const auto& listed) { return listed.get() == follower; });
        if (!watched) m_WatchedFollowers.emplace_back(follower);
    }
}

void BankVaultTrackPiece::OnVehicleMoved(TRVehicleBase* follower) {
    if (follower == nullptr) return;
    const float ratio = follower->GetCurrentTrackRatio();
    TryTriggerBankDoorOpening(ratio);
    TryTriggerVehicleEnteringVault(ratio, follower->GetVehicleComponent());
}

// The window is 0.05 to 0.15 forwards and 0.85 to 0.95 backwards. A car at 0.10 opens the doors on
// a forward piece and does nothing on a backward one.
void BankVaultTrackPiece::TryTriggerBankDoorOpening(float ratio) {
    const float opening =
        IsPieceConnectedBackwards(this) ? DOOR_OPENING_TRACK_RATIO_BACKWARD : DOOR_OPENING_TRACK_RATIO_FORWARD;
    // A ratio that is not a number (no path) falls outside the window.
    if (!(ratio >= opening && ratio <= opening + OFFSET_RATIO_RANGE)) return;
    // Each side's doors blow open once, the left before the right.
    const auto openSide = [this](bool& opened, const auto& explosion, Engine::ParticleSystem* cashBurst,
                                 Engine::Director* doors) {
        if (opened) return;
        // Set before anything plays, so further moves inside the window are ignored until
        // OnDoorSequenceStopped or OnLastVehicleLeft clears it.
        opened = true;
        BankVaultStadiumAudio::TriggerEvent(BankVaultStadiumAudio::eEventType::BANK_DOOR_OPEN);
        TriggerDoorExplositionVFX(explosion);
        StationPieces::Play(cashBurst);
        StationPieces::Play(doors);
    };
    openSide(m_LeftSideDoorOpenSFXPlayed, m_LeftDoorExplosion, m_LeftCashBurst.get(), m_LeftDoorSequence.get());
    openSide(m_RightSideDoorOpenSFXPlayed, m_RightDoorExplosion, m_RightCashBurst.get(), m_RightDoorSequence.get());
}

void BankVaultTrackPiece::TriggerDoorExplositionVFX(const std::vector<Engine::Ref<Engine::ParticleSystem>>& systems) {
    StationPieces::PlayAll(systems);
}

void BankVaultTrackPiece::TryTriggerVehicleEnteringVault(float ratio, VehicleComponent* vehicle) {
    // The negated comparison also turns away a ratio that is not a number, which a plain less-than
    // test would let through.
    if (vehicle == nullptr || !(ratio >= VEHICLE_ENTERING_TRACK_RATIO)) return;
    auto& animation = vehicle->GetVehicleTrackPieceAnimationController();
    // Moves keep arriving while the car is inside, so the test keeps the spray from being
    // restarted by each one.
    if (!animation.IsPlayingWheelCashVFX()) animation.PlayCashVFX();
}

void BankVaultTrackPiece::TriggerVehicleDetachedEvents(VehicleComponent* vehicle) {
    TrackPieceComponent::TriggerVehicleDetachedEvents(vehicle);
    if (vehicle == nullptr) return;
    vehicle->GetVehicleTrackPieceAnimationController().StopCashVFX();
    if (Engine::ParticleSystem* wheelCash = m_WheelCashTemplate.get()) wheelCash->gameObject()->SetActive(true);
    UnsubscribeFollower(vehicle);
    // Only a car counted inside can empty the vault; an unmatched detach changes nothing.
    if (m_VehiclesInside.Remove(vehicle) && m_VehiclesInside.Empty()) OnLastVehicleLeft();
}

// The listener given to m_VehiclesInside in Initialize, for cars that go without a detach. The car
// may be null, and the emptiness test still runs then, so the loop stops even when there is no car
// left to clean up. It relies on the set having dropped the car already.
void BankVaultTrackPiece::OnVehicleLost(VehicleComponent* vehicle) {
    if (vehicle != nullptr) {
        vehicle->GetVehicleTrackPieceAnimationController().StopCashVFX();
        UnsubscribeFollower(vehicle);
    }
    if (m_VehiclesInside.Empty()) OnLastVehicleLeft();
}

// Reached from a detach or from a lost car. Clearing both flags lets the next car blow the doors
// open again.
void BankVaultTrackPiece::OnLastVehicleLeft() {
    m_LeftSideDoorOpenSFXPlayed = false;
    m_RightSideDoorOpenSFXPlayed = false;
    StationPieces::Stop(m_CashFlowParticles.get());
    StationPieces::Stop(m_CoinFlowParticles.get());
    BankVaultStadiumAudio::TriggerEvent(BankVaultStadiumAudio::eEventType::STOP_LOOP_BANK_MONEY,
                                        m_AudioSourceLocation.get());
}

// A null vehicle gives a null follower, and the erase then removes just the entries whose follower
// is gone. Such dead entries are also swept out on every ordinary call.
void BankVaultTrackPiece::UnsubscribeFollower(VehicleComponent* vehicle) {
    TRVehicleBase* follower = vehicle != nullptr ? vehicle->VehicleBase() : nullptr;
    if (follower != nullptr) follower->OnVehicleMoved().Remove({this, &BankVaultTrackPiece::OnVehicleMoved});
    std::erase_if(m_WatchedFollowers,
                  [follower](const auto& listed) { return listed.get() == nullptr || listed.get() == follower; });
}

// Both door sequences share this handler, so either one stopping clears the flags of both sides.
void BankVaultTrackPiece::OnDoorSequenceStopped(Engine::Director* /*sequence*/) {
    m_LeftSideDoorOpenSFXPlayed = false;
    m_RightSideDoorOpenSFXPlayed = false;
}

bool BankVaultTrackPiece::IsVehicleAtThisTimelineRatio(const Engine::Director* sequence, float ratio) {
    // A sequence without length is refused before the division below. With a duration of 4 and a
    // time of 1, ratios up to 0.25 give true.
    if (sequence == nullptr || sequence->duration() <= 0.0) return false;
    return ratio <= static_cast<float>(sequence->time() / sequence->duration());
}

void BankVaultTrackPiece::CleanUp() {
    TrackPieceComponent::CleanUp();
    UnsubscribeDoorSequences();
    // The handlers are removed while the list still names the followers; clearing it first would
    // leave cars calling into this piece.
    for (const auto& listed : m_WatchedFollowers)
        if (TRVehicleBase* follower = listed.get())
            follower->OnVehicleMoved().Remove({this, &BankVaultTrackPiece::OnVehicleMoved});
    m_WatchedFollowers.clear();
    // Listening ends before the set is cleared, so emptying it cannot call OnVehicleLost in the
    // middle of the clean-up.
    m_VehiclesInside.StopListening();
    m_VehiclesInside.Clear();
    for (auto* timer : {&m_ExtraEffectsTimer, &m_EffectsDelayTimer}) {
        // The callback captures this piece, so it is dropped before the timer is stopped and
        // destroyed. In a race neither timer exists and both turns are skipped.
        if (!*timer) continue;
        (*timer)->OnDone = nullptr;
        (*timer)->Stop();
        timer->reset();
    }
}

// Only the assigned settings and references are described; the cars inside, the watched followers,
// the timers and the door flags are run-time state and stay out.
void BankVaultTrackPiece::DescribeFields(Engine::FieldTable<BankVaultTrackPiece>& fields) {
    fields.Field("m_EffectsDelay", &BankVaultTrackPiece::m_EffectsDelay);
    fields.Field("m_AudioSourceLocation", &BankVaultTrackPiece::m_AudioSourceLocation);
    fields.Field("m_EffectsDirector", &BankVaultTrackPiece::m_EffectsDirector);
    fields.Field("m_CoinParticles", &BankVaultTrackPiece::m_CoinParticles);
    fields.Field("m_CashFlowParticles", &BankVaultTrackPiece::m_CashFlowParticles);
    fields.Field("m_CoinFlowParticles", &BankVaultTrackPiece::m_CoinFlowParticles);
    fields.Field("m_LeftDoorSequence", &BankVaultTrackPiece::m_LeftDoorSequence);
    fields.Field("m_RightDoorSequence", &BankVaultTrackPiece::m_RightDoorSequence);
    fields.Field("m_LeftDoorExplosion", &BankVaultTrackPiece::m_LeftDoorExplosion);
    fields.Field("m_RightDoorExplosion", &BankVaultTrackPiece::m_RightDoorExplosion);
    fields.Field("m_LeftCashBurst", &BankVaultTrackPiece::m_LeftCashBurst);
    fields.Field("m_RightCashBurst", &BankVaultTrackPiece::m_RightCashBurst);
    fields.Field("m_WheelCashTemplate", &BankVaultTrackPiece::m_WheelCashTemplate);
    fields.Field("m_ForwardDoors", &BankVaultTrackPiece::m_ForwardDoors);
    fields.Field("m_BackwardDoors", &BankVaultTrackPiece::m_BackwardDoors);
}

}  // namespace Tamsel::Racing
