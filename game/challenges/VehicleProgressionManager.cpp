/*
 * Keeps the player's place in an ordered progression of cars and track pieces, and holds the 3D
 * visual of one car and one track piece for the screens that show them. The next reward is worked
 * out from the unlocked flags: the first locked one in the order or, once none is locked, a car
 * from a repeating cycle. An unlock flags the definition, saves the small JSON record, refreshes
 * the telemetry properties and moves on to the next reward. Initialize has to run first, since it
 * loads the data that the queries read. Both visuals go through the same slot steps of loading,
 * releasing, hiding and cleaning up, and a generation number tells a late load that it was
 * abandoned.
 */
#include "game/challenges/VehicleProgressionManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/cars/CarCustomizationManagerData.h"
#include "game/challenges/RecordFields.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/RewardUnlockedGameEvent.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kRewardsLogTag = "VehicleProgressionManager";
using eVehicleID = GameEnums::eVehicleID;
using Properties = ::TelemetryCustomUserPropertiesHandler;
using Property = Properties::eCustomUserProperties;
using Cars = VehicleProgressionManager::Cars;
using Rewards = VehicleProgressionManager::Rewards;

// A static empty list, so that functions returning a const reference have something to refer to
// when the data asset is absent.
const Cars& NoCars() {
    static const Cars s_None;
    return s_None;
}

bool IsCar(const RewardDefinition& reward) { return dynamic_cast<const VehicleDefinition*>(&reward) != nullptr; }

// The sort is stable: entries with equal dates keep the order they had in the list. That matters
// after UnlockAllRewards, which gives every reward the same time.
template <typename T>
void SortByUnlockDate(std::vector<std::shared_ptr<T>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->UnlockedDateTime() < b->UnlockedDateTime(); });
}

template <typename T>
std::shared_ptr<T> PickRandom(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty()) return nullptr;
    // The index stays valid only because Range leaves out its upper bound: three entries ask for
    // Range(0, 3) and must get 0, 1 or 2.
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Null when there is no flow manager. Callers must handle that: a load then leaves its node where
// it is, CleanupSlot destroys nothing and ReleaseSlot refuses the visual.
Engine::Transform* FlowManagerTransform() {
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    auto* flow = Flow::FlowManager::Instance();
    return flow ? flow->transform() : nullptr;
}

}  // namespace

// The saved record.

std::string VehicleProgressionSaveData::ToJson() const {
    // The ordered variant writes the members in the order they are set here, where the plain json
    // type would sort them by name.
    nlohmann::ordered_json json;
    json["CurrentDayRewardID"] = CurrentDayRewardID;
    json["PresentedNewReward"] = PresentedNewReward;
    json["LastUnlockedID"] = LastUnlockedID;
    json["NextReUnlockVehicleIndex"] = NextReUnlockVehicleIndex;
    return json.dump();
}

std::unique_ptr<VehicleProgressionSaveData> VehicleProgressionSaveData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object.
    // Broken text and valid JSON of another shape, such as a bare list, therefore both end in
    // null.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    // Member by member: one of the wrong kind is dropped (logged), the rest kept.
    auto record = std::make_unique<VehicleProgressionSaveData>();
    RecordFields::ReadString(kRewardsLogTag, json, "CurrentDayRewardID", record->CurrentDayRewardID);
    RecordFields::ReadBool(kRewardsLogTag, json, "PresentedNewReward", record->PresentedNewReward);
    RecordFields::ReadString(kRewardsLogTag, json, "LastUnlockedID", record->LastUnlockedID);
    // The lower bound of 0 matters: GetReUnlockReward casts this index to an unsigned type, where
    // a negative number would turn into a huge one.
    RecordFields::ReadInt(kRewardsLogTag, json, "NextReUnlockVehicleIndex", record->NextReUnlockVehicleIndex, 0,
                          RecordFields::MAX_COUNT);
    return record;
}

