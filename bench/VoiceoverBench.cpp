// The voice-over manager's frame with 20 lines waiting for their delay, and
// one VEHICLE_UPDATE for each of six cars through the game event bus with
// the race scene's, the monster-truck stadium's and the menus' sound
// players listening, which should allocate nothing.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/Voiceover.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/players/MonsterTruckSFXPlayer.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MenuSFXPlayers.h"
#include "game/racing/RacingSFXPlayer.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace {

using Tamsel::Audio::Voiceovers::VoiceoverManager;
using Tamsel::Audio::Voiceovers::Assets::Voiceover;

/// The engine with the audio managers made; `registerTypes` registers the
/// types of the library the benchmark measures.
void SetUpVoiceoverBench(void (*registerTypes)()) {
    Bench::StartApplication(registerTypes);
    // Called for their effect: the returned instances are dropped, and the tick below runs with
    // both managers already made.
    Tamsel::Audio::AudioManager::Instance();
    Tamsel::Racing::RXAudioManager::Instance();
    Engine::Application::Tick(1.0f / 60.0f);
}

void BM_VoiceoverManagerUpdateWithPendingLines(benchmark::State& state) {
    SetUpVoiceoverBench(Tamsel::Racing::RegisterGameAudioTypes);
    VoiceoverManager* manager = VoiceoverManager::Instance();
    std::vector<std::shared_ptr<Voiceover>> lines;
    // `range(0)` is the 20 given by Arg(20) at the registration, so the number of lines is changed
    // there.
    for (int i = 0; i < state.range(0); ++i) {
        auto line = Engine::DataAsset::CreateInstance<Voiceover>();
        line->setName("BENCH_LINE_" + std::to_string(i));
        // Two methods that differ only in case: the engine object is named first, then the same
        // text is read back and given to the voice-over's own SetName.
        line->SetName(line->name());
        // 48,000 samples in one channel at 48,000 a second make a clip of one second.
        line->SetAudioClip(Engine::AudioClip::Create(line->name(), 48000, 1, 48000));
        line->SetDelayDuration(1.0e6f);  // they wait for the whole run
        manager->Play(line);
        // Moved only after Play has been given the line, because the move leaves `line` empty. The
        // vector shares ownership of each line until the function ends.
        lines.push_back(std::move(line));
    }
    Bench::MeasureAllocations(state, [&] { manager->Update(); });
    // Counted after the measured frames: 20 means that no line left the queue, so each frame had
    // the full number to go through.
    state.counters["pending"] = static_cast<double>(manager->PendingVoiceovers().size());
    Engine::Application::Reset();
}
BENCHMARK(BM_VoiceoverManagerUpdateWithPendingLines)->Arg(20)->ArgNames({"lines"})->Unit(benchmark::kMicrosecond);

void BM_VehicleUpdateThroughTheSoundPlayers(benchmark::State& state) {
    using namespace Tamsel::Racing;
    // The race's player comes from its template, whose components are the sound players' types.
    SetUpVoiceoverBench(RegisterSoundPlayerTypes);
    auto vehicles = std::make_shared<VehicleManager>();
    RacingServices::Set(vehicles);
    std::vector<VehicleComponent*> cars;
    for (int i = 0; i < 6; ++i) {
        auto* car = Engine::GameObject::Create("BenchCar")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->SetPlayerID(static_cast<GameEnums::ePlayerID>(i + 1));
        // Set before RegisterVehicle, which is passed IsHuman() read back from the car. The cars
        // with i = 0 and 1, ids 1 and 2, are human; ids 3 to 6 are not.
        car->SetIsHuman(i < 2);
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, car->IsHuman());
        cars.push_back(car);
    }
    Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Audio/RacingSFXPlayer"));
    auto* race = copy->GetComponent<Audio::RacingSFXPlayer>();
    if (race == nullptr) {
        state.SkipWithError("the race's sound player template has no RacingSFXPlayer");
        Engine::Application::Reset();
        return;
    }
    race->Initialize();
    auto* trucks = Engine::GameObject::Create("BenchStadium")->AddComponent<Audio::MonsterTruckSFXPlayer>();
    trucks->Initialize();
    // A plain local object, unlike the other two players, which are components on game objects.
    Audio::MainMenuSFXPlayer menu;
    menu.Initialize();
    // Six events an iteration, one for each car. All three players are initialised beforehand, so
    // their set-up stays out of the count.
    Bench::MeasureAllocations(state, [&] {
        for (VehicleComponent* car : cars)
            Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::VEHICLE_UPDATE, car, -1,
                                                          1.0f / 60.0f);
    });
    // The players are cleaned up in the reverse order of their Initialize calls, while the vehicle
    // service is still set and before the engine is reset.
    menu.CleanUp();
    trucks->CleanUp();
    race->CleanUp();
    // The type must be written out, since nullptr gives none to deduce. It names the same service
    // that `Set(vehicles)` filled.
    RacingServices::Set<VehicleManager>(nullptr);
    Engine::Application::Reset();
}
BENCHMARK(BM_VehicleUpdateThroughTheSoundPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
