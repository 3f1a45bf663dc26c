/*
 * Runs the game several times over and merges what each crawl found into one map and one contact
 * sheet. Run first refuses bad options, rules and targets, then crawls as a new player, as a
 * returning player and after each recorded visit, each on a freshly emptied data folder. Every
 * crawl shares the rules, the bounds and the sheet, and its findings are gathered only after its
 * boot has returned. The views seen from the first two starts are handed to the visits as already
 * known. The files are written last, and dead ends decide the exit code before any other problem.
 */
#include "app/runner/Crawler.h"

#include <chrono>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "app/runner/CrawlRules.h"
#include "app/runner/ScreenCrawl.h"
#include "app/runner/ScreenShot.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"

namespace Tamsel::Racing {

namespace fs = std::filesystem;

namespace {

constexpr int kSheetCellWidth = 240;
constexpr int kSheetColumns = 6;

// A data folder of the crawl's own, emptied first: only a folder inside OUT.
bool FreshFolder(const fs::path& folder, std::ostream& log) {
    // A link is refused before anything is removed. A folder that does not exist yet passes this
    // test and is created below.
    std::error_code ec;
    if (fs::is_symlink(folder, ec)) {
        log << "rallux: --crawl: " << folder.string() << " is a link; the crawl only empties its own folders\n";
        return false;
    }
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        log << "rallux: --crawl: cannot make " << folder.string() << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

// One boot of the game with the crawl's options and the given steps.
RunExitCode Boot(RunnerOptions options, const fs::path& dataDir, const RunnerStreams& streams, ScreenCrawl* crawl) {
    // The boot works on its own copy of the options, without the crawl folder, so the caller's set
    // stays intact for the next boot.
    options.crawl.clear();
    options.dataDir = dataDir.string();
    RunnerStreams quiet = streams;
    HeadlessRunner runner(std::move(options), quiet);
    // The step has to be added before Run. The runner uses the caller's crawl object, which must
    // outlive the run and holds the results afterwards; a null crawl makes a plain run, as for the
    // first races.
    if (crawl != nullptr) runner.AddStep(crawl->Step());
    return runner.Run();
}

}  // namespace

RunExitCode Crawler::Run(const RunnerOptions& options, const RunnerStreams& streams) {
    std::ostream& out = *streams.out;
    std::ostream& log = *streams.log;
    // Both options are ones the crawl sets itself: the stage for the first races and the input
    // file for the recorded visits.
    if (!options.inputFile.empty() || !options.stage.empty()) {
        log << "rallux: --crawl plays its own taps; it takes neither --input nor --stage\n";
        return RunExitCode::BadCommandLine;
    }
    std::string why;
    const std::optional<CrawlRules> rules = CrawlRules::Read(why);
    if (!rules) {
        log << "rallux: --crawl: " << why << "\n";
        return RunExitCode::BadInput;
    }
    const fs::path folder = fs::absolute(options.crawl);
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        log << "rallux: --crawl: " << folder.string() << " is not a folder\n";
        return RunExitCode::BadCommandLine;
    }
    fs::create_directories(folder, ec);
    const fs::path mapPath = folder / "map.json";
    const fs::path sheetPath = folder / "contact-sheet.png";
    // Both targets are checked before the first boot, so an unusable path is reported at once and
    // not after all the crawls have run.
    for (const fs::path& path : {mapPath, sheetPath})
        if (!Engine::FileUtil::IsReplaceableTarget(path, &why)) {
            log << "rallux: --crawl: " << path.string() << ": " << why << "\n";
            return RunExitCode::BadInput;
        }

