/*
 * Binds the command line to the fields of one RunnerOptions. Describe gives CLI11 references to
 * those fields and callbacks that write into them, so the object must stay alive and in place
 * until parsing is over. A value is refused either by a validator built here or by a Parse
 * function, which returns nothing and leaves its reason in `why`; the AddParsed helpers turn that
 * reason into a CLI::ValidationError. The rule that ties --stage to --scene waits for the final
 * callback, when both are known.
 */
#include "app/runner/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/runner/RunExitCode.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Scene, RunnerOptions::RACE_SCENE);
RALLUX_CONTENT_NAMES(FlowView, RunnerOptions::RACE_VIEW, RunnerOptions::CAR_SELECTION_VIEW);

namespace {

constexpr int kMaxScreenSide = 8192;
// Stricter than the side limit alone: 8192x8192 passes on its sides but has 67108864 pixels, over
// the 37748736 allowed here. The refusal text in ParseScreenSize spells this limit out as
// 8192x4608, so change both together.
constexpr long long kMaxScreenPixels = 8192LL * 4608LL;
constexpr double kMaxFrameTime = 10.0;
constexpr float kMaxDpi = 2000.0f;

// Reads a whole number that takes up the entire text. from_chars skips no spaces and takes no
// leading '+', so " 5", "+5" and "30s" are refused, as is a number too large for long long; "-5"
// is read, and the range is left to the caller.
std::optional<long long> ReadOptionWholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ReadOptionNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the finite test turns away. The end test
    // refuses trailing text such as "0.5s".
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string OptionQuoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A check of a whole number from `min` to `max` whose refusal says so in
// plain words (CLI11's own range checks print the type's whole range).
CLI::Validator WholeNumberOptionRange(long long min, long long max) {
    // CLI11 takes an empty string as accepted and anything else as the error to print. The limits
    // are captured by value because the validator runs during parsing, long after this function
    // has returned.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            const auto value = ReadOptionWholeNumber(text);
            if (value && *value >= min && *value <= max) return {};
            // The largest long long stands for "no upper limit", and the message then leaves the
            // number out.
            if (max == std::numeric_limits<long long>::max())
                return "must be a whole number of " + std::to_string(min) + " or more, not " + OptionQuoted(text);
            return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                   OptionQuoted(text);
        },
        "");
}

// A check of a number above 0 and at most `max`.
CLI::Validator PositiveOptionRange(double max, std::string unit) {
    return CLI::Validator(
        [max, unit](std::string& text) -> std::string {
            const auto value = ReadOptionNumber(text);
            if (value && *value > 0 && *value <= max) return {};
            // CLI11's own to_string prints a limit of 10 as "10", where std::to_string would print
            // "10.000000".
            return "must be a number above 0 and at most " + CLI::detail::to_string(max) + unit + ", not " +
                   OptionQuoted(text);
        },
        "");
}

// An option whose text `parse` reads; its refusal (the reason `parse` gives)
// is the option's error. A repeated option keeps every value in order.
template <typename T>
using OptionParser = std::optional<T> (*)(std::string_view, std::string&);

template <typename T>
CLI::Option* AddParsedOption(CLI::App& cli, const std::string& name, T& target, OptionParser<T> parse,
                             const std::string& help) {
    // The callback runs while CLI11 parses, so `target` is held by reference and must outlive this
    // call. It is assigned after a successful parse, which leaves the field's default in place
    // when the option is absent or refused.
    return cli.add_option_function<std::string>(
        name,
        [&target, parse, name](const std::string& text) {
            std::string why;
            const auto value = parse(text, why);
            if (!value) throw CLI::ValidationError(name, why);
            target = *value;
        },
        help);
}

template <typename T>
CLI::Option* AddParsedListOption(CLI::App& cli, const std::string& name, std::vector<T>& target, OptionParser<T> parse,
                                 const std::string& help) {
    return cli
        .add_option_function<std::vector<std::string>>(
            name,
            [&target, parse, name](const std::vector<std::string>& texts) {
                // Values are appended in command-line order, and the first bad one stops the parse
                // with its own reason.
                for (const std::string& text : texts) {
                    std::string why;
                    const auto value = parse(text, why);
                    if (!value) throw CLI::ValidationError(name, why);
                    target.push_back(*value);
                }
            },
            help)
        ->take_all()
        ->allow_extra_args(false);
}

}  // namespace

