/*
 * Keeps the player's onboarding step, restores it from the save and moves it forward. Step changes
 * after loading go through SetCurrentFtuxStep, which saves at once, and the methods that change it
 * move to a later step or to completion. The configuration can end the onboarding at any update
 * through SkipFtux, while VerifyFtuxStepIntegrity lifts a step that lags behind the completed
 * challenges. Initialize must run first and CleanUp last, as they add and remove the configuration
 * handler.
 */
#include "game/builder/FTUXController.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "game/builder/FTUXButtonFocuser.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/menus/FTUXConfiguration.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Template, FTUXController::BUTTON_FOCUSER_PATH);

namespace {

using Ftux::eFtuxStepsType;
using Ftux::FtuxConstants;

constexpr std::string_view kFtuxLogTag = "FTUXController";
// The tab flags that SkipFtux saves as true, so that a player who skips the onboarding has every
// listed tab marked as both unlocked and opened.
constexpr std::string_view kBuilderTabKeys[] = {"HasUnlockedCarTabSaveKey",        "HasOpenedCarTabSaveKey",
                                                "HasUnlockedDecorationTabSaveKey", "HasOpenedDecorationTabSaveKey",
                                                "HasUnlockedTerrainTabSaveKey",    "HasOpenedTerrainTabSaveKey"};

/// The defined steps, ascending.
const std::vector<eFtuxStepsType>& DefinedSteps() {
    // Built once, on the first call, in the order of the step list macro. That list has to stay
    // ascending: MoveToNextStep stops at the first match and VerifyFtuxStepIntegrity keeps the
    // last one.
    static const std::vector<eFtuxStepsType> s_Steps = [] {
        std::vector<eFtuxStepsType> steps;
#define RACING_FTUX_STEP_VALUE(NAME, VALUE) steps.push_back(eFtuxStepsType::NAME);
        RACING_EFTUXSTEPSTYPE_LIST(RACING_FTUX_STEP_VALUE)
#undef RACING_FTUX_STEP_VALUE
        return steps;
    }();
    return s_Steps;
}

}  // namespace

FTUXController::FTUXController() = default;

FTUXController::~FTUXController() = default;

void FTUXController::Initialize() {
    // The starting step, which stays in force when there is no save manager, no saved text, or no
    // usable number in it.
    m_CurrentFtuxStep = eFtuxStepsType::FIRST_MAIN_MENU_INTRO;
    m_FtuxConfiguration = Configurations::DynamicConfiguration::Create<FTUXConfiguration>();
    m_FtuxConfiguration->Updated.Add({this, &FTUXController::OnConfigurationUpdated});
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager != nullptr) {
        const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
        if (!text.empty()) {
            // With exceptions turned off, broken text gives a discarded value instead of throwing.
            // That value is not an object, so the checks below pass over it and the starting step
            // stays.
            auto json = nlohmann::json::parse(text, nullptr, false);
            auto step = json.is_object() ? json.find("m_CurrentFtuxStep") : json.end();
            if (json.is_object() && step != json.end()) {
                if (const std::optional<int> number = Engine::JsonNumbers::ToInt(*step)) {
                    // A saved step outside the steps is brought within them (logged).
                    const int first = static_cast<int>(eFtuxStepsType::NONE);
                    const int last = static_cast<int>(eFtuxStepsType::FTUX_COMPLETED);
                    if (*number < first || *number > last)
                        Debugging::Detamsel::LogWarningFormat(kFtuxLogTag,
                                                              "The saved onboarding step {0} is outside "
                                                              "{1}..{2}; it is clamped.",
                                                              *number, first, last);
                    // Clamping keeps the number between the first and last step but does not make
                    // it a defined one. A value in a gap between two steps is kept, and
                    // MoveToNextStep copes with it.
                    m_CurrentFtuxStep = static_cast<eFtuxStepsType>(std::clamp(*number, first, last));
                }
            }
        }
        m_CarShowroomIntroCompleted = saveManager->Load(CAR_SHOWROOM_INTRO_COMPLETED_SAVE_KEY, false);
        m_CarShowroomBackCTACompleted = saveManager->Load(CAR_SHOWROOM_BACK_CTA_COMPLETED_SAVE_KEY, false);
    }
    // Loaded last, after the handler is added and the saved step is read. An update raised during
    // the load may call SkipFtux, and reading the save after that would overwrite the completed
    // step.
    m_FtuxConfiguration->Load();
}

