#include "app/runner/HeadlessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/runner/AppTypes.h"
#include "app/runner/AudioListening.h"
#include "app/runner/ContentNameCheck.h"
#include "app/runner/Crawler.h"
#include "app/runner/RunnerLogHandler.h"
#include "app/runner/SceneCatalog.h"
#include "app/runner/ScreenControls.h"
#include "app/runner/TrackCatalog.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/ResourceListing.h"
#include "engine/Resources.h"
#include "engine/RuntimeInitialize.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/audio/AudioCapture.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/SceneDump.h"
#include "engine/gui/GUIRecording.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/net/InternetReachability.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "framework/content/assets/catalogs/SyncCatalogs.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/CoreLoadHooks.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationSceneLoader.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/platform/UtcClock.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/images/AndroidVideoLibrary.h"
#include "framework/device/ntp/NtpSettings.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/platforms/AndroidMultiWindowMode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/ui/startup/TUIInitializer.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/ChallengeCatalogRefresher.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/endless/EndlessRunRecord.h"
#include "game/endless/EndlessTrackContentCheck.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "game/racing/RaceResults.h"
#include "game/racing/mode/ai/AIDifficultyProgression.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium_mode/MTStadiumVisitFigures.h"
#include "game/stage/CarSelectionRaceStart.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/RacingModeLoadingScreen.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "tools/debug/DebugButtonGridPlacer.h"
#include "tools/level_editor/LevelEditorFiles.h"

