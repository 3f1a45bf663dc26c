#include "game/challenges/VehicleProgressionManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "VehicleProgressionManager";

const std::vector<std::shared_ptr<VehicleDefinition>>& NoCars() {
    static const std::vector<std::shared_ptr<VehicleDefinition>> s_None;
    return s_None;
}

}  // namespace

std::string VehicleProgressionSaveData::ToJson() const {
    nlohmann::ordered_json json;
    json["CurrentDayRewardID"] = CurrentDayRewardID;
    json["PresentedNewReward"] = PresentedNewReward;
    json["LastUnlockedID"] = LastUnlockedID;
    json["NextReUnlockVehicleIndex"] = NextReUnlockVehicleIndex;
    return json.dump();
}

std::unique_ptr<VehicleProgressionSaveData> VehicleProgressionSaveData::FromJson(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto record = std::make_unique<VehicleProgressionSaveData>();
    try {
        record->CurrentDayRewardID = json.value("CurrentDayRewardID", std::string());
        record->PresentedNewReward = json.value("PresentedNewReward", false);
        record->LastUnlockedID = json.value("LastUnlockedID", std::string());
        record->NextReUnlockVehicleIndex = std::max(0, json.value("NextReUnlockVehicleIndex", 0));
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
    return record;
}

VehicleProgressionSaveData VehicleProgressionSaveData::Load() {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return {};
    const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
    if (text.empty()) return {};
    auto record = FromJson(text);
    if (!record) {
        Debugging::Detamsel::LogWarning(kLogTag, "The saved progression record cannot be read; a new one is used.");
        return {};
    }
    return *record;
}

void VehicleProgressionSaveData::Save() const {
    if (auto* saveManager = Saving::SaveManager::Instance()) saveManager->Save(SAVE_KEY, ToJson(), true);
}

VehicleProgressionManager::VehicleProgressionManager() = default;
VehicleProgressionManager::~VehicleProgressionManager() = default;

void VehicleProgressionManager::Initialize() {
    m_Data = Engine::Content::LoadAsset<VehicleProgressionManagerData>(DATA_PATH);
    if (m_Data)
        m_Data->Initialize();
    else
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The car data {0} cannot be loaded.", DATA_PATH);

    m_RewardData = Engine::Content::LoadAsset<RewardProgressionData>(REWARD_DATA_PATH);
    if (m_RewardData)
        m_RewardData->Initialize();
    else
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The reward data {0} cannot be loaded.", REWARD_DATA_PATH);

    m_SaveData = VehicleProgressionSaveData::Load();

    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager != nullptr && saveManager->ContainsKey(LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY)) {
        if (m_RewardData) m_RewardData->ImportLegacyUnlocks();
        saveManager->Remove(LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY);
    }

    if (!m_SaveData.CurrentDayRewardID.empty() && !GetRewardDefinition(m_SaveData.CurrentDayRewardID))
        m_SaveData.CurrentDayRewardID.clear();

    for (const auto& car : AllCarDatas()) car->Initialize();
    SetCurrentReward();
}

const std::vector<std::shared_ptr<VehicleDefinition>>& VehicleProgressionManager::AllCarDatas() const {
    return m_Data ? m_Data->AllCarDatas() : NoCars();
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetVehicleDefinition(
    GameEnums::eVehicleID vehicleID) const {
    for (const auto& car : AllCarDatas())
        if (car->VehicleID() == vehicleID) return car;
    return nullptr;
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetVehicleDefinition(std::string_view carID) const {
    for (const auto& car : AllCarDatas())
        if (car->ID() == carID) return car;
    return nullptr;
}

std::shared_ptr<RewardDefinition> VehicleProgressionManager::GetRewardDefinition(std::string_view rewardID) const {
    if (!m_RewardData) return nullptr;
    for (const auto& reward : m_RewardData->OrderedRewardsProgression())
        if (reward->ID() == rewardID) return reward;
    return nullptr;
}

bool VehicleProgressionManager::AreAllRewardsUnlocked() const {
    if (!m_RewardData) return true;
    const auto& rewards = m_RewardData->OrderedRewardsProgression();
    return std::all_of(rewards.begin(), rewards.end(), [](const auto& reward) { return reward->Unlocked(); });
}

std::shared_ptr<RewardDefinition> VehicleProgressionManager::GetNextReward() const {
    if (!m_RewardData) return nullptr;
    const auto& rewards = m_RewardData->OrderedRewardsProgression();
    for (const auto& reward : rewards)
        if (!reward->Unlocked()) return reward;
    std::vector<std::shared_ptr<RewardDefinition>> cycle;
    bool first = true;
    for (const auto& reward : rewards) {
        if (!dynamic_cast<VehicleDefinition*>(reward.get())) continue;
        if (first) {
            first = false;
            continue;
        }
        cycle.push_back(reward);
    }
    if (cycle.empty()) return nullptr;
    return cycle[static_cast<std::size_t>(m_SaveData.NextReUnlockVehicleIndex) % cycle.size()];
}

std::shared_ptr<VehicleDefinition> VehicleProgressionManager::GetTutorialVehicle() const {
    return GetVehicleDefinition(FIRST_UNLOCK_ORDER[0]);
}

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
}

void VehicleProgressionManager::SetNextReward(std::string_view rewardID) {
    if (AreAllRewardsUnlocked()) {
        auto cycled = GetNextReward();
        if (cycled && cycled->ID() == rewardID) {
            ++m_SaveData.NextReUnlockVehicleIndex;
            m_SaveData.Save();
        }
    }
    if (auto next = GetNextReward()) m_SaveData.CurrentDayRewardID = next->ID();
    m_SaveData.PresentedNewReward = false;
    m_SaveData.Save();
    SetCurrentReward();
}

void VehicleProgressionManager::UnlockAllRewards() {
    if (!m_RewardData) return;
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
    SetNextReward(m_SaveData.LastUnlockedID);
}

void VehicleProgressionManager::UnlockFtuxVehicle() {
    auto car = GetTutorialVehicle();
    if (!car) return;
    car->SetUnlocked(true);
    car->SetShownInGarage(true);
    car->SetUnlockedDateTime(ValidatedTimeService::CurrentTime());
    m_SaveData.LastUnlockedID = car->ID();
    m_SaveData.Save();
    SetNextReward(m_SaveData.LastUnlockedID);
}

}  // namespace Tamsel::Racing