std::optional<Tamsel::Platform::DateTime> ParseClock(std::string_view text, std::string& why) {
    const auto time = Tamsel::Platform::DateTime::TryParse(text);
    if (!time) {
        why = "must be a UTC time yyyy-MM-ddTHH:mm:ss (for example 2026-06-01T10:00:00), not " + OptionQuoted(text);
        return std::nullopt;
    }
    // Keeps the ticks that were read and marks them as UTC, whatever kind TryParse gave the time.
    // The text is thus taken as UTC and not shifted by the machine's time zone.
    return Tamsel::Platform::DateTime(time->Ticks(), Tamsel::Platform::eDateTimeKind::Utc);
}

std::optional<FrameFile> ParseFrameFile(std::string_view text, std::string& why) {
    // The first colon splits the text, so the file name may hold more of them: "30:a:b.png" is
    // frame 30 and file "a:b.png".
    const std::size_t colon = text.find(':');
    const auto frame = colon == std::string_view::npos ? std::nullopt : ReadOptionWholeNumber(text.substr(0, colon));
    // Frames count from 1, so "0:shot.png" is refused. For "30:" the colon is at 2 and the size is
    // 3, so the last test finds the file name empty.
    if (!frame || *frame < 1 || colon + 1 >= text.size()) {
        why = "must be FRAME:FILE with a frame of 1 or more (for example 30:shot.png), not " + OptionQuoted(text);
        return std::nullopt;
    }
    return FrameFile{static_cast<long>(*frame), std::string(text.substr(colon + 1))};
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text, std::string& why) {
    // Either case of the letter splits the size, and a second one makes the height unreadable:
    // "1280x720x2" is refused.
    const std::size_t x = text.find_first_of("xX");
    const auto width = x == std::string_view::npos ? std::nullopt : ReadOptionWholeNumber(text.substr(0, x));
    const auto height = x == std::string_view::npos ? std::nullopt : ReadOptionWholeNumber(text.substr(x + 1));
    // The order matters: the side limits are tested before the product, so two huge numbers are
    // refused before they are multiplied and could overflow. After these tests both sides also fit
    // in an int.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxScreenSide || *height > kMaxScreenSide ||
        *width * *height > kMaxScreenPixels) {
        why = "must be WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide) +
              " and at most 8192x4608 in all (for example 1280x720), not " + OptionQuoted(text);
        return std::nullopt;
    }
    return ScreenSize{static_cast<int>(*width), static_cast<int>(*height)};
}

