/*
 * Works out a car's speed, acceleration and friction from its base stats and the modifiers on it,
 * and pushes the results to the vehicle and its simulation. m_StatsModifiers has an entry for each
 * modifier added, and a self-timed one also gets a record in m_TimedModifierDatas that follows its
 * time or distance. The speed and acceleration getters take plain modifiers from the list and
 * self-timed ones from the records, so that none counts twice. Initialize must come first to
 * supply the car and the simulation; after that UpdateTime advances the records, and a finished
 * record removes itself through OnRecordDone.
 */
#include "game/vehicles/VehicleStatsHandler.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/content/Instantiate.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

using Vehicles::eVehicleEdgeType;

namespace {

VehicleStatsModifierAddedGameEvent& AddedEvent() {
    // One event object serves every dispatch from all handlers, so a listener must copy what it
    // needs before it returns.
    static VehicleStatsModifierAddedGameEvent s_Event;
    return s_Event;
}

VehicleStatsModifierRemovedGameEvent& RemovedEvent() {
    static VehicleStatsModifierRemovedGameEvent s_Event;
    return s_Event;
}

bool ContainsIgnoringCase(const std::string& text, std::string_view part) {
    if (part.empty()) return true;
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

}  // namespace

VehicleStatsHandler::VehicleStatsHandler() = default;

VehicleStatsHandler::~VehicleStatsHandler() { CleanUp(); }

void VehicleStatsHandler::Initialize(const Vehicles::VehicleStats* vehicleStats,
                                     VehicleSimulationController* simulation, VehicleComponent* vehicle) {
    m_VehicleStats = vehicleStats;
    m_VehicleSimulationController = simulation;
    m_VehicleComponent = vehicle;
    m_VehicleUniqueStats.m_VehicleComponent = vehicle;
    // Made once and kept until CleanUp: a second Initialize with other stats leaves the existing
    // copy in place. Without an asset the car gets a default set of parameters.
    if (!m_RuntimeVehicleRaceParameters) {
        const std::shared_ptr<VehicleRaceParameters>& asset =
            vehicleStats != nullptr ? vehicleStats->GetRaceParametersAsset() : nullptr;
        m_RuntimeVehicleRaceParameters =
            asset ? Engine::Instantiate(*asset) : Engine::DataAsset::CreateInstance<VehicleRaceParameters>();
    }
}

// Swaps the stats only; the run-time race parameters stay as they were made in Initialize.
void VehicleStatsHandler::RefreshVehicleStats(const Vehicles::VehicleStats* vehicleStats) {
    m_VehicleStats = vehicleStats;
    SyncUniqueStats();
    UpdateSimulatorStats();
}

void VehicleStatsHandler::CleanUp() {
    m_VehicleUniqueStats.m_VehicleComponent = nullptr;
    m_StatsModifiers.clear();
    // Records are cleared before they are destroyed, and no removal events are sent for them.
    for (auto& record : m_TimedModifierDatas) record->Clear();
    m_TimedModifierDatas.clear();
    m_RuntimeVehicleRaceParameters.reset();
    m_OnInvulnerabilityUsed.Clear();
    m_VehicleStats = nullptr;
    m_VehicleSimulationController = nullptr;
    m_VehicleComponent = nullptr;
}

const VehicleRaceInputData& VehicleStatsHandler::RaceInputData() const {
    if (m_VehicleStats != nullptr && m_VehicleStats->RaceInputData()) return *m_VehicleStats->RaceInputData();
    // A single default set, created on first need and shared by the handlers that have no input
    // data, so the returned reference stays valid.
    static const std::shared_ptr<VehicleRaceInputData> s_Defaults =
        Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
    return *s_Defaults;
}

VehicleStatsHandler::ModifierPtr VehicleStatsHandler::GuardrailSlowdownModifier() const {
    // Null when the configured asset is missing or is not a StatsModifiers.
    return std::dynamic_pointer_cast<StatsModifiers>(RaceInputData().m_GuardrailSlowdownModifier);
}

float VehicleStatsHandler::TraveledDistance() const {
    const TRVehicleBase* follower = m_VehicleComponent != nullptr ? m_VehicleComponent->VehicleBase() : nullptr;
    return follower != nullptr ? follower->TraveledDistance() : 0.0f;
}

// --- Values

float VehicleStatsHandler::GetRawMaxVelocity() const {
    // Without race parameters the base is 7; a stage multiplier of 1.5 would then give 7 * 1.5 =
    // 10.5. The multiplier stays 1 when the car has no grid object or that object has no game
    // context.
    const float base = m_RuntimeVehicleRaceParameters ? m_RuntimeVehicleRaceParameters->m_BaseMaxVelocity : 7.0f;
    float multiplier = 1.0f;
    if (m_VehicleComponent != nullptr)
        if (const GridObject* owner = m_VehicleComponent->OwnerGridObject())
            if (const auto& context = owner->CurrentGameContextProperties()) multiplier = context->MaxSpeedMultiplier();
    return base * multiplier;
}

float VehicleStatsHandler::GetEdgeAdjustedBaseMaxVelocity() const {
    const float raw = GetRawMaxVelocity();
    return m_VehicleStats != nullptr ? m_VehicleStats->GetMaxVelocity(raw) : raw;
}

// Applies the car's edges one after another, each to the result of the one before. A gain of 2
// with a boost increase of 0.1 becomes 2.2, and a traction reduction of 0.5 then halves it to 1.1.
// Traction works on gains and losses alike, while the other two look at the sign first.
float VehicleStatsHandler::GetAdjustedVelocityDifference(const StatsModifiers& modifier, float value) const {
    if (m_VehicleStats == nullptr) return value;
    float v = value;
    if (v < 0.0f &&
        (modifier.AffectsEdge(eVehicleEdgeType::LIGHTWEIGHT) || modifier.AffectsEdge(eVehicleEdgeType::STURDY)))
        v += v * m_VehicleStats->TrackSlowDownModifierAdjustPercentage();
    if (v > 0.0f && modifier.AffectsEdge(eVehicleEdgeType::BOOST_SPEED))
        v += v * m_VehicleStats->BoostSpeedVelocityIncreaseMultiplier();
    if (modifier.AffectsEdge(eVehicleEdgeType::TRACTION))
        v -= v * m_VehicleStats->TractionCornerSlowdownReductionMultiplier();
    return v;
}

float VehicleStatsHandler::GetAdjustedAccelerationDifference(const StatsModifiers& modifier, float value) const {
    if (m_VehicleStats == nullptr) return value;
    float v = value;
    // Only gains are raised; a loss of acceleration passes through unchanged.
    if (v > 0.0f && modifier.AffectsEdge(eVehicleEdgeType::BOOST_SPEED))
        v += v * m_VehicleStats->BoostSpeedAccelerationIncreaseMultiplier();
    return v;
}

float VehicleStatsHandler::GetMaxVelocity() const {
    const float base = GetEdgeAdjustedBaseMaxVelocity();
    float velocity = base;
    for (const ModifierPtr& modifier : m_StatsModifiers)
        if (modifier && !modifier->AutoHandleDuration())
            velocity += GetAdjustedVelocityDifference(*modifier, modifier->m_VelocityDifference);
    for (const auto& record : m_TimedModifierDatas)
        velocity += GetAdjustedVelocityDifference(*record->Modifier(), record->CurrentVelocityDifference());
    // The multiplier acts on the sum, not on the base: a base of 10 with a difference of -2 and a
    // multiplier of 1.5 gives 8 * 1.5 = 12.
    velocity *= std::max(GetMaxVelocityMultiplier(), 1.0f);
    // The floor is a share of the unmodified base, so stacked slowdowns cannot bring the car to a
    // halt.
    return std::max(velocity, MIN_MAX_SPEED_AFTER_REDUCTION_PRECENTAGE * base);
}

// Without stats and race parameters this starts from 8 * 1.296 = 10.368. Unlike the maximum
// velocity, the sum has no lower limit.
float VehicleStatsHandler::GetMaxAcceleration() const {
    const float constant = m_VehicleStats != nullptr ? m_VehicleStats->MaxAcceleration() : 8.0f;
    const float multiplier =
        m_RuntimeVehicleRaceParameters ? m_RuntimeVehicleRaceParameters->m_MaxAccelerationMultiplier : 1.296f;
    float acceleration = constant * multiplier;
    for (const ModifierPtr& modifier : m_StatsModifiers)
        if (modifier && !modifier->AutoHandleDuration())
            acceleration += GetAdjustedAccelerationDifference(*modifier, modifier->m_AccelerationDifference);
    for (const auto& record : m_TimedModifierDatas)
        acceleration += GetAdjustedAccelerationDifference(*record->Modifier(), record->CurrentAccelerationDifference());
    return acceleration;
}

// Starts from the same constant as the acceleration but takes no modifiers into account.
float VehicleStatsHandler::GetDeceleration() const {
    const float constant = m_VehicleStats != nullptr ? m_VehicleStats->MaxAcceleration() : 8.0f;
    const float multiplier =
        m_RuntimeVehicleRaceParameters ? m_RuntimeVehicleRaceParameters->m_DecelerationMultiplier : 1.0f;
    return constant * multiplier;
}

// The first override found wins, records before plain modifiers and each in the order they were
// added. Zero is a valid friction; a negative value means no override, which is also what the
// final -1 tells the simulation.
float VehicleStatsHandler::GetOverrideFriction() const {
    for (const auto& record : m_TimedModifierDatas)
        if (record->Modifier()->m_TrackFrictionOverride >= 0.0f) return record->Modifier()->m_TrackFrictionOverride;
    for (const ModifierPtr& modifier : m_StatsModifiers)
        if (modifier && !modifier->AutoHandleDuration() && modifier->m_TrackFrictionOverride >= 0.0f)
            return modifier->m_TrackFrictionOverride;
    return -1.0f;
}

float VehicleStatsHandler::GetAbsoluteVelocity() const {
    // Comes back unchanged when no modifier is in effect, so callers must expect this very low
    // number.
    float best = std::numeric_limits<float>::lowest();
    for (const ModifierPtr& modifier : m_StatsModifiers)
        if (modifier && !modifier->AutoHandleDuration()) best = std::max(best, modifier->m_AbsoluteVelocity);
    for (const auto& record : m_TimedModifierDatas) best = std::max(best, record->Modifier()->m_AbsoluteVelocity);
    return best;
}

// Sums over the list alone, which holds self-timed modifiers too, so their records must not be
// added again.
float VehicleStatsHandler::GetAppliedVelocity() const {
    float sum = 0.0f;
    for (const ModifierPtr& modifier : m_StatsModifiers)
        if (modifier) sum += modifier->m_AppliedVelocity;
    return sum;
}

float VehicleStatsHandler::GetMaxVelocityMultiplier(float& ratio) const {
    float best = 1.0f;
    ratio = 0.0f;
    for (const auto& record : m_TimedModifierDatas) {
        const float multiplier = record->BoostMultiplier();
        // Strictly greater, so a multiplier of 1 or less never counts and a tie keeps the earlier
        // record. With 1.2 and 1.5 running, the result is 1.5 and the ratio is that of the second
        // record.
        if (multiplier > best) {
            best = multiplier;
            ratio = record->Ratio();
        }
    }
    return best;
}

// Looks at boost records only and gives 0 when there are none; a plain modifier has no record and
// adds nothing.
float VehicleStatsHandler::GetBoostDuration() const {
    float best = 0.0f;
    for (const auto& record : m_TimedModifierDatas)
        if (record->Modifier()->IsBoost()) best = std::max(best, record->RemainingTime());
    return best;
}

bool VehicleStatsHandler::IsInvulnerable() const {
    return m_DebugInvulnerable || std::any_of(m_StatsModifiers.begin(), m_StatsModifiers.end(),
                                              [](const ModifierPtr& m) { return m && m->m_Invulnerable; });
}

void VehicleStatsHandler::UpdateSimulatorStats(float customMaxVelocity, float customMaxAcceleration) {
    // A custom value of zero or less means the value is computed from the modifiers.
    const float velocity = customMaxVelocity > 0.0f ? customMaxVelocity : GetMaxVelocity();
    const float acceleration = customMaxAcceleration > 0.0f ? customMaxAcceleration : GetMaxAcceleration();
    if (m_VehicleComponent != nullptr) {
        m_VehicleComponent->SetMaxVelocity(velocity);
        m_VehicleComponent->SetRawMaxVelocity(GetRawMaxVelocity());
    }
    if (m_VehicleSimulationController == nullptr) return;
    m_VehicleSimulationController->SetMaxVelocity(velocity);
    m_VehicleSimulationController->SetMaxAcceleration(acceleration);
    m_VehicleSimulationController->SetTrackFriction(GetOverrideFriction());
}

// --- Modifiers

void VehicleStatsHandler::DispatchAdded(const ModifierPtr& modifier) {
    VehicleStatsModifierAddedGameEvent& e = AddedEvent();
    e.Vehicle = m_VehicleComponent;
    e.StatsModifier = modifier.get();
    Utilities::GameEventDispatcher::DispatchEvent(e);
}

void VehicleStatsHandler::DispatchRemoved(const ModifierPtr& modifier) {
    VehicleStatsModifierRemovedGameEvent& e = RemovedEvent();
    e.Vehicle = m_VehicleComponent;
    e.StatsModifier = modifier.get();
    Utilities::GameEventDispatcher::DispatchEvent(e);
}

// Does nothing while modifiers are locked. With addOnlyOnce the check compares pointers, so two
// copies of the same modifier are both let in.
void VehicleStatsHandler::AddModifier(const ModifierPtr& modifier, bool addOnlyOnce) {
    if (m_ModifiersLocked || !modifier) return;
    if (addOnlyOnce && std::find(m_StatsModifiers.begin(), m_StatsModifiers.end(), modifier) != m_StatsModifiers.end())
        return;
    m_StatsModifiers.push_back(modifier);
    if (modifier->AutoHandleDuration()) {
        auto record = std::make_unique<DurationModifierData>(
            modifier, [this](DurationModifierData* done) { OnRecordDone(done); }, TraveledDistance());
        // Kept because the unique_ptr is moved into the list. The record has to be in the list
        // before EndIfUntimed, since OnRecordDone looks it up there to erase it; after that call
        // the pointer may no longer be valid.
        DurationModifierData* raw = record.get();
        m_TimedModifierDatas.push_back(std::move(record));
        // A modifier that lasts neither a time nor a distance ends at once.
        raw->EndIfUntimed();
    }
    UpdateSimulatorStats();
    DispatchAdded(modifier);
}

void VehicleStatsHandler::RemoveRecord(DurationModifierData* record) {
    auto it = std::find_if(m_TimedModifierDatas.begin(), m_TimedModifierDatas.end(),
                           [record](const auto& r) { return r.get() == record; });
    if (it != m_TimedModifierDatas.end()) m_TimedModifierDatas.erase(it);
}

void VehicleStatsHandler::OnRecordDone(DurationModifierData* record) {
    // A copy of the pointer rather than a reference, as the record is destroyed by RemoveRecord
    // and the modifier is still needed for the event.
    const ModifierPtr modifier = record->Modifier();
    auto entry = std::find(m_StatsModifiers.begin(), m_StatsModifiers.end(), modifier);
    // Takes out one entry only, so a modifier added twice keeps the entry that belongs to its
    // other record.
    if (entry != m_StatsModifiers.end()) m_StatsModifiers.erase(entry);
    record->Clear();
    RemoveRecord(record);
    UpdateSimulatorStats();
    DispatchRemoved(modifier);
}

void VehicleStatsHandler::RemoveModifier(const ModifierPtr& modifier, bool doUpdate) {
    if (!modifier) return;
    bool released = false;
    int recordsRemoved = 0;
    if (modifier->AutoHandleDuration()) {
        // Runs backwards, so that erasing a record does not shift those still to be visited.
        for (std::size_t i = m_TimedModifierDatas.size(); i-- > 0;) {
            DurationModifierData& record = *m_TimedModifierDatas[i];
            if (record.Modifier() != modifier) continue;
            // A held boost takes two calls to remove: the first releases the hold and leaves the
            // record to run on, and the next one erases it.
            if (modifier->HoldBoost() && !record.HasReleased()) {
                record.ReleaseHold();
                released = true;
                continue;
            }
            record.Clear();
            m_TimedModifierDatas.erase(m_TimedModifierDatas.begin() + static_cast<std::ptrdiff_t>(i));
            ++recordsRemoved;
        }
    }
    if (!released) {
        // One list entry per record removed, so that no entry outlives its records (at least one).
        const int entries = std::max(recordsRemoved, 1);
        for (int n = 0; n < entries; ++n) {
            auto entry = std::find(m_StatsModifiers.begin(), m_StatsModifiers.end(), modifier);
            if (entry == m_StatsModifiers.end()) break;
            m_StatsModifiers.erase(entry);
        }
    }
    // Without the update the simulation keeps its present values until the next push, which suits
    // a car that is being cleaned up.
    if (doUpdate) {
        UpdateSimulatorStats();
        UpdateBoostEffects();
    }
    // Sent also when the call only released a hold, so listeners cannot take it as proof that the
    // modifier is off the list.
    DispatchRemoved(modifier);
}

// Removes every entry and record of this modifier in one go, without the release step that
// RemoveModifier gives held boosts.
void VehicleStatsHandler::RemoveAllModifiersOfType(const ModifierPtr& modifier) {
    std::erase(m_StatsModifiers, modifier);
    if (modifier && modifier->AutoHandleDuration())
        std::erase_if(m_TimedModifierDatas, [&modifier](const auto& record) {
            if (record->Modifier() != modifier) return false;
            record->Clear();
            return true;
        });
    UpdateSimulatorStats();
    UpdateBoostEffects();
    DispatchRemoved(modifier);
}

void VehicleStatsHandler::ClearOnCrashStats() {
    // Backwards, because erasing moves the later entries down. No removal events are sent for the
    // modifiers dropped here.
    for (std::size_t i = m_StatsModifiers.size(); i-- > 0;)
        if (m_StatsModifiers[i] && m_StatsModifiers[i]->m_ClearOnVehicleCrash)
            m_StatsModifiers.erase(m_StatsModifiers.begin() + static_cast<std::ptrdiff_t>(i));
    UpdateSimulatorStats();
    UpdateBoostEffects();
}

void VehicleStatsHandler::ResetAllModifiers() {
    m_StatsModifiers.clear();
    for (auto& record : m_TimedModifierDatas) record->Clear();
    m_TimedModifierDatas.clear();
    // Lifts the lock as well, so AddModifier accepts modifiers again after a reset.
    m_ModifiersLocked = false;
    UpdateBoostEffects();
}

void VehicleStatsHandler::UpdateTime(float deltaTime) {
    const bool onGround = m_VehicleSimulationController != nullptr &&
                          m_VehicleSimulationController->CurrentSimulationMode() == eSimulationMode::TRACK_BASED;
    // Read once, so that the records of this tick are measured against the same distance.
    const float traveled = TraveledDistance();
    // A finished record erases itself during the loop; going backwards, this shifts only records
    // already visited.
    for (std::size_t i = m_TimedModifierDatas.size(); i-- > 0;) {
        if (i >= m_TimedModifierDatas.size()) continue;  // a done callback removed more than its own record
        m_TimedModifierDatas[i]->UpdateDuration(deltaTime, traveled, onGround);
    }
    // The records' differences can change with each tick, so the values are pushed again. If the
    // last record has just ended, OnRecordDone has already done so.
    if (!m_TimedModifierDatas.empty()) UpdateSimulatorStats();
    SyncUniqueStats();
    UpdateBoostEffects();
}

void VehicleStatsHandler::SyncUniqueStats() {
    m_VehicleUniqueStats.SyncStats(m_VehicleStats != nullptr ? m_VehicleStats->AIMinimumSpeed() : 5.0f);
}

void VehicleStatsHandler::UpdateBoostEffects() {
    if (m_VehicleComponent == nullptr) return;
    SpeedBoostController* boost = m_VehicleComponent->BoostController();
    if (boost == nullptr) return;
    float ratio = 0.0f;
    const float multiplier = GetMaxVelocityMultiplier(ratio);
    // Called without a running boost too, with a multiplier of 1 and a ratio of 0, which lets the
    // controller see the boost end.
    boost->OnBoostStatUpdated(multiplier, ratio);
}

// Matches modifiers by asset name: the pickup type's name must occur somewhere in it, in upper or
// lower case. Only modifiers with a running record are reached, so renaming an asset can detach it
// from its pickup type.
void VehicleStatsHandler::SetBoostDuration(float duration, eVehiclePowerupPickupType type) {
    const std::string name(Engine::EnumName(type));
    for (const auto& record : m_TimedModifierDatas)
        if (record->Modifier() && ContainsIgnoringCase(record->Modifier()->name(), name))
            record->Modifier()->SetBoostDuration(duration);
}

// The minimum speed is for cars that have player data but no human driver.
void VehicleUniqueStats::SyncStats(float aiMinimumSpeed) {
    if (m_VehicleComponent != nullptr && m_VehicleComponent->HasPlayerData() && !m_VehicleComponent->IsHuman()) {
        m_HasMinimumVelocity = true;
        m_MinimumVelocity = aiMinimumSpeed;
    } else {
        // The old m_MinimumVelocity stays in place, so readers must test this flag first.
        m_HasMinimumVelocity = false;
    }
}

}  // namespace Tamsel::Racing