void FTUXController::OnConfigurationUpdated(Configurations::DynamicConfiguration* /*configuration*/) {
    // Updates may come repeatedly; SkipFtux returns at once when the onboarding is already
    // complete.
    if (m_FtuxConfiguration && m_FtuxConfiguration->SkipFtux) SkipFtux();
}

bool FTUXController::SkipFtuxConfigActive() const { return m_FtuxConfiguration && m_FtuxConfiguration->SkipFtux; }

void FTUXController::SetCarShowroomIntroCompleted(bool value) {
    m_CarShowroomIntroCompleted = value;
    if (auto* saveManager = Saving::SaveManager::Instance())
        saveManager->Save(CAR_SHOWROOM_INTRO_COMPLETED_SAVE_KEY, value);
}

void FTUXController::SetCarShowroomBackCTACompleted(bool value) {
    m_CarShowroomBackCTACompleted = value;
    if (auto* saveManager = Saving::SaveManager::Instance())
        saveManager->Save(CAR_SHOWROOM_BACK_CTA_COMPLETED_SAVE_KEY, value);
}

// Creates the focuser on first use and hands out the same one afterwards. It is stored only once
// it is initialized, so a failed attempt returns null and the next call tries again. Callers have
// to handle null.
FTUXButtonFocuser* FTUXController::ButtonFocuser() {
    if (m_ButtonFocuser) return m_ButtonFocuser.get();
    const Engine::GameObject* focuserTemplate = Engine::Content::LoadTemplate(BUTTON_FOCUSER_PATH);
    if (focuserTemplate == nullptr) return nullptr;
    Engine::GameObject* instance = Engine::Instantiate(focuserTemplate);
    auto* focuser = instance != nullptr ? instance->GetComponent<FTUXButtonFocuser>() : nullptr;
    if (focuser == nullptr) return nullptr;
    focuser->Initialize();
    m_ButtonFocuser = focuser;
    return focuser;
}

void FTUXController::MoveToNextStep() {
    if (IsFtuxCompleted()) return;
    // The first defined step above the current one: a step that names no
    // value (a loaded or repaired one) moves on instead of restarting at NONE.
    eFtuxStepsType next = eFtuxStepsType::FTUX_COMPLETED;
    for (eFtuxStepsType step : DefinedSteps())
        if (static_cast<int>(step) > static_cast<int>(m_CurrentFtuxStep)) {
            next = step;
            break;
        }
    // Saved before the completion work below, so the new day starts with the onboarding already
    // marked as finished.
    SetCurrentFtuxStep(next);
    if (next == eFtuxStepsType::FTUX_COMPLETED) {
        if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>()) challenges->OnNewDay();
        const auto* tracker = FindTelemetryTracker<FtuxTelemetryTracker>();
        // Without a tracker the duration is sent as "0".
        Telemetry::FinishFtux({.duration = std::to_string(tracker != nullptr ? tracker->GetFTUXDuration() : 0)});
    }
}

// Moves forward only: an equal or later current step stays as it is and nothing is saved.
void FTUXController::SkipToFtuxStep(eFtuxStepsType step) {
    if (static_cast<int>(m_CurrentFtuxStep) < static_cast<int>(step)) SetCurrentFtuxStep(step);
}