namespace Tamsel::Racing {

namespace fs = std::filesystem;

namespace {

/// The project's physics settings: the layer names every document and query uses.
constexpr std::string_view kPhysicsSettingsResource = "Physics/PhysicsSettings";

// --- Signals ---------------------------------------------------------------------------

volatile std::sig_atomic_t s_RunnerStopSignal = 0;

void OnRunnerStopSignal(int signal) { s_RunnerStopSignal = signal; }

const char* RunnerSignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

// SIGINT and SIGTERM end the frame loop (the quit hooks still run) for the
// guard's lifetime; a second one stops the process at once. The handlers in
// place before come back afterwards.
class RunnerSignalGuard {
public:
    RunnerSignalGuard() {
        s_RunnerStopSignal = 0;
        struct sigaction action {};
        action.sa_handler = &OnRunnerStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(SIGINT, &action, &m_PreviousInterrupt);
        sigaction(SIGTERM, &action, &m_PreviousTerminate);
    }
    ~RunnerSignalGuard() {
        sigaction(SIGINT, &m_PreviousInterrupt, nullptr);
        sigaction(SIGTERM, &m_PreviousTerminate, nullptr);
        s_RunnerStopSignal = 0;
    }
    RunnerSignalGuard(const RunnerSignalGuard&) = delete;
    RunnerSignalGuard& operator=(const RunnerSignalGuard&) = delete;

private:
    struct sigaction m_PreviousInterrupt {};
    struct sigaction m_PreviousTerminate {};
};

// The runner's log handler and level for the guard's lifetime; the ones in
// place before come back afterwards.
class RunnerLogGuard {
public:
    RunnerLogGuard(std::shared_ptr<RunnerLogHandler> handler, Engine::LogType filter)
        : m_Previous(Engine::Debug::logger().logHandler()), m_PreviousFilter(Engine::Debug::logger().filterLogType) {
        Engine::Debug::logger().setLogHandler(std::move(handler));
        Engine::Debug::logger().filterLogType = filter;
    }
    ~RunnerLogGuard() {
        Engine::Debug::logger().setLogHandler(m_Previous);
        Engine::Debug::logger().filterLogType = m_PreviousFilter;
    }
    RunnerLogGuard(const RunnerLogGuard&) = delete;
    RunnerLogGuard& operator=(const RunnerLogGuard&) = delete;

private:
    std::shared_ptr<Engine::ILogHandler> m_Previous;
    Engine::LogType m_PreviousFilter;
};

// --- Output files ----------------------------------------------------------------------

constexpr std::string_view kNotInsideDataFolder =
    "not a file name inside the data folder (use an absolute path for a file elsewhere).";

// Where an output file goes: a relative name inside the data folder, an
// absolute one where it says.
std::optional<fs::path> RunnerOutputPath(const std::string& file) {
    const fs::path path(file);
    if (path.is_absolute()) return path;
    return Engine::FileUtil::JoinInside(Engine::Application::persistentDataPath(), file);
}

// Whether an output may be written at `path`: nothing there yet or a
// regular file. Else the reason, for the run's error.
std::optional<std::string> RunnerOutputRefusal(const std::string& option, const fs::path& path) {
    std::string why;
    if (Engine::FileUtil::IsReplaceableTarget(path, &why)) return std::nullopt;
    return "rallux: " + option + ": " + why + "; an output only ever replaces a regular file.";
}

// The streaming-assets folder of an installed layout
// (PREFIX/share/rallux/StreamingAssets beside PREFIX/bin/rallux); empty when
// there is none.
fs::path InstalledStreamingAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path folder = exe.parent_path().parent_path() / "share" / "rallux" / "StreamingAssets";
    return fs::is_directory(folder, ec) ? folder : fs::path();
}

// --- One-shot commands -----------------------------------------------------------------

RunExitCode CheckContentCommand(const RunnerOptions&, std::ostream& out, RunnerLogHandler&) {
    Engine::ContentReport report = Engine::ContentCheck::Run();
    for (Engine::ContentIssue& issue : Tamsel::Racing::EndlessTrackContentCheck::Run())
        report.issues.push_back(std::move(issue));
    const Tamsel::Racing::ContentNameReport names = Tamsel::Racing::ContentNameCheck::Run();
    out << "rallux: " << report.documents << " content documents checked, " << report.issues.size() << " problems\n"
        << report.ToString() << names.ToString();
    return report.ok() && names.ok() ? RunExitCode::Ok : RunExitCode::BadInput;
}

RunExitCode ListScenesCommand(const RunnerOptions&, std::ostream& out, RunnerLogHandler&) {
    out << SceneCatalog::Read().Describe();
    return RunExitCode::Ok;
}

RunExitCode ListTracksCommand(const RunnerOptions&, std::ostream& out, RunnerLogHandler&) {
    out << TrackCatalog::Read().Describe();
    return RunExitCode::Ok;
}

RunExitCode RefreshChallengeCatalogsCommand(const RunnerOptions&, std::ostream& out, RunnerLogHandler&) {
    const bool ok = ChallengeCatalogRefresher::Run(out);
    return ok ? RunExitCode::Ok : RunExitCode::BadInput;
}

// The roster write-back of the level-design tools: the built-in roster read
// and written again into the resources' roster folder, oldest track first.
RunExitCode WriteWorldwideRosterCommand(const RunnerOptions&, std::ostream& out, RunnerLogHandler& errors) {
    Tamsel::Racing::TrackSharingManager roster;
    roster.LoadFakeWorldwideMapRoster();
    if (roster.WorldwideMapRoster().empty()) {
        errors.WriteMessage("rallux: the world-track roster is missing or holds no track; nothing was written\n");
        return RunExitCode::BadInput;
    }
    if (!roster.WriteRosterBack()) {
        errors.WriteMessage("rallux: the world-track roster could not be written (see the log)\n");
        return RunExitCode::BadInput;
    }
    out << "rallux: wrote " << roster.WorldwideMapRoster().size() << " world tracks to "
        << (Tamsel::Racing::Utilities::FileSaveLoadHandler::InternalWorldwideMapSaveFilePathEditorOnly() /
            "WorldwideMapRosterSaveFile.json")
               .string()
        << "\n";
    return RunExitCode::Ok;
}

RunExitCode BuildPackCommand(const RunnerOptions& options, std::ostream& out, RunnerLogHandler& errors) {
    const auto path = RunnerOutputPath(options.packOut);
    if (!path) {
        errors.WriteMessage("rallux: --out " + options.packOut + ": " + std::string(kNotInsideDataFolder) + "\n");
        return RunExitCode::BadCommandLine;
    }
    std::string error;
    if (!Engine::AssetPackBuilder::BuildToFile(options.buildPack, *path, &error)) {
        errors.WriteMessage("rallux: could not build the pack " + path->string() + ": " + error + "\n");
        return RunExitCode::BadInput;
    }
    out << "rallux: built the pack " << path->string() << " from " << options.buildPack << "\n";
    return RunExitCode::Ok;
}

// The navigation data of a scene or template (a scene's name, a resource path
// or a file), baked with its own bake settings and written as a data asset.
RunExitCode BakeNavMeshCommand(const RunnerOptions& options, std::ostream& out, RunnerLogHandler& errors) {
    const auto path = RunnerOutputPath(options.packOut);
    if (!path) {
        errors.WriteMessage("rallux: --out " + options.packOut + ": " + std::string(kNotInsideDataFolder) + "\n");
        return RunExitCode::BadCommandLine;
    }
    std::string error;
    const auto data = Engine::NavMeshBaker::BakeDocument(options.bakeNavMesh, &error);
    if (!data) {
        errors.WriteMessage("rallux: could not bake " + options.bakeNavMesh + ": " + error + "\n");
        return RunExitCode::BadInput;
    }
    if (!Engine::FileUtil::WriteAllAtomic(*path, Engine::Content::WriteAsset(*data).dump(2) + "\n", &error)) {
        errors.WriteMessage("rallux: could not write " + path->string() + ": " + error + "\n");
        return RunExitCode::BadInput;
    }
    out << "rallux: baked " << data->m_Polygons.size() << " polygons from " << options.bakeNavMesh << " into "
        << path->string() << "\n";
    return RunExitCode::Ok;
}

// Every built-in puzzle map opened in the solver's scene and solved against
// the real clock; the file maps each map's name to its "SOLVED_PUZZLE" text
// (the content writer of the puzzle maps embeds it). A map whose solve is
// incomplete still gets its text and makes the command fail.
RunExitCode SolvePuzzlesCommand(const RunnerOptions& options, std::ostream& out, RunnerLogHandler& errors) {
    const auto path = RunnerOutputPath(options.solvePuzzles);
    if (!path) {
        errors.WriteMessage("rallux: --solve-puzzles " + options.solvePuzzles + ": " +
                            std::string(kNotInsideDataFolder) + "\n");
        return RunExitCode::BadCommandLine;
    }
    if (auto refusal = RunnerOutputRefusal("--solve-puzzles", *path)) {
        errors.WriteMessage(*refusal + "\n");
        return RunExitCode::BadCommandLine;
    }
    Tamsel::Racing::SimulationTimeDisplay::UseSteadyClock();
    nlohmann::ordered_json solved = nlohmann::ordered_json::object();
    bool complete = true;
    {
        Tamsel::Racing::PuzzleSolverScene scene([] { Engine::Application::Tick(1.0f / 60.0f); });
        for (const std::string& name : Tamsel::Racing::PuzzleSolverScene::BuiltInPuzzleNames()) {
            if (!scene.Open(Tamsel::Racing::PuzzleSolverScene::LoadBuiltInPuzzle(name))) {
                errors.WriteMessage("rallux: the puzzle " + name + " does not open\n");
                complete = false;
                continue;
            }
            const Tamsel::Racing::SolvedPuzzle puzzle = scene.Solve();
            solved[name] = puzzle.ToJson();
            const bool whole = scene.Solver().LastSolveComplete();
            complete = complete && whole;
            out << "rallux: " << name << ": " << puzzle.SolvedSegments().size() << " gaps, "
                << puzzle.PuzzleSolutions().size() << " complete solutions" << (whole ? "" : " (incomplete)") << "\n";
        }
    }
    Tamsel::Racing::SimulationTimeDisplay::SetClock(nullptr);
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(*path, solved.dump(2) + "\n", &error)) {
        errors.WriteMessage("rallux: could not write " + path->string() + ": " + error + "\n");
        return RunExitCode::BadInput;
    }
    out << "rallux: wrote the solved puzzles to " << path->string() << "\n";
    return complete ? RunExitCode::Ok : RunExitCode::BadInput;
}

