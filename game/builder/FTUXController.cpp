#include "game/builder/FTUXController.h"

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

namespace {

using Ftux::eFtuxStepsType;
using Ftux::FtuxConstants;

constexpr std::string_view kBuilderTabKeys[] = {"HasUnlockedCarTabSaveKey",        "HasOpenedCarTabSaveKey",
                                                "HasUnlockedDecorationTabSaveKey", "HasOpenedDecorationTabSaveKey",
                                                "HasUnlockedTerrainTabSaveKey",    "HasOpenedTerrainTabSaveKey"};

}  // namespace

void FTUXController::Initialize() {
    m_CurrentFtuxStep = eFtuxStepsType::FIRST_MAIN_MENU_INTRO;
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
    if (!text.empty()) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        auto step = json.is_object() ? json.find("m_CurrentFtuxStep") : json.end();
        if (json.is_object() && step != json.end()) {
            if (const std::optional<int> number = Engine::JsonNumbers::ToInt(*step))
                m_CurrentFtuxStep = static_cast<eFtuxStepsType>(*number);
        }
    }
    m_CarShowroomIntroCompleted = saveManager->Load(CAR_SHOWROOM_INTRO_COMPLETED_SAVE_KEY, false);
    m_CarShowroomBackCTACompleted = saveManager->Load(CAR_SHOWROOM_BACK_CTA_COMPLETED_SAVE_KEY, false);
}

void FTUXController::CleanUp() { Save(); }

void FTUXController::SetCurrentFtuxStep(eFtuxStepsType step) {
    m_CurrentFtuxStep = step;
    Save();
}

void FTUXController::Save() const {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    const int main = static_cast<int>(FtuxConstants::GetMainFtuxStep(m_CurrentFtuxStep));
    nlohmann::json json;
    json["m_CurrentFtuxStep"] = main;
    json["CurrentMainFtuxStep"] = main;
    saveManager->Save(SAVE_KEY, json.dump(), true);
}

void FTUXController::VerifyFtuxStepIntegrity() {
    if (IsFtuxCompleted()) return;
    auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const int completed = challenges ? challenges->TotalCompletedChallengesCount() : 0;
    if (completed <= 0) return;
    const int target = 40 + FtuxConstants::FTUX_MAJOR_STEP_INCREMENT_VALUE * completed;
    if (static_cast<int>(m_CurrentFtuxStep) < target) SetCurrentFtuxStep(static_cast<eFtuxStepsType>(target));
}

void FTUXController::SkipFtux() {
    if (IsFtuxCompleted()) return;
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager != nullptr)
        for (auto key : kBuilderTabKeys) saveManager->Save(key, true);
    if (auto* progression = RacingServices::Get<VehicleProgressionManager>()) progression->UnlockFtuxVehicle();
    SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>()) {
        challenges->ForceCompleteFtux();
        challenges->SetCollectedWheelCount(0);
    }
    if (saveManager != nullptr) saveManager->Save(ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, true);
}

}  // namespace Tamsel::Racing