    const auto started = std::chrono::steady_clock::now();
    const CrawlBounds bounds{options.crawlScreens, options.crawlTaps};
    RunnerOptions crawlOptions = options;
    // Replaces the caller's frame count, so a crawl has its fixed ceiling besides the bounds on
    // screens and taps.
    crawlOptions.frames = MOST_FRAMES;
    // The flow's refusals are tagged logs, which only a development build writes.
    crawlOptions.development = true;
    // One sheet serves all the crawls, so its pictures run on from one start's map to the next.
    ContactSheet sheet(kSheetCellWidth, kSheetColumns);
    nlohmann::ordered_json starts = nlohmann::ordered_json::array();
    std::vector<std::string> deadEnds;
    std::set<std::string> reached;
    std::vector<std::string> flowViews;
    std::set<std::string> known;  // the views crawled from the main menu
    // Call this only after the crawl's boot, since it copies the results out. Only main menu
    // starts add to `known`, so a visit never treats a view as known just because an earlier visit
    // found it. The flow's views are taken from the first crawl that has some.
    const auto keep = [&](const ScreenCrawl& crawl, bool fromMainMenu) {
        starts.push_back(crawl.Map());
        if (fromMainMenu)
            for (const nlohmann::ordered_json& screen : starts.back()["screens"])
                known.insert(screen["view"].get<std::string>());
        deadEnds.insert(deadEnds.end(), crawl.DeadEnds().begin(), crawl.DeadEnds().end());
        for (const std::string& view : crawl.Reached()) reached.insert(view);
        if (flowViews.empty()) flowViews = crawl.FlowViews();
    };
    // Each boot's code is folded in here and the run goes on, so a failure in one start still
    // leaves a map of the others.
    RunExitCode result = RunExitCode::Ok;

    const fs::path newPlayer = folder / "new-player";
    const fs::path returning = folder / "returning-player";
    if (!FreshFolder(newPlayer, log) || !FreshFolder(returning, log)) return RunExitCode::BadInput;
    {
        ScreenCrawl crawl("new player", *rules, bounds, sheet);
        result = FirstProblem(result, Boot(crawlOptions, newPlayer, streams, &crawl));
        keep(crawl, true);
    }
    {
        // Copied from the caller's options and not from crawlOptions, so the race keeps the
        // caller's development setting and gets its own short frame count.
        RunnerOptions race = options;
        race.stage = FIRST_RACE_TRACK;
        race.frames = FIRST_RACE_FRAMES;
        // A failed race is noted but does not stop this start: the crawl below still runs on
        // whatever the folder holds.
        if (const RunExitCode code = Boot(race, returning, streams, nullptr); code != RunExitCode::Ok) {
            log << "rallux: --crawl: the first race in " << returning.string() << " failed\n";
            result = FirstProblem(result, code);
        }
        ScreenCrawl crawl("returning player", *rules, bounds, sheet);
        result = FirstProblem(result, Boot(crawlOptions, returning, streams, &crawl));
        keep(crawl, true);
    }