// Falls back to a default record when there is no save manager, no saved text or no readable text;
// only the last case is logged.
VehicleProgressionSaveData VehicleProgressionSaveData::Load() {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return {};
    const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
    if (text.empty()) return {};
    auto record = FromJson(text);
    if (!record) {
        Debugging::Detamsel::LogWarning(kRewardsLogTag,
                                        "The saved progression record cannot be read; a new one is used.");
        return {};
    }
    return *record;
}

void VehicleProgressionSaveData::Save() const {
    // Rewards must survive a crash: they reach disk this frame.
    if (auto* saveManager = Saving::SaveManager::Instance()) {
        saveManager->Save(SAVE_KEY, ToJson(), true);
        saveManager->SaveSoon();
    }
}

// Start-up.

VehicleProgressionManager::VehicleProgressionManager() = default;

VehicleProgressionManager::~VehicleProgressionManager() {
    if (m_Car.Handle) AssetLoaderExtension::Unload(this, m_Car.Handle);
    if (m_Track.Handle) AssetLoaderExtension::Unload(this, m_Track.Handle);
}

// A data asset that fails to load is logged and start-up goes on; the queries then treat its null
// pointer as an empty list or as nothing found.
void VehicleProgressionManager::Initialize() {
    m_Data = Engine::Content::LoadAsset<VehicleProgressionManagerData>(DATA_PATH);
    if (m_Data)
        m_Data->Initialize();
    else
        Debugging::Detamsel::LogErrorFormat(kRewardsLogTag, "The car data {0} cannot be loaded.", DATA_PATH);

    m_RewardData = Engine::Content::LoadAsset<RewardProgressionData>(REWARD_DATA_PATH);
    if (m_RewardData)
        m_RewardData->Initialize();
    else
        Debugging::Detamsel::LogErrorFormat(kRewardsLogTag, "The reward data {0} cannot be loaded.", REWARD_DATA_PATH);
    m_CarCustomizationData = Engine::Content::LoadAsset<CarCustomizationManagerData>(CAR_CUSTOMIZATION_DATA_PATH);
    if (!m_CarCustomizationData)
        Debugging::Detamsel::LogErrorFormat(kRewardsLogTag, "The custom car data {0} cannot be loaded.",
                                            CAR_CUSTOMIZATION_DATA_PATH);

    m_SaveData = VehicleProgressionSaveData::Load();

    // An older toybox kept its gifts under this key; they become unlocked
    // track rewards once, and the key goes (the toybox keeps its own list).
    auto* saveManager = Saving::SaveManager::Instance();
    // This has to happen before SetCurrentReward and GetNextReward below, which pass over unlocked
    // rewards; otherwise a piece the player already has could be chosen as the next reward.
    if (saveManager != nullptr && saveManager->ContainsKey(LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY)) {
        if (m_RewardData) m_RewardData->ImportLegacyUnlocks();
        saveManager->Remove(LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY);
    }

    // A saved id that the reward data does not hold is dropped, so that SetCurrentReward picks a
    // new one. The lookup also finds nothing when the reward data failed to load.
    if (!m_SaveData.CurrentDayRewardID.empty() && !GetRewardDefinition(m_SaveData.CurrentDayRewardID))
        m_SaveData.CurrentDayRewardID.clear();

    for (const auto& car : AllCarDatas()) car->Initialize();
    for (const auto& car : GetAllCarCustomizationVehicleDefinitions())
        if (car) car->Initialize();
    SetCurrentReward();

    // Starts loading the next reward's visual ahead of need and without a callback. Once it is in
    // its slot, a later request for the same definition is answered at once.
    m_LoadedRewardDefinition = GetNextReward();
    if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(m_LoadedRewardDefinition))
        LoadVehicle(car);
    else if (auto track = std::dynamic_pointer_cast<TrackDefinition>(m_LoadedRewardDefinition))
        LoadTrack(track);
}

void VehicleProgressionManager::CleanUp() {
    if (m_Car.Handle) AssetLoaderExtension::Unload(this, m_Car.Handle);
}

// The current reward.

