// Opening the main menu headless with the shipped scene and the whole car
// catalogue, from the flow's action to the idle state: the scene load, the
// context's wiring, the car of the day's load and the state chain (the
// marketing state's 1.5 s of menu focus are frames of game time, not waited).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/rendering/RenderingTypes.h"
#include "game/vehicles/VehicleTypes.h"

namespace {

using namespace Tamsel::Racing;

class CompletedOnboarding : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return true; }
    bool IsChallengeFTUXCompleted() const override { return true; }
    int CurrentFtuxStepNumber() const override { return RXMainMenuContext::FTUX_COMPLETED_STEP; }
};

/// The menu's types with the catalogue's: cars, rewards, visuals and assets.
void RegisterMenuAndCatalogueTypes() {
    RegisterChallengeTypes();
    RegisterVehicleTypes();
    RegisterRenderingTypes();
    Tamsel::Assets::RegisterAssetTypes();
    RegisterMainMenuTypes();
}

std::string MenuState() {
    auto* view = dynamic_cast<RXMainMenuView*>(Tamsel::Flow::FlowManager::Instance()->CurrentView());
    const RXMainMenuContext* context = view != nullptr ? view->Context() : nullptr;
    const MachineState* current = context != nullptr ? context->CurrentState() : nullptr;
    return current != nullptr ? current->StateID() : std::string();
}

void BM_MainMenuOpenToIdle(benchmark::State& state) {
    int frames = 0;
    int cars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::StartApplication(RegisterMenuAndCatalogueTypes);
        // The marketing state ends by its time-out, which it logs as an
        // error: that one is the expected outcome, kept out of the run's log.
        Engine::ScopedLogCapture capture;
        auto progression = std::make_shared<VehicleProgressionManager>();
        RacingServices::Set(progression);
        progression->Initialize();
        progression->UnlockFtuxVehicle();
        progression->OnRewardPresented();  // the daily presentation was seen
        cars = static_cast<int>(progression->AllCarDatas().size());
        RacingServices::Set<IFtuxProgress>(std::make_shared<CompletedOnboarding>());
        Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        state.ResumeTiming();
        flow.Launch();
        frames = 0;
        while (MenuState() != "IDLE" && frames < 1000) {
            Engine::Application::Tick(1.0f / 60.0f);
            ++frames;
        }
        state.PauseTiming();
        const bool idle = MenuState() == "IDLE";
        std::string unexpected;
        for (const auto& entry : capture->Entries())
            if ((entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) &&
                entry.message.find("MainMenuMarketingState timed out") == std::string::npos)
                unexpected = entry.message;
        RacingServices::Clear();
        Engine::Application::Reset();
        state.ResumeTiming();
        if (!idle) {
            state.SkipWithError("the menu did not reach IDLE");
            break;
        }
        if (!unexpected.empty()) {
            state.SkipWithError(("the menu logged an error: " + unexpected).c_str());
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["cars"] = cars;
}
BENCHMARK(BM_MainMenuOpenToIdle)->Unit(benchmark::kMillisecond);

}  // namespace