// A command runs, once the engine is up and the types are registered,
// instead of the frames; its result is the exit code. A new one-shot tool
// adds its line here.
struct RunnerCommand {
    bool (*wanted)(const RunnerOptions&);
    RunExitCode (*run)(const RunnerOptions&, std::ostream& out, RunnerLogHandler& errors);
};

constexpr RunnerCommand kRunnerCommands[] = {
    {[](const RunnerOptions& o) { return o.checkContent; }, &CheckContentCommand},
    {[](const RunnerOptions& o) { return o.listScenes; }, &ListScenesCommand},
    {[](const RunnerOptions& o) { return o.listTracks; }, &ListTracksCommand},
    {[](const RunnerOptions& o) { return o.refreshChallengeCatalogs; }, &RefreshChallengeCatalogsCommand},
    {[](const RunnerOptions& o) { return o.writeWorldwideRoster; }, &WriteWorldwideRosterCommand},
    {[](const RunnerOptions& o) { return !o.buildPack.empty(); }, &BuildPackCommand},
    {[](const RunnerOptions& o) { return !o.solvePuzzles.empty(); }, &SolvePuzzlesCommand},
    {[](const RunnerOptions& o) { return !o.bakeNavMesh.empty(); }, &BakeNavMeshCommand},
};

// --- Files written at a frame ----------------------------------------------------------

// Every loaded scene as the content model writes it, in load order, the
// scene of objects kept across loads last (when it holds any). A dump shows
// what no document holds (the kept singletons' unregistered components, a
// reference into another scene) in place, and warns of nothing.
nlohmann::json DumpLoadedScenes(long frame) {
    nlohmann::json scenes = nlohmann::json::array();
    auto add = [&](Engine::Scene scene) {
        scenes.push_back({{"name", scene.name()}, {"document", Engine::SceneDump::Write(scene)}});
    };
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) add(Engine::SceneManager::GetSceneAt(i));
    if (Engine::SceneManager::PersistentScene().rootCount() > 0) add(Engine::SceneManager::PersistentScene());
    return {{"frame", frame}, {"activeScene", Engine::SceneManager::GetActiveScene().name()}, {"scenes", scenes}};
}

// The controls the frame's GUI pass drew, in drawing order: each one's
// kind, its rectangle in screen pixels from the top left, its text and its
// value as text, so a scripted input can tap a debug button where it lies.
nlohmann::json DumpGUIControls(long frame) {
    nlohmann::json controls = nlohmann::json::array();
    for (const Engine::GUIControlRecord& control : Engine::GUIRecording::Controls())
        controls.push_back({{"kind", std::string(Engine::EnumName(control.kind))},
                            {"rect",
                             {{"x", control.rect.x},
                              {"y", control.rect.y},
                              {"width", control.rect.width},
                              {"height", control.rect.height}}},
                            {"text", control.text},
                            {"value", control.value}});
    return {{"frame", frame},
            {"screen", {{"width", Engine::Screen::width()}, {"height", Engine::Screen::height()}}},
            {"controls", controls}};
}

// A step that writes files at the ends of frames: `write` makes one file.
// Before the frames, every name is checked and every frame must come within
// the run; a file that could not be written, or whose frame never came, is
// the run's problem.
RunnerStep FrameOutputStep(std::string option, std::vector<FrameFile> outputs, long frames, bool requestRender,
                           std::function<bool(const fs::path&, long frame, std::string& error)> write) {
    struct Output {
        FrameFile asked;
        fs::path path;
        bool written = false;
    };
    auto state = std::make_shared<std::vector<Output>>();
    RunnerStep step;
    step.beforeFrames = [=] {
        for (const FrameFile& output : outputs) {
            const auto path = RunnerOutputPath(output.file);
            if (!path) {
                Engine::Debug::LogError("rallux: " + option + " " + output.file + ": " +
                                        std::string(kNotInsideDataFolder));
                return RunExitCode::BadCommandLine;
            }
            if (const auto refusal = RunnerOutputRefusal(option, *path)) {
                Engine::Debug::LogError(*refusal);
                return RunExitCode::BadInput;
            }
            if (frames != 0 && output.frame > frames) {
                Engine::Debug::LogError("rallux: " + option + " " + std::to_string(output.frame) + ":" + output.file +
                                        " comes after the last frame (" + std::to_string(frames) + ").");
                return RunExitCode::BadCommandLine;
            }
            state->push_back({output, *path});
        }
        return RunExitCode::Ok;
    };
    if (requestRender)
        step.beforeFrame = [=](long frame) {
            for (const Output& output : *state)
                if (output.asked.frame == frame) Engine::RenderPipeline::RequestFrame();
        };
    step.afterFrame = [=](long frame) {
        RunExitCode result = RunExitCode::Ok;
        for (Output& output : *state) {
            if (output.asked.frame != frame) continue;
            std::string error;
            // A relative name stays inside the data folder when written, also
            // past a link planted in it since the run began.
            if (!fs::path(output.asked.file).is_absolute() &&
                !Engine::FileUtil::IsReallyInside(output.path, Engine::Application::persistentDataPath()))
                error = "it leads outside the data folder";
            else
                output.written = write(output.path, frame, error);
            if (!output.written) {
                Engine::Debug::LogError("rallux: " + option + ": could not write " + output.path.string() + ": " +
                                        error);
                result = RunExitCode::BadInput;
            }
        }
        return result;
    };
    step.afterRun = [=] {
        RunExitCode result = RunExitCode::Ok;
        for (const Output& output : *state)
            if (output.asked.frame > Engine::Time::frameCount()) {
                Engine::Debug::LogError("rallux: " + option + " " + output.asked.file +
                                        ": the run ended before frame " + std::to_string(output.asked.frame) + ".");
                result = RunExitCode::BadInput;
            }
        return result;
    };
    return step;
}

// Records the master mix from the first frame and writes it as a WAV once the
// run and its quit hooks are over.
// Makes the run the device of a profile before anything boots.
RunnerStep DeviceProfileStep(const std::string& name) {
    RunnerStep step;
    step.beforeFrames = [name] {
        const std::vector<std::string> known = Engine::DeviceProfile::Names();
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string list;
            for (const std::string& device : known) list += (list.empty() ? "" : ", ") + device;
            Engine::Debug::LogError("rallux: there is no device profile '" + name + "'. Known devices: " + list);
            return RunExitCode::UnknownScene;
        }
        const auto profile = Engine::DeviceProfile::Load(name);
        if (!profile) return RunExitCode::BadInput;
        profile->Apply();
        return RunExitCode::Ok;
    };
    return step;
}

