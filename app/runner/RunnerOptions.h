// The command line of `rallux`: every option with its default and its check
// in one table (RunnerOptions::Describe), bound to the fields below, so the
// app, the tests and the tools that boot as the app does read the same
// options the same way.
//
// Adding an option takes a field here (with its default), one line in
// Describe (its default shows in --help by itself), and its effect where the
// run reads it: a step in HeadlessRunner::AddOptionSteps for work at fixed
// moments of a run (before the frames, around each frame, after the last
// one), or a line of the command table in HeadlessRunner.cpp for a one-shot
// tool that runs instead of the frames (as --check-content does).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "framework/core/platform/DateTime.h"

namespace CLI {
class App;
}

namespace Tamsel::Racing {

/// A frame and a file, as `--capture 30:shot.png` names them.
struct FrameFile {
    long frame = 0;    // the frame at whose end the file is written (the first frame is 1)
    std::string file;  // relative: inside the data folder; absolute: where it says
};

/// The screen size in pixels.
struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

struct RunnerOptions {
    /// The race's scene and its flow view, which --scene may name beside --stage.
    static constexpr const char* RACE_SCENE = "RXRaceScene";
    static constexpr const char* RACE_VIEW = "GAME_SCENE";
    /// The car selection's flow view: beside --stage, the race opens through it.
    static constexpr const char* CAR_SELECTION_VIEW = "CAR_SELECTION";

    long frames = 600;                     // frames to run; 0 runs until the game quits
    double frameTime = 1.0 / 60.0;         // seconds of game time one frame advances
    bool realtime = false;                 // pace frames to the frame time instead of running flat out
    std::string dataDir;                   // saved files; empty: the engine's default folder
    std::string resourcesDir;              // built-in resources; empty: the engine's default folder
    std::uint32_t seed = 1;                // seed of the random source
    std::string logLevel = "warning";      // log, warning or error: the least severe message shown
    bool development = false;              // sets the development-build flag that the game's loggers read
    std::string scene = "Initialization";  // a scene, or a flow view whose scene the run starts in
    std::string inputFile;                 // scripted input (JSON), one entry a frame
    std::string stage;                     // a track file or a built-in track's name to race once start-up is done
    int players = 1;                       // the race's human players (0: none, the track runs without cars)
    bool viaCarSelection = false;          // the --stage race opens through car selection (--scene CAR_SELECTION)
    std::vector<std::string>
        unlockCars;                   // cars (eVehicleID names) unlocked and saved once start-up has made the catalogue
    ScreenSize screen;                // the screen the cameras draw on
    float dpi = 160.0f;               // the screen's density
    std::string device;               // a device profile to run as (resources/DeviceProfiles); excludes the two above
    std::string urlOpener;            // the program that opens the addresses the app opens; empty: none
    std::vector<FrameFile> captures;  // screen captures (PNG) to write
    std::vector<FrameFile> sceneDumps;      // loaded scenes (JSON) to write
    std::vector<FrameFile> guiDumps;        // the frame's debug GUI controls (JSON) to write
    std::string audioCapture;               // the master mix (WAV) to write at the end of the run
    std::string mute;                       // the sounds switched off: "all", or music, sfx, vo joined by commas
    std::string streamingAssets;            // files shipped beside the app (asset packs); empty: the build's
    bool offline = false;                   // the internet reads unreachable and every web request fails at once
    std::string buildPack;                  // a folder of resources to build into an asset pack, then stop
    std::string packOut;                    // the file --build-pack (or --bake-navmesh) writes
    std::string bakeNavMesh;                // a scene or template whose navigation data to bake into --out, then stop
    bool checkContent = false;              // check every content document and stop
    bool listScenes = false;                // print the known scenes and views and stop
    bool listTracks = false;                // print the built-in tracks and stop
    bool refreshChallengeCatalogs = false;  // rebuild the challenge catalogs and progressions, then stop
    bool writeWorldwideRoster = false;      // write the world-track roster back into the resources, then stop
    std::string solvePuzzles;       // solve every built-in puzzle into this file (map -> solved puzzle), then stop
    std::string levelEditorFolder;  // where the level editors write their maps (empty: <data>/LevelEditor)
    std::string crawl;      // crawl every screen a finger reaches into this folder (map, contact sheet), then stop
    int crawlScreens = 40;  // the crawl's bound of screens, from each start
    int crawlTaps = 200;    // the crawl's bound of control taps, from each start
    bool crawlSkipPlayed = false;        // the crawl leaves out the recorded visits of its rules
    std::vector<std::string> crawlPlay;  // further recorded visits (input files) the crawl plays and crawls on from
    std::uint32_t crawlPlaySeed = 1;     // ... with this seed
    // The UTC time the game's clock starts at, advancing with the game time; none: the system clock.
    std::optional<Tamsel::Platform::DateTime> clock;

    /// Adds every option to the command line, bound to these fields.
    void Describe(CLI::App& cli);

    /// The log level as the engine's logger filters it.
    Engine::LogType LogFilter() const;
};

/// Reads "FRAME:FILE" (a frame of 1 or more, a file name that is not empty);
/// nothing, with the reason in `why`, for any other text.
std::optional<FrameFile> ParseFrameFile(std::string_view text, std::string& why);
/// Reads "WxH" (each from 1 to 16384).
std::optional<ScreenSize> ParseScreenSize(std::string_view text, std::string& why);
/// A UTC time yyyy-MM-ddTHH:mm:ss (a fraction of a second and a "Z" may follow).
std::optional<Tamsel::Platform::DateTime> ParseClock(std::string_view text, std::string& why);

}  // namespace Tamsel::Racing