void RunnerOptions::Describe(CLI::App& cli) {
    // Applies to the options added after it, so it has to come first. Each field's current value
    // becomes the default shown in --help; where that would be empty, a default_str below shows
    // words instead and leaves the field as it is.
    cli.option_defaults()->always_capture_default();
    cli.footer(EXIT_CODES_HELP);
    constexpr long long kNoLimit = std::numeric_limits<long long>::max();
    // The run.
    cli.add_option("--frames", frames, "Frames to run (0: until the game quits)")
        ->check(WholeNumberOptionRange(0, kNoLimit));
    cli.add_option("--frame-time", frameTime, "Seconds of game time in one frame")
        ->check(PositiveOptionRange(kMaxFrameTime, " s"));
    cli.add_flag("--realtime", realtime, "Pace the frames to the frame time (else they run as fast as they can)");
    // Kept because the final callback must know whether --scene was typed, which the field, with
    // its default of "Initialization", can't tell.
    auto* sceneOption =
        cli.add_option("--scene", scene, "Scene or flow view (SPLASH, GAME_SCENE) to start in; see --list-scenes");
    // Whether the track exists is not checked here; any text is accepted.
    cli.add_option("--stage", stage,
                   "Race a track once start-up is done: a track file's path or a built-in track's name "
                   "(see --list-tracks)")
        ->type_name("FILE|NAME")
        ->default_str("none");
    // With --stage, --scene may only name the race's scene: the race opens
    // through the flow once start-up is done, as the game opens it; or the
    // car selection, through which the player then opens the race.
    cli.final_callback([this, sceneOption] {
        // Without --stage, --scene is taken as given. With --stage and no --scene, the default
        // scene already is the right start.
        if (stage.empty() || sceneOption->count() == 0) return;
        // Must be read before `scene` is overwritten below, as the flag is what remains of the
        // choice. With --stage, "--scene CAR_SELECTION" sets it, "--scene GAME_SCENE" leaves it
        // false, and "--scene SPLASH" is an error.
        viaCarSelection = scene == CAR_SELECTION_VIEW;
        if (scene != RACE_SCENE && scene != RACE_VIEW && !viaCarSelection)
            throw CLI::ValidationError("--stage", std::string("excludes --scene other than ")
                                                      .append(RACE_SCENE)
                                                      .append(" (the race's scene) and ")
                                                      .append(CAR_SELECTION_VIEW));
        // The run begins at start-up whichever of the accepted names was given.
        scene = "Initialization";
    });
    cli.add_option("--players", players,
                   "The --stage race's human players: 1 (against five AI cars) or 2; 0 races no cars")
        ->check(WholeNumberOptionRange(0, 2));
    cli.add_option("--unlock", unlockCars,
                   "Cars unlocked (and saved) as won, once start-up has made the car catalogue: eVehicleID names")
        ->type_name("CAR");
    cli.add_option("--input", inputFile, "Scripted input to play, one entry a frame (JSON)")->default_str("none");
    // The upper limit is that of the 32-bit field, so a larger seed is refused in the range
    // check's plain words.
    cli.add_option("--seed", seed, "Seed of the random source")->check(WholeNumberOptionRange(0, UINT32_MAX));
    cli.add_option_function<std::string>(
           "--clock",
           [this](const std::string& text) {
               std::string why;
               // `clock` is itself an optional, so the result is stored whole. Left empty, it
               // means the system clock.
               clock = ParseClock(text, why);
               if (!clock) throw CLI::ValidationError("--clock", why);
           },
           "Start the clock the game reads (its days and countdowns) at this UTC time and advance it with the game "
           "time, instead of the system clock: two runs with one seed and one clock show the same")
        ->type_name("yyyy-MM-ddTHH:mm:ss")
        ->default_str("the system clock");
    // Where files are.
    cli.add_option("--data-dir", dataDir, "Folder for saved files and relative output files")
        ->default_str("$RALLUX_DATA_DIR, else $XDG_DATA_HOME/rallux, else ~/.local/share/rallux");
    cli.add_option("--resources", resourcesDir, "Folder of the built-in resources")
        ->default_str("$RALLUX_RESOURCES_DIR, else the resources folder above the program");
    // The screen and what is written of it.
    auto* screenOption =
        AddParsedOption<ScreenSize>(cli, "--screen", screen, &ParseScreenSize, "Screen size in pixels, WxH")
            ->default_str("1920x1080");
    // The pointers to this option and --screen are kept for --device, which excludes both because
    // a profile brings its own screen.
    auto* dpiOption =
        cli.add_option("--dpi", dpi, "Screen density in dots per inch")->check(PositiveOptionRange(kMaxDpi, " dpi"));
    cli.add_option("--device", device,
                   "Run as a device of resources/DeviceProfiles: its platform, system facts and screen")
        ->type_name("NAME")
        ->default_str("none")
        ->excludes(screenOption)
        ->excludes(dpiOption);
    // One value is taken per --capture, because the helper turns extra arguments off; a second
    // file needs the option again. The two dump options below work the same way.
    AddParsedListOption<FrameFile>(cli, "--capture", captures, &ParseFrameFile,
                                   "At the end of FRAME, write the screen as a PNG to FILE (repeatable)")
        ->type_name("FRAME:FILE")
        ->default_str("none");
    AddParsedListOption<FrameFile>(cli, "--dump-scene", sceneDumps, &ParseFrameFile,
                                   "At the end of FRAME, write the loaded scenes as JSON to FILE (repeatable)")
        ->type_name("FRAME:FILE")
        ->default_str("none");
    AddParsedListOption<FrameFile>(cli, "--dump-gui", guiDumps, &ParseFrameFile,
                                   "At the end of FRAME, write the debug GUI's controls (kind, rectangle, text, value) "
                                   "as JSON to FILE (repeatable)")
        ->type_name("FRAME:FILE")
        ->default_str("none");
    cli.add_option("--audio-capture", audioCapture, "At the end of the run, write the master mix as a WAV to FILE")
        ->type_name("FILE")
        ->default_str("none");
    cli.add_option("--mute", mute,
                   "Switch sounds off as the settings' switches do: all, or music, sfx, vo joined by commas")
        ->type_name("KINDS")
        ->check(
            [](const std::string& kinds) -> std::string {
                if (kinds == "all") return {};
                // Walks the comma-separated kinds. For "music,sfx" it reads "music" from 0 to 5,
                // then "sfx" from 6 to 9, and stops once `from` is 10.
                std::size_t from = 0;
                // The <= gives an empty text or a trailing comma one more round with an empty
                // kind, which is refused: "music," has size 6 and comes back with `from` at 6.
                while (from <= kinds.size()) {
                    // With no comma left, find returns npos, and min cuts that down to the end of
                    // the text.
                    const std::size_t comma = std::min(kinds.find(',', from), kinds.size());
                    const std::string kind = kinds.substr(from, comma - from);
                    // "all" is accepted just on its own, so "all,music" is refused here.
                    if (kind != "music" && kind != "sfx" && kind != "vo")
                        return "'" + kind + "' is no kind of sound: all, or music, sfx, vo joined by commas";
                    from = comma + 1;
                }
                return {};
            },
            "KINDS")
        ->default_str("none");
    cli.add_option("--streaming-assets", streamingAssets, "Folder of the files shipped beside the app (asset packs)")
        ->default_str("the build tree's StreamingAssets");
    cli.add_flag("--offline", offline, "The internet reads unreachable; every web request fails at once");
    cli.add_option("--url-opener", urlOpener,
                   "Program given each http(s) address the app opens, as its one argument (no shell)")
        ->type_name("PROGRAM")
        ->default_str("none: addresses are only logged");
    // Logs.
    cli.add_option("--log-level", logLevel, "Least severe message shown: log, warning or error")
        ->check(CLI::IsMember({"log", "warning", "error"}));
    cli.add_flag("--development,--dev", development,
                 "Run as a development build (the game's tagged logs, shown with --log-level log)");
    // One-shot commands, run instead of the frames.
    cli.add_flag("--check-content", checkContent, "Check every content document under the resources folder and exit");
    cli.add_flag("--list-scenes", listScenes, "List the scenes and flow views --scene accepts and exit");
    cli.add_flag("--list-tracks", listTracks, "List the built-in tracks --stage accepts and exit");
    cli.add_flag("--refresh-challenge-catalogs", refreshChallengeCatalogs,
                 "Rebuild the challenge map catalogs and progressions from the map folders of the resources and exit");
    cli.add_flag("--write-worldwide-roster", writeWorldwideRoster,
                 "Write the world-track roster back into the resources (oldest track first, numbered) and exit");
    cli.add_option("--solve-puzzles", solvePuzzles,
                   "Solve every built-in puzzle map and write each map's solved puzzle into FILE, then exit")
        ->default_str("none");
    cli.add_option("--level-editor-folder", levelEditorFolder,
                   "The folder the level editors save their maps in (a relative DIR goes in the data folder)")
        ->default_str("<data>/LevelEditor");
    cli.add_option("--crawl", crawl,
                   "Crawl every screen a finger reaches, as a new and a returning player, into the folder OUT "
                   "(map.json, contact-sheet.png), then exit (4 on a dead end)")
        ->default_str("none");
    cli.add_option("--crawl-screens", crawlScreens, "The crawl's bound of screens from each start")
        ->check(WholeNumberOptionRange(1, 1000));
    cli.add_option("--crawl-taps", crawlTaps, "The crawl's bound of control taps from each start")
        ->check(WholeNumberOptionRange(1, 100000));
    cli.add_flag("--crawl-skip-played", crawlSkipPlayed,
                 "The crawl leaves out the recorded visits it otherwise plays and crawls on from");
    cli.add_option("--crawl-play", crawlPlay,
                   "A further recorded visit (an input file) the crawl plays on a returning player's folder and "
                   "crawls on from; may be given more than once");
    cli.add_option("--crawl-play-seed", crawlPlaySeed, "The seed the --crawl-play visits are played with")
        ->check(WholeNumberOptionRange(0, UINT32_MAX));
    // Created ahead of --build-pack and --bake-navmesh, which need its pointer to demand that
    // --out is given with them.
    auto* out = cli.add_option("--out", packOut, "The file --build-pack or --bake-navmesh writes")->default_str("none");
    cli.add_option("--build-pack", buildPack, "Build an asset pack from a folder of resources into --out and exit")
        ->needs(out)
        ->default_str("none");
    cli.add_option("--bake-navmesh", bakeNavMesh,
                   "Bake the navigation data of a scene or template (its meshes and colliders) into --out and exit")
        ->needs(out)
        ->default_str("none");
}

// Maps the checked word to the type used as the filter.
Engine::LogType RunnerOptions::LogFilter() const {
    if (logLevel == "error") return Engine::LogType::Error;
    if (logLevel == "warning") return Engine::LogType::Warning;
    // Covers "log" and also any other text, which can get here if code sets the field without
    // going through the command line's check.
    return Engine::LogType::Log;
}

}  // namespace Tamsel::Racing