RunnerStep AudioCaptureStep(const std::string& file) {
    RunnerStep step;
    step.beforeFrames = [file] {
        const auto path = RunnerOutputPath(file);
        if (!path) {
            Engine::Debug::LogError("rallux: --audio-capture " + file + ": " + std::string(kNotInsideDataFolder));
            return RunExitCode::BadCommandLine;
        }
        if (const auto refusal = RunnerOutputRefusal("--audio-capture", *path)) {
            Engine::Debug::LogError(*refusal);
            return RunExitCode::BadInput;
        }
        Engine::AudioCapture::Start(*path);
        return RunExitCode::Ok;
    };
    step.afterRun = [] { return Engine::AudioCapture::Stop() ? RunExitCode::Ok : RunExitCode::BadInput; };
    return step;
}

// Loads `scene` beside the initialization scene, and makes it the active one
// on arrival, from the first frame on which the language is loaded (or
// start-up has ended without it).
RunnerStep SceneOnceTheLanguageIsLoadedStep(std::string scene, const long* startUpFrame) {
    struct State {
        bool queued = false;
    };
    auto state = std::make_shared<State>();
    using LoadedHandler = Tamsel::Delegate<void(Engine::Scene, Engine::LoadSceneMode)>;
    RunnerStep step;
    step.beforeFrame = [=](long) {
        if (state->queued) return;
        const bool languageLoaded =
            Tamsel::Core::CoreServices::Get<Tamsel::Localization::ILocalizationService>() != nullptr;
        if (!languageLoaded && *startUpFrame == 0) return;
        state->queued = true;
        Engine::SceneManager::sceneLoaded.Add(
            LoadedHandler(state.get(), [=](Engine::Scene loaded, Engine::LoadSceneMode) {
                if (loaded.name() != scene) return;
                Engine::SceneManager::SetActiveScene(loaded);
                Engine::SceneManager::sceneLoaded.Remove(
                    LoadedHandler(state.get(), [](Engine::Scene, Engine::LoadSceneMode) {}));
            }));
        Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive);
    };
    return step;
}

// The stage id of a track: its "GridID", else none.
std::string TrackStageId(const std::string& track) {
    const nlohmann::json map = nlohmann::json::parse(track, nullptr, false);
    if (!map.is_object() || !map.contains("GridID") || !map["GridID"].is_string()) return {};
    return map["GridID"].get<std::string>();
}

// The stage id under which the race finds a shipped track by itself, as it
// finds the track chosen in car selection: a world track's id (its
// "GridID", from the roster), a race challenge's or a puzzle's name; none
// for other tracks.
std::string ShippedStageId(const TrackCatalog::Track* track, const std::string& text) {
    if (track == nullptr) return {};
    if (track->kind == "world track") return TrackStageId(text);
    if (track->kind == "race challenge" || track->kind == "puzzle") return track->name;
    return {};
}

// Opens the race on the track ("GO_TO_RACE_SCENE" with the track as its
// custom map), the racers seated.
bool OpenRace(Tamsel::Flow::FlowManager& flow, std::string track, int players) {
    // The track is raced under its own id: its results are saved under it.
    if (std::string id = TrackStageId(track); !id.empty())
        Tamsel::Racing::GameStatus::Instance()->SetSelectedStageId(std::move(id));
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(GameSceneView::ParameterKeys::CUSTOM_MAP), std::any(std::move(track)));
    // Racers open the race behind the versus screen, as car selection opens it.
    if (players > 0)
        if (auto* versus = Tamsel::Racing::CarSelectionRaceStart::MakeVersusScreen(flow))
            parameters.emplace(std::string(Tamsel::Racing::RXLoadingScreen::CUSTOM_LOADING_SCREEN),
                               std::any(static_cast<Tamsel::Flow::LoadingScreens::LoadingScreen*>(versus)));
    return flow.TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_RACE_SCENE, parameters);
}

// Races a track: before the frames the track is read (a file, or a built-in
// track by name); once start-up has opened its first view and the flow is
// idle, with the onboarding completed, the race opens on it from whatever
// view is open. Through car selection, the shipped track becomes the
// selected stage, as when the player chose it, and car selection opens
// ("GO_TO_CAR_SELECTION"), whose race button opens the race on it.
RunnerStep RaceTrackStep(const std::string& value, int players, bool viaCarSelection,
                         std::shared_ptr<RunnerLogHandler> log) {
    struct State {
        std::string track;
        std::string stageId;  // through car selection
        bool triggered = false;
    };
    auto state = std::make_shared<State>();
    RunnerStep step;
    step.beforeFrames = [=] {
        const TrackCatalog catalog = TrackCatalog::Read();
        std::string why;
        bool unknown = false;
        std::optional<std::string> track = catalog.LoadTrack(value, why, unknown);
        if (!track) {
            log->WriteMessage("rallux: --stage: " + why + (unknown ? ". Known " + catalog.Describe() : "\n"));
            return unknown ? RunExitCode::UnknownScene : RunExitCode::BadInput;
        }
        state->track = std::move(*track);
        if (!viaCarSelection) return RunExitCode::Ok;
        state->stageId = ShippedStageId(catalog.Find(value), state->track);
        if (!state->stageId.empty()) return RunExitCode::Ok;
        log->WriteMessage("rallux: --stage: " + value +
                          " is no world track, race challenge or puzzle, which the race finds by its id after car "
                          "selection\n");
        return RunExitCode::BadInput;
    };
    step.afterFrame = [=](long) {
        using Tamsel::Flow::FlowManager;
        if (state->triggered || FlowManager::IsInstanceNull()) return RunExitCode::Ok;
        FlowManager& flow = *FlowManager::Instance();
        if (flow.CurrentView() == nullptr || flow.IsBusy()) return RunExitCode::Ok;
        state->triggered = true;
        if (std::string why; !viaCarSelection && !Tamsel::Racing::CarSelectionRaceStart::SeatRacers(players, why)) {
            log->WriteMessage("rallux: --players: " + why + "\n");
            return RunExitCode::BadInput;
        }
        // The racers are through the onboarding: no lesson or steering popup waits for a touch.
        // The endless runner keeps its own lesson for its first run, as for a player who
        // played the onboarding through: the skip would mark that done too.
        if (auto* ftux = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::FTUXController>();
            ftux != nullptr && !ftux->IsFtuxCompleted()) {
            using Tamsel::Racing::FTUXController;
            auto* saves = Tamsel::Saving::SaveManager::Instance();
            const bool endlessDone =
                saves != nullptr && saves->Load(FTUXController::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, false);
            ftux->SkipFtux();
            if (saves != nullptr) saves->Save(FTUXController::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, endlessDone);
        }
        const char* what = viaCarSelection ? "car selection" : "the race";
        Engine::Debug::Log(std::string("rallux: --stage: opening ") + what + " on " + value);
        if (viaCarSelection) Tamsel::Racing::GameStatus::Instance()->SetSelectedStageId(state->stageId);
        const bool opened = viaCarSelection
                                ? flow.TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_CAR_SELECTION)
                                : OpenRace(flow, std::move(state->track), players);
        if (opened) return RunExitCode::Ok;
        log->WriteMessage(std::string("rallux: --stage: the flow refused to open ") + what + " from the view " +
                          flow.CurrentView()->Key() + "\n");
        return RunExitCode::BadInput;
    };
    return step;
}