std::shared_ptr<RewardDefinition> VehicleProgressionManager::GetReUnlockReward() const {
    // Builds the cycle from the cars of the progression, leaving out the first car and every track
    // piece. With cars A, B and C the cycle is B, C: index 0 gives B, 1 gives C and 2 wraps round
    // to B. The saved index only counts up; the modulo does the wrapping, so the cycle may change
    // length between runs.
    if (!m_RewardData) return nullptr;
    Rewards cycle;
    bool first = true;
    for (const auto& reward : m_RewardData->OrderedRewardsProgression()) {
        if (!IsCar(*reward)) continue;
        if (first) {
            first = false;
            continue;
        }
        cycle.push_back(reward);
    }
    if (cycle.empty()) return nullptr;
    return cycle[static_cast<std::size_t>(m_SaveData.NextReUnlockVehicleIndex) % cycle.size()];
}

// The re-unlock cycle is reached only when no reward in the progression is locked. Null means no
// reward data, or nothing locked and no car beyond the first.
std::shared_ptr<RewardDefinition> VehicleProgressionManager::GetNextReward() const {
    if (!m_RewardData) return nullptr;
    for (const auto& reward : m_RewardData->OrderedRewardsProgression())
        if (!reward->Unlocked()) return reward;
    return GetReUnlockReward();
}

int VehicleProgressionManager::RewardPosition(std::string_view rewardID) const {
    return m_RewardData ? m_RewardData->GetRewardPosition(rewardID) : -1;
}

// Works the id out afresh from the unlocked flags instead of reading the saved CurrentDayRewardID,
// so it changes as soon as a reward is flagged as unlocked.
std::string VehicleProgressionManager::GetCurrentDayRewardID() const {
    auto reward = GetNextReward();
    return reward ? reward->ID() : std::string();
}

int VehicleProgressionManager::GetCurrentRewardPosition() const { return RewardPosition(GetCurrentDayRewardID()); }

// Passes over locked track pieces, so the car may lie further along than the reward GetNextReward
// returns. Cars of the re-unlock cycle are never returned, as they are unlocked already.
std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetNextCarToUnlock() const {
    if (!m_RewardData) return nullptr;
    for (const auto& reward : m_RewardData->OrderedRewardsProgression())
        if (!reward->Unlocked())
            if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(reward)) return car;
    return nullptr;
}

// True as well when there is no reward data or the progression is empty.
bool VehicleProgressionManager::AreAllRewardsUnlocked() const {
    if (!m_RewardData) return true;
    const auto& rewards = m_RewardData->OrderedRewardsProgression();
    return std::all_of(rewards.begin(), rewards.end(), [](const auto& reward) { return reward->Unlocked(); });
}

// Fills in the saved id only when it is empty; an id already there is kept, and just the telemetry
// properties are sent again.
void VehicleProgressionManager::SetCurrentReward() {
    if (m_SaveData.CurrentDayRewardID.empty()) {
        if (auto next = GetNextReward()) {
            m_SaveData.CurrentDayRewardID = next->ID();
        } else {
            m_SaveData.PresentedNewReward = true;
            m_SaveData.CurrentDayRewardID.clear();
        }
        m_SaveData.Save();
    }
    Properties::SetPropertyValue(Property::CURRENT_REWARD_NAME, m_SaveData.CurrentDayRewardID);
    Properties::SetPropertyValue(Property::CURRENT_REWARD_POSITION, RewardPosition(m_SaveData.CurrentDayRewardID));
}

// Expects the id of the reward just given, with its unlocked flag already set, because the next
// reward is derived from those flags.
void VehicleProgressionManager::SetNextReward(std::string_view rewardID) {
    if (AreAllRewardsUnlocked()) {
        auto cycled = GetReUnlockReward();
        // The cycle moves on only when the reward given is the one it points at. With cycle B, C
        // at index 0, giving B moves the index to 1 and C comes next. If C was the last locked
        // reward instead, the ids differ, the index stays at 0 and B comes next.
        if (cycled && cycled->ID() == rewardID) {
            m_SaveData.NextReUnlockVehicleIndex = RecordFields::AddClamped(m_SaveData.NextReUnlockVehicleIndex, 1);
            m_SaveData.Save();
        }
    }
    if (auto next = GetNextReward()) m_SaveData.CurrentDayRewardID = next->ID();
    m_SaveData.PresentedNewReward = false;
    m_SaveData.Save();
    // When a next reward was found above, the id is filled in and this call only publishes the
    // telemetry properties.
    SetCurrentReward();
}

