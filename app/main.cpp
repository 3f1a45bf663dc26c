// The headless game: boots the engine, loads the initialization scene and
// runs frames at a fixed frame time until the frame budget is spent or the
// game quits.
#include <csignal>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {
volatile std::sig_atomic_t s_StopSignal = 0;
void OnSignal(int signal) { s_StopSignal = signal; }

Engine::LogType ParseLogLevel(const std::string& level) {
    if (level == "error") return Engine::LogType::Error;
    if (level == "warning") return Engine::LogType::Warning;
    return Engine::LogType::Log;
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
    cli.add_option("--frames", frames, "Frames to run (0: until the game quits)")->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", frameTime, "Seconds of one frame")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saved files");
    cli.add_option("--resources", resourcesDir, "Folder of the built-in resources");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--log-level", logLevel, "log, warning or error")->check(CLI::IsMember({"log", "warning", "error"}));
    cli.add_option("--scene", scene, "Scene to start in");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Debug::logger().filterLogType = ParseLogLevel(logLevel);
    Engine::Application::Options options;
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!resourcesDir.empty()) options.resourcesDir = resourcesDir;
    options.seed = seed;
    Engine::Application::Initialize(options);

    if (!Engine::SceneManager::SceneExists(scene)) Engine::SceneManager::RegisterSceneBuilder(scene, [](Engine::Scene) {});
    Engine::SceneManager::LoadScene(scene);

    long ran = 0;
    while ((frames == 0 || ran < frames) && !Engine::Application::quitRequested()) {
        if (s_StopSignal != 0) {
            Engine::Application::Quit();
            break;
        }
        Engine::Application::Tick(static_cast<float>(frameTime));
        ++ran;
    }
    if (!Engine::Application::quitRequested()) Engine::Application::Quit();

    std::printf("rallux: ran %ld frames (%.2f s of game time) in scene '%s'\n", ran, Engine::Time::timeAsDouble(),
                Engine::SceneManager::GetActiveScene().name().c_str());
    return 0;
}