// Unlocks the cars (and saves them unlocked) as soon as start-up has made
// the car catalogue, before any screen lists them: the run plays as a
// player who has won them.
RunnerStep UnlockCarsStep(std::vector<std::string> names, std::shared_ptr<RunnerLogHandler> log) {
    auto done = std::make_shared<bool>(false);
    RunnerStep step;
    step.beforeFrames = [=] {
        for (const std::string& name : names)
            if (!Engine::EnumFromName<Tamsel::Racing::GameEnums::eVehicleID>(name)) {
                log->WriteMessage("rallux: --unlock: " + name + " names no car\n");
                return RunExitCode::BadInput;
            }
        return RunExitCode::Ok;
    };
    step.afterFrame = [=](long) {
        const auto* catalog = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::IVehicleCatalog>();
        if (*done || catalog == nullptr || catalog->AllCarDatas().empty()) return RunExitCode::Ok;
        *done = true;
        for (const std::string& name : names)
            if (const auto car =
                    catalog->GetVehicleDefinition(*Engine::EnumFromName<Tamsel::Racing::GameEnums::eVehicleID>(name))) {
                car->SetUnlocked(true);
                car->SetShownInGarage(true);
            } else {
                log->WriteMessage("rallux: --unlock: the catalogue holds no " + name + "\n");
                return RunExitCode::BadInput;
            }
        Tamsel::Saving::SaveManager::Instance()->Save();
        return RunExitCode::Ok;
    };
    return step;
}

// Ends the run at the first scripted finger whose named target could not be
// resolved (the script logged the frame and the target): what follows it
// would play against a screen the script did not expect.
RunnerStep NamedTargetStep(std::shared_ptr<Engine::ScriptedInputSource> input) {
    RunnerStep step;
    step.afterFrame = [input](long) {
        if (!input->failure()) return RunExitCode::Ok;
        if (!Engine::Application::quitRequested()) Engine::Application::Quit();
        return RunExitCode::BadInput;
    };
    return step;
}

}  // namespace

// --- The runner ------------------------------------------------------------------------

int HeadlessRunner::Main(const std::vector<std::string>& args, const RunnerStreams& streams) {
    CLI::App cli{"rallux: the headless toy-car track-building and racing game", "rallux"};
    RunnerOptions options;
    options.Describe(cli);
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads a list from its end
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        *streams.out << cli.help();
        return static_cast<int>(RunExitCode::Ok);
    } catch (const CLI::ParseError& e) {
        *streams.log << "rallux: " << e.what() << "\nRun with --help for the options.\n";
        return static_cast<int>(RunExitCode::BadCommandLine);
    }
    if (!options.crawl.empty()) return static_cast<int>(Crawler::Run(options, streams));
    HeadlessRunner runner(std::move(options), streams);
    const RunExitCode code = runner.Run();
    return code == RunExitCode::Interrupted ? SignalExitCode(runner.m_StopSignal) : static_cast<int>(code);
}

HeadlessRunner::HeadlessRunner(RunnerOptions options, RunnerStreams streams)
    : m_Options(std::move(options)),
      m_Streams(streams),
      m_Log(std::make_shared<RunnerLogHandler>(*streams.log, streams.terminal)),
      m_EndlessRun(std::make_shared<EndlessRunRecord>()) {}

HeadlessRunner::~HeadlessRunner() = default;

namespace {

/// The game's clock for a run with --clock: its start plus the game time so far; the system's
/// clock again when the run ends.
struct RunnerClockGuard {
    explicit RunnerClockGuard(const std::optional<Tamsel::Platform::DateTime>& start) {
        if (!start) return;
        Tamsel::Platform::SetUtcClock([start = *start] {
            return start.Add(Tamsel::Platform::TimeSpan::FromSeconds(Engine::Time::unscaledTimeAsDouble()));
        });
    }
    ~RunnerClockGuard() { Tamsel::Platform::SetUtcClock(nullptr); }
    RunnerClockGuard(const RunnerClockGuard&) = delete;
    RunnerClockGuard& operator=(const RunnerClockGuard&) = delete;
};

}  // namespace