void VehicleProgressionManager::SetTotalUnlocksUserProperties() const {
    // Counts over all car data, not over the progression, so an unlocked car that is no reward is
    // counted too.
    const auto unlockedCars = GetAllUnlockedVehicles(false);
    std::string list;
    for (const auto& car : unlockedCars) {
        if (!list.empty()) list += ',';
        list += Engine::EnumName(car->VehicleID());
    }
    Properties::SetPropertyValue(Property::TOTAL_NB_CAR_UNLOCKED, static_cast<int>(unlockedCars.size()));
    Properties::SetPropertyValue(Property::LIST_CAR_UNLOCKED, list);
    // The cycle index is added so that cars given again count as further rewards: 20 unlocked
    // rewards and an index of 3 are reported as 23.
    Properties::SetPropertyValue(
        Property::TOTAL_NB_REWARDS_UNLOCKED,
        static_cast<int>(GetAllUnlockedRewards(false).size()) + m_SaveData.NextReUnlockVehicleIndex);
}

void VehicleProgressionManager::UnlockCurrentReward() {
    auto reward = GetNextReward();
    if (!reward) return;
    // The flag must be set before SetNextReward runs, or GetNextReward would find the same reward
    // still locked and offer it again. A car from the re-unlock cycle is unlocked already and only
    // gets a new date.
    reward->SetUnlocked(true);
    reward->SetUnlockedDateTime(ValidatedTimeService::CurrentTime());
    m_SaveData.LastUnlockedID = reward->ID();
    m_SaveData.Save();
    SetTotalUnlocksUserProperties();
    SetNextReward(reward->ID());
    // Sent last, when the record is saved and the next reward chosen, so listeners already see the
    // new state. The local pointer still holds the reward just given.
    RewardUnlockedGameEvent::SendEvent(reward, RewardPosition(reward->ID()));
}

void VehicleProgressionManager::UnlockAllRewards() {
    if (!m_RewardData) return;
    // Read once, so all rewards share one unlock time and sorting them by date leaves them in
    // progression order.
    const auto now = ValidatedTimeService::CurrentTime();
    for (const auto& reward : m_RewardData->OrderedRewardsProgression()) {
        reward->SetUnlocked(true);
        reward->SetUnlockedDateTime(now);
        m_SaveData.LastUnlockedID = reward->ID();
        if (auto* car = dynamic_cast<VehicleDefinition*>(reward.get())) car->SetShownInGarage(true);
    }
    m_SaveData.PresentedNewReward = true;
    m_SaveData.CurrentDayRewardID.clear();
    m_SaveData.Save();
    SetTotalUnlocksUserProperties();
    // With nothing left to unlock, this takes the next reward from the re-unlock cycle. If the
    // last reward of the progression is the very car the cycle points at, the cycle also moves on
    // by one.
    SetNextReward(m_SaveData.LastUnlockedID);
}

// Unlocks the tutorial car whatever the progression's next reward is and, unlike
// UnlockCurrentReward, sends no RewardUnlockedGameEvent.
void VehicleProgressionManager::UnlockFtuxVehicle() {
    auto car = GetTutorialVehicle();
    if (!car) return;
    car->SetUnlocked(true);
    car->SetShownInGarage(true);
    car->SetUnlockedDateTime(ValidatedTimeService::CurrentTime());
    m_SaveData.LastUnlockedID = car->ID();
    m_SaveData.Save();
    SetTotalUnlocksUserProperties();
    SetNextReward(m_SaveData.LastUnlockedID);
}

// The flag is saved at once, so it holds across a restart. OnRewardPayoffDone lowers it again, and
// so does SetNextReward when the next reward is chosen.
void VehicleProgressionManager::OnRewardPresented() {
    m_SaveData.PresentedNewReward = true;
    m_SaveData.Save();
}