    // The recorded visits, each on a returning player's folder of its own,
    // crawled on from where they end (the views crawled above are known):
    // the rules' (resources) and the command line's (files).
    struct Visit {
        std::string start;
        fs::path input;
        std::uint32_t seed = 1;
        std::vector<std::string> unlock;
    };
    std::vector<Visit> visits;
    for (const CrawlRules::PlayedStart& played : rules->PlayedStarts()) {
        // Skips only the visits the rules name; those given on the command line are still added
        // below.
        if (options.crawlSkipPlayed) break;
        const std::optional<fs::path> input = Engine::Resources::Resolve(played.input);
        if (!input) {
            log << "rallux: --crawl: the played start '" << played.start << "' names no input " << played.input << "\n";
            result = FirstProblem(result, RunExitCode::BadInput);
            continue;
        }
        visits.push_back({played.start, *input, played.seed, played.unlock});
    }
    // The start is named after the file without folder or extension: "visits/evening.json" becomes
    // "after evening". These visits share one seed and unlock no cars.
    for (const std::string& file : options.crawlPlay)
        visits.push_back({"after " + fs::path(file).stem().string(), fs::absolute(file), options.crawlPlaySeed, {}});
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& played = visits[i];
        // Folders are numbered by place in the combined list. With two visits from the rules, the
        // first one from the command line uses "played-3"; a rule whose input was not found takes
        // no number.
        const fs::path data = folder / ("played-" + std::to_string(i + 1));
        if (!FreshFolder(data, log)) return RunExitCode::BadInput;
        RunnerOptions visit = crawlOptions;
        visit.seed = played.seed;
        visit.unlockCars = played.unlock;
        // The recording's points land at the same share of the crawl's
        // screen; the density grows with it, as on the recording's device.
        // The visit ends at the recording's "end" moment, when it notes one.
        long playUntil = 0;
        // If the file cannot be read or parsed, or lacks these fields, the caller's density and a
        // playUntil of 0 stay in force.
        if (const std::optional<std::string> text = Engine::FileUtil::ReadAll(played.input)) {
            const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
            const nlohmann::json screen =
                document.is_object() ? document.value("screen", nlohmann::json()) : nlohmann::json();
            // The height must be above zero because it divides. At 320 dpi on a 1280 high crawl
            // screen, a recording made at height 2560 gives 320 * 1280 / 2560 = 160 dpi.
            if (screen.is_array() && screen.size() == 2 && screen[1].is_number() && screen[1].get<double>() > 0)
                visit.dpi = static_cast<float>(options.dpi * options.screen.height / screen[1].get<double>());
            const nlohmann::json moments =
                document.is_object() ? document.value("moments", nlohmann::json()) : nlohmann::json();
            if (moments.is_object() && moments.value("end", nlohmann::json()).is_number_unsigned())
                playUntil = moments["end"].get<long>();
        }
        // Copied from the visit, so the first launch shares its seed, cars and density. It must be
        // copied before the input file is set below, or the recording would already play during
        // this launch.
        RunnerOptions race = visit;
        race.development = options.development;
        race.stage = FIRST_RACE_TRACK;
        race.players = 0;
        race.frames = PLAYED_FIRST_LAUNCH_FRAMES;
        if (const RunExitCode code = Boot(race, data, streams, nullptr); code != RunExitCode::Ok) {
            log << "rallux: --crawl: the first launch in " << data.string() << " failed\n";
            result = FirstProblem(result, code);
            // Unlike the returning player's start, a visit whose first launch failed is skipped,
            // and it gets no entry in the map.
            continue;
        }
        visit.inputFile = played.input.string();
        ScreenCrawl crawl(played.start, *rules, bounds, sheet);
        // The known views and the end moment must be set before the boot that runs the crawl.
        crawl.SetPlayed(known, playUntil);
        result = FirstProblem(result, Boot(visit, data, streams, &crawl));
        keep(crawl, false);
    }

    // The graph's views that no start reached within the bounds.
    std::vector<std::string> unreached;
    // A view counts as reached if any start got to it, visits included; the list keeps the flow's
    // own order.
    for (const std::string& view : flowViews)
        if (reached.count(view) == 0) unreached.push_back(view);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const nlohmann::ordered_json map = {
        {"screen", {options.screen.width, options.screen.height}},
        {"bounds", {{"screens", bounds.screens}, {"taps", bounds.taps}}},
        {"measures",
         {{"oneColourShare", ScreenShot::ONE_COLOUR_SHARE}, {"blackBrightness", ScreenShot::BLACK_BRIGHTNESS}}},
        {"starts", starts},
        {"unreached", unreached},
        {"deadEnds", deadEnds}};
    // The sheet is written only once the map has been, and either failure leaves its reason in
    // `why`.
    if (!Engine::FileUtil::WriteAllAtomic(mapPath, map.dump(2) + "\n", &why) || !sheet.Write(sheetPath, why)) {
        log << "rallux: --crawl: could not write the map or the contact sheet: " << why << "\n";
        return RunExitCode::BadInput;
    }
    for (const nlohmann::ordered_json& start : starts)
        out << "rallux: crawl as a " << start["start"].get<std::string>() << ": " << start["screens"].size()
            << " screens, " << start["taps"].get<int>() << " taps\n";
    for (const std::string& deadEnd : deadEnds) out << "rallux: dead end: " << deadEnd << "\n";
    out << "rallux: crawl map " << mapPath.string() << ", contact sheet " << sheetPath.string() << " (" << sheet.Count()
        << " screens), " << deadEnds.size() << " dead ends, " << seconds << " s of wall time\n";
    out.flush();
    // Dead ends win over the gathered result: if a boot failed and a dead end was found too, the
    // exit code is DeadEnd.
    if (!deadEnds.empty()) return RunExitCode::DeadEnd;
    return result;
}

}  // namespace Tamsel::Racing