RunExitCode HeadlessRunner::Run() {
    RunnerSignalGuard signals;
    RunnerLogGuard log(m_Log, m_Options.LogFilter());
    const RunnerClockGuard clock(m_Options.clock);
    // The built-in resources do not change during a run: each folder is
    // listed once, however many documents are found in it.
    const Engine::ResourceListing listing;
    Prepare();
    RunExitCode result = RunExitCode::Ok;
    if (!fs::is_directory(Engine::Resources::Root())) {
        m_Log->WriteMessage("rallux: there is no resources folder at " + Engine::Resources::Root().string() +
                            ". --resources DIR or RALLUX_RESOURCES_DIR names it; without them rallux looks in "
                            "PREFIX/share/rallux/resources beside PREFIX/bin/rallux (an installed rallux), then for "
                            "a resources folder beside or above the program (a build inside the source tree)\n");
        result = RunExitCode::StartUpFailed;
    } else {
        bool commandRan = false;
        for (const RunnerCommand& command : kRunnerCommands)
            if (!commandRan && command.wanted(m_Options)) {
                result = command.run(m_Options, *m_Streams.out, *m_Log);
                commandRan = true;
            }
        if (!commandRan) result = BootAndRunFrames();
    }
    m_Streams.out->flush();
    // Tear the scenes down while the engine's registries still exist, and
    // before those registries are reset: what an object marks as it goes
    // (the audio manager's "destroyed, make no new one") is then cleared
    // with them, so the next run in this process starts as the first did.
    Engine::SceneManager::Reset();
    Engine::Application::Reset();
    return result;
}

void HeadlessRunner::Prepare() {
    if (m_Options.development) Engine::Application::setIsDevelopmentBuild(true);
    Engine::Application::Options options;
    if (!m_Options.dataDir.empty()) options.dataDir = m_Options.dataDir;
    if (!m_Options.resourcesDir.empty()) options.resourcesDir = m_Options.resourcesDir;
    options.seed = m_Options.seed;
    Engine::Application::Initialize(options);
    Tamsel::Racing::LevelEditor::LevelEditorFiles::SetFolder(
        m_Options.levelEditorFolder.empty() ? fs::path()
                                            : RunnerOutputPath(m_Options.levelEditorFolder).value_or(fs::path()));
    if (!m_Options.streamingAssets.empty())
        Engine::Application::setStreamingAssetsPath(m_Options.streamingAssets);
    else if (fs::is_directory(RALLUX_STREAMING_ASSETS_DIR))
        Engine::Application::setStreamingAssetsPath(RALLUX_STREAMING_ASSETS_DIR);  // the packs the build made
    else if (const fs::path installed = InstalledStreamingAssets(); !installed.empty())
        Engine::Application::setStreamingAssetsPath(installed);  // the packs an installed rallux ships
    Engine::InternetReachability::SetOffline(m_Options.offline);
    Engine::Screen::SetResolution(m_Options.screen.width, m_Options.screen.height);
    // A screen taller than wide is a phone held upright (a device profile may say otherwise).
    Engine::Screen::setOrientation(m_Options.screen.height > m_Options.screen.width
                                       ? Engine::ScreenOrientation::Portrait
                                       : Engine::ScreenOrientation::LandscapeLeft);
    Engine::Screen::setDpi(m_Options.dpi);
    Engine::Application::setURLOpener(m_Options.urlOpener);
    // Before any document is read: a run and the content check know the same types
    // and the same layer names.
    RegisterAppTypes();
    // Runs with --dev: each mode's scene gets its debug button grid as it loads
    // (a Debug build is a development build by itself, but its runs without the
    // flag play as a player sees the game, as a Release build's do).
    if (m_Options.development)
        DebugButtonGridPlacer::Install();
    else
        DebugButtonGridPlacer::Uninstall();
    // Without a resources folder Run says so, and that alone: there is no set-up to check.
    if (!fs::is_directory(Engine::Resources::Root())) return;
    if (Engine::Resources::Exists(kPhysicsSettingsResource))
        Engine::Physics::LoadSettingsResource(kPhysicsSettingsResource);
    // A sandbox layer the set-up lacks is reported now, before its casts miss.
    KOVA::LayerConstants::Verify();
}

void HeadlessRunner::AddOptionSteps() {
    if (!m_Options.device.empty()) AddStep(DeviceProfileStep(m_Options.device));
    if (!m_Options.captures.empty())
        AddStep(FrameOutputStep("--capture", m_Options.captures, m_Options.frames, true,
                                [](const fs::path& path, long, std::string& error) {
                                    return Engine::ScreenCapture::WriteScreenshot(path, 1, &error);
                                }));
    if (!m_Options.sceneDumps.empty())
        AddStep(FrameOutputStep("--dump-scene", m_Options.sceneDumps, m_Options.frames, false,
                                [](const fs::path& path, long frame, std::string& error) {
                                    return Engine::FileUtil::WriteAllAtomic(
                                        path, DumpLoadedScenes(frame).dump(2) + "\n", &error);
                                }));
    if (!m_Options.guiDumps.empty())
        AddStep(FrameOutputStep("--dump-gui", m_Options.guiDumps, m_Options.frames, false,
                                [](const fs::path& path, long frame, std::string& error) {
                                    return Engine::FileUtil::WriteAllAtomic(path, DumpGUIControls(frame).dump(2) + "\n",
                                                                            &error);
                                }));
    if (!m_Options.mute.empty()) AddStep(MuteStep(m_Options.mute));
    if (!m_Options.audioCapture.empty()) {
        AddStep(AudioCaptureStep(m_Options.audioCapture));
        AddStep(AudioListeningStep(*m_Streams.out));
    }
    if (!m_Options.unlockCars.empty()) AddStep(UnlockCarsStep(m_Options.unlockCars, m_Log));
    if (!m_Options.stage.empty())
        AddStep(RaceTrackStep(m_Options.stage, m_Options.players, m_Options.viaCarSelection, m_Log));
    RunnerStep endless;
    endless.afterFrame = [record = m_EndlessRun](long frame) {
        record->AfterFrame(frame);
        return RunExitCode::Ok;
    };
    AddStep(std::move(endless));
}