void FTUXController::TrySkipRaceFtuxSteps() {
    const int step = static_cast<int>(m_CurrentFtuxStep);
    // Acts only within the race steps 80 to 89. A player at 84 goes straight to the main menu step
    // after the race and the new day event is triggered; at 79 or 90 nothing happens.
    if (step < 80 || step > 89) return;
    SetCurrentFtuxStep(eFtuxStepsType::POST_RACE_MODE_MAIN_MENU);
    if (auto* time = RacingServices::Get<ValidatedTimeService>()) time->TriggerNewDayEvent();
}

// Saves while the state is still whole, then unhooks the handler before the configuration is
// released. The focuser is cleaned up before its object is destroyed, because it has to give back
// its materials and its button handler while it still exists.
void FTUXController::CleanUp() {
    Save();
    if (m_FtuxConfiguration) m_FtuxConfiguration->Updated.Remove({this, &FTUXController::OnConfigurationUpdated});
    m_FtuxConfiguration.reset();
    if (FTUXButtonFocuser* focuser = m_ButtonFocuser.get()) {
        focuser->CleanUp();
        Engine::Object::Destroy(focuser->gameObject());
    }
    m_ButtonFocuser = nullptr;
}

void FTUXController::SetCurrentFtuxStep(eFtuxStepsType step) {
    m_CurrentFtuxStep = step;
    Save();
}

// Writes the main step that the current step belongs to, not the exact step, so a restart resumes
// from that main step. Both keys get the same number, and Initialize reads back only
// "m_CurrentFtuxStep".
void FTUXController::Save() const {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    const int main = static_cast<int>(FtuxConstants::GetMainFtuxStep(m_CurrentFtuxStep));
    nlohmann::json json;
    json["m_CurrentFtuxStep"] = main;
    json["CurrentMainFtuxStep"] = main;
    saveManager->Save(SAVE_KEY, json.dump(), true);
}

// Raises a step that is behind the number of completed challenges and never lowers one. With 3
// completed, raw is 40 + 10 * 3 = 70, and the target is the largest defined step up to 70. With 6
// or more, 100 is capped at 90. No challenge manager counts as zero completed, which changes
// nothing.
void FTUXController::VerifyFtuxStepIntegrity() {
    if (IsFtuxCompleted()) return;
    auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const int completed = challenges ? challenges->TotalCompletedChallengesCount() : 0;
    if (completed <= 0) return;
    // Six or more challenges would give 100 and up, which names no step: the
    // target is the largest defined step not above it, at most 90. The count
    // is bounded first, so that no count makes the product overflow.
    const int counted = std::min(completed, 6);
    const int raw = std::min(40 + FtuxConstants::FTUX_MAJOR_STEP_INCREMENT_VALUE * counted,
                             static_cast<int>(eFtuxStepsType::POST_RACE_MODE_MAIN_MENU));
    eFtuxStepsType target = eFtuxStepsType::NONE;
    // There is no early exit: the steps ascend, so the last assignment leaves the largest one that
    // fits.
    for (eFtuxStepsType step : DefinedSteps())
        if (static_cast<int>(step) <= raw) target = step;
    if (static_cast<int>(m_CurrentFtuxStep) < static_cast<int>(target)) SetCurrentFtuxStep(target);
}

void FTUXController::SkipFtux() {
    // Also protects a player who has finished: without this return, a later configuration update
    // would set the collected wheel count back to zero.
    if (IsFtuxCompleted()) return;
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager != nullptr)
        for (auto key : kBuilderTabKeys) saveManager->Save(key, true);
    if (auto* progression = RacingServices::Get<VehicleProgressionManager>()) progression->UnlockFtuxVehicle();
    // Goes straight to the completed step without MoveToNextStep, so the new day call and the
    // finish telemetry made there are not made here.
    SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>()) {
        challenges->ForceCompleteFtux();
        // Comes after the forced completion, so the count ends at zero whatever that call leaves
        // in it.
        challenges->SetCollectedWheelCount(0);
    }
    if (saveManager != nullptr) saveManager->Save(ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, true);
}

}  // namespace Tamsel::Racing
