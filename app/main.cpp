// The headless game: boots the engine, starts in a scene (the
// initialization scene unless told otherwise) through the load-time hooks
// and the module start-up, and runs frames at a fixed frame time until the
// frame budget is spent or the game quits.
#include <csignal>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppTypes.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RuntimeInitialize.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/content/ContentCheck.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/net/InternetReachability.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/CoreLoadHooks.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"

namespace {
volatile std::sig_atomic_t s_StopSignal = 0;
void OnSignal(int signal) { s_StopSignal = signal; }

Engine::LogType ParseLogLevel(const std::string& level) {
    if (level == "error") return Engine::LogType::Error;
    if (level == "warning") return Engine::LogType::Warning;
    return Engine::LogType::Log;
}

// What start-up brought up, once it has completed.
void PrintStartUp(long frame) {
    using Tamsel::Initialization::AppInitializer;
    std::printf("rallux: start-up complete in frame %ld\n", frame);
    if (auto* app = Engine::FindObjectOfType<AppInitializer>()) {
        for (const auto& module : app->ModuleInitializers())
            if (module)
                std::printf("rallux:   module %s: %s\n", module->TypeName().c_str(),
                            module->IsInitialized() ? "initialized" : "failed");
        if (auto* game = app->CurrentGameInitializer())
            std::printf("rallux:   game initializer %s\n", game->TypeName().c_str());
    }
}
// The screen the flow shows at the end of the run.
void PrintCurrentView() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return;
    const FlowManager& flow = *FlowManager::Instance();
    if (const Tamsel::Flow::View* view = flow.CurrentView())
        std::printf("rallux: view '%s' is open (%d on the stack)\n", view->Key().c_str(), flow.Stack().Count());
    else
        std::printf("rallux: no view is open\n");
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"rallux: the headless toy-car track-building and racing game"};
    long frames = 600;
    double frameTime = 1.0 / 60.0;
    std::string dataDir;
    std::string resourcesDir;
    std::uint32_t seed = 1;
    std::string logLevel = "warning";
    std::string scene = "Initialization";
    std::string inputFile;
    cli.add_option("--frames", frames, "Frames to run (0: until the game quits)")->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", frameTime, "Seconds of one frame")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saved files");
    cli.add_option("--resources", resourcesDir, "Folder of the built-in resources");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--log-level", logLevel, "log, warning or error")->check(CLI::IsMember({"log", "warning", "error"}));
    cli.add_option("--scene", scene, "Scene to start in (a screen's scene opens that screen through the flow)");
    bool checkContent = false;
    cli.add_flag("--check-content", checkContent, "Check every content document under the resources folder and exit");
    cli.add_option("--input", inputFile, "Scripted input to play, one entry a frame (JSON)")->check(CLI::ExistingFile);
    bool offline = false;
    cli.add_flag("--offline", offline, "Reach no server: the internet reads unreachable and web requests fail at once");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Debug::logger().filterLogType = ParseLogLevel(logLevel);
    Engine::Application::Options options;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!resourcesDir.empty()) options.resourcesDir = resourcesDir;
    options.seed = seed;
    Engine::Application::Initialize(options);
    Engine::InternetReachability::SetOffline(offline);
    // Before any document is read: a run and the content check know the same types.
    Tamsel::Racing::RegisterAppTypes();

    if (checkContent) {
        const Engine::ContentReport report = Engine::ContentCheck::Run();
        std::printf("rallux: %d content documents checked, %zu problems\n%s", report.documents, report.issues.size(),
                    report.ToString().c_str());
        return report.ok() ? 0 : 1;
    }

    if (!inputFile.empty()) {
        auto input = Engine::ScriptedInputSource::FromFile(inputFile);
        if (!input) return 1;  // the reason is logged
        Engine::Input::SetSource(std::move(input));
    }

    // What start-up needs: the load-time hooks and the initialization scene
    // (the document "Scenes/Initialization") as build scene 0.
    Tamsel::Initialization::CoreLoadHooks::Register();
    Engine::SceneManager::SetBuildScenes({std::string(Tamsel::Initialization::InitializationSceneLoader::SceneName)});

    long ran = 0;
    bool started = false;
    Tamsel::Initialization::AppInitializer::Initialized().Add(Tamsel::Delegate<void()>(&started, [&] {
        started = true;
        PrintStartUp(ran + 1);
    }));

    if (!Engine::SceneManager::SceneExists(scene))
        Engine::SceneManager::RegisterSceneBuilder(scene, [](Engine::Scene) {});
    Engine::RuntimeInitialize::Boot(scene);

    while ((frames == 0 || ran < frames) && !Engine::Application::quitRequested()) {
        if (s_StopSignal != 0) {
            Engine::Application::Quit();
            break;
        }
        Engine::Application::Tick(static_cast<float>(frameTime));
        ++ran;
    }
    if (!Engine::Application::quitRequested()) Engine::Application::Quit();

    if (!started) std::printf("rallux: start-up did not complete\n");
    PrintCurrentView();
    std::printf("rallux: ran %ld frames (%.2f s of game time) in scene '%s'\n", ran, Engine::Time::timeAsDouble(),
                Engine::SceneManager::GetActiveScene().name().c_str());
    std::fflush(stdout);
    // Tear the scenes down while the engine's registries still exist.
    Engine::Application::Reset();
    return 0;
}