RunExitCode HeadlessRunner::BootAndRunFrames() {
    // A scene's own name needs no flow graph; a view's key is looked up in it.
    if (!m_Options.scene.empty() && Engine::SceneManager::SceneExists(m_Options.scene)) {
        m_Scene = m_Options.scene;
    } else {
        const SceneCatalog catalog = SceneCatalog::Read();
        const auto scene = catalog.Resolve(m_Options.scene);
        if (!scene) {
            m_Log->WriteMessage("rallux: '" + m_Options.scene + "' is neither a scene nor a flow view. Known " +
                                catalog.Describe());
            return RunExitCode::UnknownScene;
        }
        m_Scene = *scene;
    }

    // The scenes the run starts with must read cleanly; each is read once,
    // and the document checked is the one their load builds.
    const std::string initialization(Tamsel::Initialization::InitializationSceneLoader::SceneName);
    std::vector<std::pair<std::string, nlohmann::json>> checkedScenes;
    for (const std::string& name : {initialization, m_Scene}) {
        if (!checkedScenes.empty() && name == checkedScenes.front().first) continue;
        const std::string path = std::string(Engine::Content::kScenesFolder) + "/" + name;
        if (!Engine::Resources::Exists(path)) continue;
        std::optional<nlohmann::json> document;
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path, &document);
        if (!report.ok()) {
            m_Log->WriteMessage("rallux: the scene " + name + " has " + std::to_string(report.issues.size()) +
                                " problems\n" + report.ToString());
            return RunExitCode::BadInput;
        }
        if (document) checkedScenes.emplace_back(name, std::move(*document));
    }

    if (!m_Options.inputFile.empty()) {
        auto input = Engine::ScriptedInputSource::FromFile(m_Options.inputFile);
        if (!input) {
            m_Log->WriteMessage("rallux: the input file " + m_Options.inputFile + " is unusable (see the log)\n");
            return RunExitCode::BadInput;
        }
        input->setTargetResolver(&ScreenControls::Resolve);
        input->setPlaybackScreen(
            Engine::Vector2(static_cast<float>(m_Options.screen.width), static_cast<float>(m_Options.screen.height)));
        AddStep(NamedTargetStep(input));
        Engine::Input::SetSource(std::move(input));
    }

    if (const RunExitCode code = CheckDataFolder(); code != RunExitCode::Ok) return code;
    AddOptionSteps();
    for (const RunnerStep& step : m_Steps)
        if (step.beforeFrames)
            if (const RunExitCode code = step.beforeFrames(); code != RunExitCode::Ok) return code;

    // What start-up needs: the load-time hooks and the initialization scene
    // (the document "Scenes/Initialization") as build scene 0.
    Tamsel::Initialization::CoreLoadHooks::Register();
    Tamsel::Catalogs::SyncCatalogs::RegisterLoadHook();
    Tamsel::Platform::AndroidMultiWindowMode::RegisterLoadHook();
    Tamsel::UI::TUIInitializer::RegisterLoadHook();
    Tamsel::Ntp::ValidatedTime::RegisterLoadHook();
    Tamsel::Device::AndroidVideoLibrary::RegisterLoadHook();
    // A run on a pinned clock keeps to it: the network time is not asked.
    if (m_Options.clock) Tamsel::Ntp::NtpSettings::SetCurrent(Tamsel::Ntp::NtpSettings::Make(""));
    Engine::SceneManager::SetBuildScenes({initialization});
    for (auto& [name, document] : checkedScenes) Engine::Content::KeepSceneDocument(name, std::move(document));
    using Tamsel::Initialization::AppInitializer;
    const Tamsel::Delegate<void()> onStarted(this, [this] {
        m_StartUpFrame = Engine::Time::frameCount();
        PrintStartUp();
    });
    AppInitializer::Initialized().Add(onStarted);
    if (m_Scene == initialization) {
        Engine::RuntimeInitialize::Boot(m_Scene);
    } else {
        // A run in another scene boots in the initialization scene and loads
        // the asked one once the language is loaded, so every text that scene
        // builds on waking is in the player's language. Start-up goes on
        // meanwhile, and its flow launch finds the asked scene active, as when
        // the app is started in that scene.
        AddStep(SceneOnceTheLanguageIsLoadedStep(m_Scene, &m_StartUpFrame));
        Engine::RuntimeInitialize::Boot(initialization);
    }

    RunExitCode result = RunFrames();
    if (!Engine::Application::quitRequested()) Engine::Application::Quit();
    AppInitializer::Initialized().Remove(onStarted);
    for (const RunnerStep& step : m_Steps)
        if (step.afterRun) result = FirstProblem(result, step.afterRun());

    PrintSummary();
    if (m_StopSignal != 0) return RunExitCode::Interrupted;
    if (m_StartUpFrame == 0) return RunExitCode::StartUpFailed;
    return result;
}

// A run saves into the data folder from its first frames on: one that cannot
// be written ends the run before it starts, with one message.
RunExitCode HeadlessRunner::CheckDataFolder() const {
    const fs::path folder = Engine::Application::persistentDataPath();
    const fs::path probe = folder / ".rallux-write-check";
    // A file made and removed at once: nothing is kept, so nothing is
    // flushed to the disk.
    std::string error;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
    } else if (const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
               fd < 0) {
        error = "cannot create " + probe.string() + ": " + std::strerror(errno);
    } else {
        ::close(fd);
        fs::remove(probe, ec);
        return RunExitCode::Ok;
    }
    m_Log->WriteMessage("rallux: the data folder " + folder.string() + " cannot be written (" + error +
                        "); --data-dir or RALLUX_DATA_DIR names another\n");
    return RunExitCode::BadInput;
}