void VehicleProgressionManager::OnRewardPayoffDone() {
    m_SaveData.PresentedNewReward = false;
    m_SaveData.Save();
}

// Queries.

const Cars& VehicleProgressionManager::AllCarDatas() const { return m_Data ? m_Data->AllCarDatas() : NoCars(); }

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetVehicleDefinition(eVehicleID vehicleID) const {
    // Relies on each car's ID being spelled exactly like the name of its enum value.
    return GetVehicleDefinition(Engine::EnumName(vehicleID));
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetVehicleDefinition(std::string_view carID) const {
    if (carID.empty()) return nullptr;
    for (const auto& car : AllCarDatas())
        if (car && car->ID() == carID) return car;
    return nullptr;
}

std::shared_ptr<RewardDefinition> VehicleProgressionManager::GetRewardDefinition(std::string_view rewardID) const {
    if (!m_RewardData) return nullptr;
    for (const auto& reward : m_RewardData->OrderedRewardsProgression())
        if (reward->ID() == rewardID) return reward;
    return nullptr;
}

Cars VehicleProgressionManager::GetAllUnlockedVehicles(bool orderedByUnlockDate) const {
    Cars cars;
    for (const auto& car : AllCarDatas())
        if (car->Unlocked()) cars.push_back(car);
    if (orderedByUnlockDate) SortByUnlockDate(cars);
    return cars;
}

Rewards VehicleProgressionManager::GetAllUnlockedRewards(bool orderedByUnlockDate) const {
    Rewards rewards;
    if (m_RewardData)
        for (const auto& reward : m_RewardData->OrderedRewardsProgression())
            if (reward->Unlocked()) rewards.push_back(reward);
    if (orderedByUnlockDate) SortByUnlockDate(rewards);
    return rewards;
}

Rewards VehicleProgressionManager::GetAllUnlockedTrackPieces(bool orderedByUnlockDate) const {
    Rewards rewards = GetAllUnlockedRewards(orderedByUnlockDate);
    // Whatever in the progression is not a vehicle definition counts as a track piece; a new kind
    // of reward would turn up here too.
    std::erase_if(rewards, [](const auto& reward) { return IsCar(*reward); });
    return rewards;
}

std::string VehicleProgressionManager::GetLastUnlockedVehicleID() const {
    const Cars cars = GetAllUnlockedVehicles(true);
    // The sort is ascending, so the latest car is at the back. Among equal dates it is the one
    // that comes last in the car data.
    return cars.empty() ? std::string() : cars.back()->ID();
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetRandomUnlockedVehicle() const {
    const Cars cars = GetAllUnlockedVehicles(false);
    // With no car unlocked yet, a fixed car is returned whether or not it is unlocked; the result
    // is null if the car data lacks it.
    return cars.empty() ? GetVehicleDefinition(eVehicleID::Pelmaro) : PickRandom(cars);
}

Cars VehicleProgressionManager::GetAllMonsterTrucks(bool unlockedOnly) const {
    Cars cars;
    // The kind is read from the last two digits of the vehicle id: 50 to 99 means a monster truck.
    // 1750 leaves 50 and is taken, 1205 leaves 5 and is not. New ids must keep to this numbering.
    for (const auto& car : AllCarDatas())
        if (static_cast<int>(car->VehicleID()) % 100 > 49 && (!unlockedOnly || car->Unlocked())) cars.push_back(car);
    return cars;
}

Cars VehicleProgressionManager::GetAllLockedVehicles() const {
    Cars cars;
    for (const auto& car : AllCarDatas())
        if (!car->Unlocked()) cars.push_back(car);
    return cars;
}

namespace {

// The result follows the order of the car data, not of the ids, and an id without a car is passed
// over silently.
Cars CarsWithIds(const Cars& all, std::initializer_list<int> ids) {
    Cars cars;
    for (const auto& car : all)
        if (std::find(ids.begin(), ids.end(), static_cast<int>(car->VehicleID())) != ids.end()) cars.push_back(car);
    return cars;
}

}  // namespace

Cars VehicleProgressionManager::GetNeonVehicles() const { return CarsWithIds(AllCarDatas(), {1205, 551}); }

Cars VehicleProgressionManager::GetNewMTVehicles() const {
    return CarsWithIds(AllCarDatas(), {1750, 1850, 1950, 2050, 2150});
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetTutorialVehicle() const {
    return GetVehicleDefinition(FIRST_UNLOCK_ORDER[0]);
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetRandomSecondPlayerVehicle(
    const std::shared_ptr<VehicleDefinition>& playerOneVehicle) const {
    // The second car of the first unlock order wins outright once it is unlocked; the random
    // choice below is only for the time before that.
    auto second = GetVehicleDefinition(FIRST_UNLOCK_ORDER[1]);
    if (second && second->Unlocked()) return second;
    // When player one's car is not given, the tutorial car is the one left out.
    const auto avoided = playerOneVehicle ? playerOneVehicle : GetTutorialVehicle();
    auto withoutAvoided = [&](Cars cars) {
        std::erase_if(cars, [&](const auto& car) { return avoided && car->ID() == avoided->ID(); });
        return cars;
    };
    Cars cars = withoutAvoided(GetAllUnlockedVehicles(false));
    // Locked cars are used only when no other unlocked car remains, as when the player owns just
    // the avoided one. Null comes back only if both lists end up empty.
    if (cars.empty()) cars = withoutAvoided(GetAllLockedVehicles());
    return PickRandom(cars);
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetCarCustomizationVehicleDefinition(
    std::string_view carID) const {
    for (const auto& car : GetAllCarCustomizationVehicleDefinitions())
        if (car->ID() == carID) return car;
    return nullptr;
}

const Cars& VehicleProgressionManager::GetAllCarCustomizationVehicleDefinitions() const {
    return m_CarCustomizationData ? m_CarCustomizationData->CustomCarDatas() : NoCars();
}

Cars VehicleProgressionManager::GetVehiclesWithEdges(Vehicles::eVehicleEdgeType edge, int number) const {
    Cars cars;
    for (const auto& car : AllCarDatas()) {
        const auto& edges = car->VehicleStats().VehicleEdges();
        // The count must match exactly: a number of 2 leaves out a car that has the edge three
        // times, and 0 selects the cars without it.
        if (std::count(edges.begin(), edges.end(), edge) == number) cars.push_back(car);
    }
    return cars;
}

// Reward visuals.

template <typename TDefinition>
void VehicleProgressionManager::LoadVisual(VisualSlot<TDefinition>& slot,
                                           const std::shared_ptr<TDefinition>& definition, std::string key,
                                           VisualCallback callback, bool forTray) {
    // Queued first, so that the cached, loaded and failed paths all answer callers from one list.
    if (callback) slot.Pending.push_back(std::move(callback));
    if (!definition) return;
    if (slot.Visual && slot.Definition == definition) {
        // The list is moved out before the calls, because a callback may ask for another visual
        // and add to Pending while this loop is running.
        auto pending = std::move(slot.Pending);
        slot.Pending.clear();
        for (auto& call : pending) call(slot.Visual.get());
        return;
    }
    // Ends whatever the slot was doing, but leaves Pending alone: callers still waiting on an
    // abandoned load are answered by this newer one. The cleanup and the next lines each raise the
    // generation, say from 4 to 5 to 6, so a load that captured 4 knows it is out of date.
    CleanupSlot(slot);
    slot.Definition = definition;
    const std::uint64_t generation = ++slot.Generation;
    // A handle already loaded completes at once, before Load returns.
    auto onLoaded = [this, &slot, generation, forTray](Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded) {
        if (generation != slot.Generation) return;  // an abandoned load
        AssetLoaderExtension::InstantiateAssetAsync(
            this, loaded.shared_from_this(), [this, &slot, generation, forTray](Engine::GameObject* node, const auto&) {
                // Instantiating is a second asynchronous step, so the slot may have moved on since
                // the check above. A node made for an abandoned load has no owner and must be
                // destroyed here.
                if (generation != slot.Generation) {
                    if (node != nullptr) Engine::Object::Destroy(node);
                    return;
                }
                if (node == nullptr) {
                    ReportFailedLoad(slot);
                    return;
                }
                // This parent also marks ownership: CleanupSlot destroys the node only while it
                // hangs here. A screen that moves the node under a parent of its own keeps it from
                // being destroyed.
                if (auto* parent = FlowManagerTransform()) node->transform()->SetParent(parent, false);
                auto* visual = node->GetComponent<AssetVisual>();
                if (visual == nullptr) {
                    ReportFailedLoad(slot);
                    return;
                }
                if (forTray)
                    for (auto* optimizer : visual->GetAllAssetsOfBaseType<VisualOptimizer>())
                        optimizer->InitializeForTray();
                // Hidden before the callbacks run, so that a callback which shows the visual is
                // not undone afterwards.
                node->SetActive(false);
                visual->TransferAssetHandlerReference(slot.Handle);
                // Must be set before the callbacks, since ReleaseSlot accepts only the visual
                // recorded in the slot and a callback may hand it straight back.
                slot.Visual = visual;
                auto pending = std::move(slot.Pending);
                slot.Pending.clear();
                for (auto& call : pending) call(visual);
            });
    };
    slot.Handle = AssetLoaderExtension::Load(this, key, AssetLoader::HandleCallback(this, std::move(onLoaded)));
    if (slot.Handle == nullptr) {
        // A callback run inside Load may have started another load in this slot; the check keeps
        // this failure from being reported to the callers of that newer one.
        if (generation == slot.Generation) ReportFailedLoad(slot);
        return;
    }
    // A key the catalog cannot load disposes its handle without loading it.
    auto onDisposed = [this, &slot, generation](Tamsel::Assets::IAssetHandle<Engine::GameObject>& handle) {
        // Disposal also happens in an ordinary unload, so it counts as a failure only if this load
        // is still current, brought no visual and its handle never loaded.
        if (generation == slot.Generation && slot.Visual == nullptr && !handle.IsLoaded()) ReportFailedLoad(slot);
    };
    slot.Handle->Disposed.Add(AssetLoader::HandleCallback(this, std::move(onDisposed)));
}

template <typename TDefinition>
void VehicleProgressionManager::ReportFailedLoad(VisualSlot<TDefinition>& slot) {
    // Whoever waits for the visual hears that none comes, so a screen never waits for ever.
    auto pending = std::move(slot.Pending);
    slot.Pending.clear();
    // Callbacks must accept null, which is how a failed load is announced.
    for (auto& call : pending) call(nullptr);
}

template <typename TDefinition>
void VehicleProgressionManager::CleanupSlot(VisualSlot<TDefinition>& slot) {
    if (AssetVisual* visual = slot.Visual.get()) {
        Engine::Transform* parent = FlowManagerTransform();
        // A visual that a screen has taken under its own parent is not destroyed; the slot merely
        // forgets it.
        if (parent != nullptr && visual->transform()->parent() == parent) Engine::Object::Destroy(visual->gameObject());
    }
    slot.Visual = nullptr;
    slot.Definition.reset();
    // Raised before the unload, so that the Disposed handler sees an old generation and does not
    // report this deliberate unload as a failed load.
    ++slot.Generation;
    if (slot.Handle) AssetLoaderExtension::Unload(this, slot.Handle);
    slot.Handle.reset();
}

template <typename TDefinition>
bool VehicleProgressionManager::ReleaseSlot(VisualSlot<TDefinition>& slot, AssetVisual* visual,
                                            std::string_view error) {
    Engine::Transform* parent = FlowManagerTransform();
    // Takes back only the visual this slot handed out. Anything else is logged and refused, and
    // the caller keeps its pointers.
    if (visual == nullptr || visual != slot.Visual.get() || parent == nullptr) {
        Debugging::Detamsel::LogError(kRewardsLogTag, error);
        return false;
    }
    visual->transform()->SetParent(parent, true);
    return true;
}

template <typename TDefinition>
void VehicleProgressionManager::HideSlot(VisualSlot<TDefinition>& slot, bool canUnload) {
    AssetVisual* visual = slot.Visual.get();
    if (visual == nullptr) return;
    visual->gameObject()->SetActive(false);
    // On a low-memory device the hidden visual is dropped as well, and the next request loads it
    // anew. Elsewhere it stays in the slot, so asking for the same definition again costs no load.
    if (canUnload && Tiers::TierManager::IsLowMemoryDevice()) CleanupSlot(slot);
}

void VehicleProgressionManager::LoadVehicle(const std::shared_ptr<VehicleDefinition>& car, VisualCallback callback) {
    // The empty key for a null car is never loaded, as LoadVisual returns before using it.
    LoadVisual(m_Car, car, car ? car->VisualPath() : std::string(), std::move(callback), false);
}

void VehicleProgressionManager::LoadTrack(const std::shared_ptr<TrackDefinition>& track, VisualCallback callback) {
    // Track pieces are loaded with the tray flag set, which prepares their optimizers for the
    // tray; cars are loaded without it.
    LoadVisual(m_Track, track, track ? Tamsel::Format(TRACK_VISUAL_FORMAT_KEY, track->ID()) : std::string(),
               std::move(callback), true);
}

void VehicleProgressionManager::ReleaseReward(AssetVisual*& visual, std::shared_ptr<RewardDefinition>& reward) {
    // A car visual goes back only with a car reward, any other visual only with a track reward.
    if (dynamic_cast<const VehicleVisual*>(visual) != nullptr) {
        if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(reward)) {
            ReleaseVehicle(visual, car);
            // The cast made a separate pointer, so ReleaseVehicle clears only that copy. A visual
            // that became null shows that the release succeeded, and only then is the caller's
            // reward cleared too.
            if (visual == nullptr) reward.reset();
        }
    } else if (auto track = std::dynamic_pointer_cast<TrackDefinition>(reward)) {
        ReleaseTrack(visual, track);
        if (visual == nullptr) reward.reset();
    }
}

// Both of the caller's pointers are cleared on success, so it cannot go on using a visual it has
// given back; a refused release leaves them as they were.
void VehicleProgressionManager::ReleaseVehicle(AssetVisual*& visual, std::shared_ptr<VehicleDefinition>& car) {
    if (!ReleaseSlot(m_Car, visual, "Trying to release unexpected vehicle asset to VehicleProgressionManager!")) return;
    visual = nullptr;
    car.reset();
}

void VehicleProgressionManager::ReleaseTrack(AssetVisual*& visual, std::shared_ptr<TrackDefinition>& track) {
    if (!ReleaseSlot(m_Track, visual, "Trying to release unexpected track asset to VehicleProgressionManager!")) return;
    visual = nullptr;
    track.reset();
}

void VehicleProgressionManager::HideReward(bool canUnload) {
    HideVehicle(canUnload);
    HideTrack(canUnload);
}

void VehicleProgressionManager::HideVehicle(bool canUnload) { HideSlot(m_Car, canUnload); }
void VehicleProgressionManager::HideTrack(bool canUnload) { HideSlot(m_Track, canUnload); }

// Cleans only slots that already hold a visual, so a load still under way goes on.
// CleanupVehicleVisual and CleanupTrackVisual have no such check and abandon it.
void VehicleProgressionManager::CleanupVisual() {
    if (m_Car.Visual) CleanupVehicleVisual();
    if (m_Track.Visual) CleanupTrackVisual();
}

void VehicleProgressionManager::CleanupVehicleVisual() { CleanupSlot(m_Car); }
void VehicleProgressionManager::CleanupTrackVisual() { CleanupSlot(m_Track); }

// The car goes first when both slots hold a visual; null when neither does, which includes the
// time while one is still loading.
AssetVisual* VehicleProgressionManager::LoadedVisual() const {
    if (AssetVisual* car = m_Car.Visual.get()) return car;
    return m_Track.Visual.get();
}

}  // namespace Tamsel::Racing