RunExitCode HeadlessRunner::RunFrames() {
    using Clock = std::chrono::steady_clock;
    const auto frameDuration =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_Options.frameTime));
    const auto started = Clock::now();
    auto paceFrom = started;  // the wall-clock time of frame 0 on the paced schedule
    auto previous = started;
    RunExitCode result = RunExitCode::Ok;
    while ((m_Options.frames == 0 || m_FramesRun < m_Options.frames) && !Engine::Application::quitRequested()) {
        if (s_RunnerStopSignal != 0) {
            m_StopSignal = s_RunnerStopSignal;
            break;
        }
        const long frame = m_FramesRun + 1;
        m_Log->SetFrame(frame);
        for (const RunnerStep& step : m_Steps)
            if (step.beforeFrame) step.beforeFrame(frame);
        std::optional<float> realSeconds;
        if (m_Options.realtime && frame > 1) {
            const auto now = Clock::now();
            realSeconds = std::chrono::duration<float>(now - previous).count();
            previous = now;
        }
        Engine::Application::Tick(static_cast<float>(m_Options.frameTime), realSeconds);
        m_FramesRun = frame;
        for (const RunnerStep& step : m_Steps)
            if (step.afterFrame) result = FirstProblem(result, step.afterFrame(frame));
        if (m_Options.realtime) {
            // Sleep the rest of the frame; after a frame late by more than a
            // whole frame the schedule starts again, so the next frames do not rush.
            const auto now = Clock::now();
            const auto due = paceFrom + frame * frameDuration;
            if (now > due + frameDuration) paceFrom = now - frame * frameDuration;
            std::this_thread::sleep_until(paceFrom + frame * frameDuration);
        }
    }
    m_WallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (s_RunnerStopSignal != 0 && m_StopSignal == 0) m_StopSignal = s_RunnerStopSignal;
    return result;
}

// What start-up brought up, once it has completed.
void HeadlessRunner::PrintStartUp() const {
    using Tamsel::Initialization::AppInitializer;
    std::ostream& out = *m_Streams.out;
    out << "rallux: start-up complete in frame " << m_StartUpFrame << "\n";
    if (auto* app = Engine::FindObjectOfType<AppInitializer>()) {
        for (const auto& module : app->ModuleInitializers())
            if (module)
                out << "rallux:   module " << module->TypeName() << ": "
                    << (module->IsInitialized() ? "initialized" : "failed") << "\n";
        if (auto* game = app->CurrentGameInitializer())
            out << "rallux:   game initializer " << game->TypeName() << "\n";
    }
    out.flush();
}

// The last race's racers in the order of their times, with the times at full
// precision (a float read back from the text is the same float).
static void PrintLastRace(std::ostream& out) {
    using Tamsel::Racing::GameStatus;
    if (GameStatus::IsInstanceNull()) return;
    const auto& racers = GameStatus::Instance()->GetPlayerDatasInRaceTimeOrder();
    if (racers.empty()) return;
    // A track the player built and saved is named as the player saved it; others by their stage id.
    std::string track = GameStatus::Instance()->SelectedStageId();
    if (const auto& records = GameStatus::Instance()->StageDataManager())
        if (const Tamsel::Racing::Grids::StageData* saved = records->GetDataById(track);
            saved != nullptr && !saved->StageName.empty())
            track = saved->StageName;
    out << "rallux: the last race on '" << track << "', " << racers.size() << " racers\n";
    const auto precision = out.precision(std::numeric_limits<float>::max_digits10);
    int place = 0;
    for (const auto& racer : racers)
        out << "rallux:   place " << ++place << ": " << Engine::EnumName(racer->PlayerID()) << " "
            << Engine::EnumName(racer->VehicleDefinition()->VehicleID()) << " "
            << (racer->IsHuman() ? "human" : "computer") << " " << racer->RaceResult()->Duration() << " s\n";
    out.precision(precision);
    // The level the race moved the computer drivers to (a race against them saves it).
    using Tamsel::Rallux::GameScene::AI::AIDifficultyProgression;
    if (Tamsel::Saving::SaveManager* saves = Tamsel::Saving::SaveManager::Instance())
        if (const int level = saves->Load(AIDifficultyProgression::SAVE_KEY, -1); level >= 0)
            out << "rallux: the computer drivers' level is now " << level << "\n";
}

// The last stadium level won: its key, the score against the target and the
// frame of the win (scores are whole crates' worth, printed as they stand).
static void PrintLastStadiumVisit(std::ostream& out) {
    const ::RXN::MTStadiumVisitFigures& visit = ::RXN::MTStadiumVisitFigures::Last();
    if (visit.WinFrame == 0) return;
    out << "rallux: the last stadium level '" << visit.LevelName << "' won with " << visit.Score << " of "
        << visit.Target << " points in frame " << visit.WinFrame
        << (visit.Completed ? ", completed" : ", not completed") << "\n";
    // What the truck did there: its boosts and jumps, the statuses it took and the world objects it broke.
    out << "rallux: on it the truck boosted " << visit.Boosts << " times, jumped " << visit.Jumps
        << " times, took the statuses [" << visit.Statuses << "] and broke " << visit.BrokenWorldObjects
        << " world objects\n";
}

void HeadlessRunner::PrintSummary() const {
    std::ostream& out = *m_Streams.out;
    if (m_StopSignal != 0) out << "rallux: stopped by " << RunnerSignalName(m_StopSignal) << "; the quit hooks ran\n";
    if (m_StartUpFrame == 0 && m_StopSignal == 0)
        m_Log->WriteMessage("rallux: start-up did not complete in the " + std::to_string(m_FramesRun) +
                            " frames run; with the shipped resources it completes in frame " +
                            std::to_string(START_UP_FRAMES) + " (run " + std::to_string(START_UP_FRAMES) +
                            " frames or more)\n");
    // The scene shown is the open view's (views load beside the start-up
    // scene), else the active one.
    std::string shownScene = Engine::SceneManager::GetActiveScene().name();
    using Tamsel::Flow::FlowManager;
    if (!FlowManager::IsInstanceNull()) {
        const FlowManager& flow = *FlowManager::Instance();
        if (const Tamsel::Flow::View* view = flow.CurrentView()) {
            out << "rallux: view '" << view->Key() << "' is open (" << flow.Stack().Count() << " on the stack)\n";
            shownScene = view->gameObject()->scene().name();
        } else {
            out << "rallux: no view is open\n";
        }
    }
    out << "rallux: ran " << m_FramesRun << " frames (" << std::fixed << std::setprecision(2)
        << Engine::Time::timeAsDouble() << " s of game time, " << m_WallSeconds << " s of wall time) in scene '"
        << shownScene << "'\n";
    out.unsetf(std::ios::floatfield);
    PrintLastRace(out);
    PrintLastStadiumVisit(out);
    m_EndlessRun->Print(out);
    out << "rallux: data folder " << Engine::Application::persistentDataPath().string() << "\n";
    out.flush();
}

}  // namespace Tamsel::Racing
