// The world-track service's start-up over a roster of 500 tracks: reading the
// roster, the two list files and the stored rotation day, then either a
// rotation (a first launch: the pick and both files written) or a later
// launch of the same week (the stored week read back).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchApplication.h"
#include "engine/Resources.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/menus/TrackSharingManager.h"

namespace {

using Tamsel::Platform::DateTime;
using Tamsel::Racing::StageData;
using Tamsel::Racing::TrackSharingManager;

constexpr int kRosterTracks = 500;

/// A resources folder holding only a roster of 500 tracks of every grade.
void WriteRoster(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "Stadium" / "WorldwideMaps" / "Jsons";
    std::filesystem::create_directories(folder);
    Tamsel::Json::JsonObject roster;
    for (int i = 0; i < kRosterTracks; ++i) {
        StageData record;
        record.StageId = "bench-track-" + std::to_string(i);
        record.StageName = "Bench_Track_" + std::to_string(i);
        record.IsEmpty = false;
        record.IsWorldwideMap = true;
        record.LikeCount = i * 7;
        record.MapQuality = static_cast<Tamsel::Racing::eMapQuality>(1 + i % 4);
        record.StageCreatedDate = DateTime(2025, 1, 1 + i % 28, 9, 0, 0);
        record.LastTimeLikeCountUpdated = record.StageCreatedDate;
        std::string key = std::to_string(i + 1);
        key.insert(0, 3 - key.size(), '0');
        roster.Set(key, Tamsel::Json::JsonValue(record.ToJson()));
    }
    std::ofstream(folder / "WorldwideMapRosterSaveFile.json") << *Tamsel::Json::TamselJson::JSONEncode(roster);
}

void BM_TrackSharingManagerInitialize(benchmark::State& state) {
    const bool firstLaunch = state.range(0) != 0;
    Bench::StartApplication();
    Bench::TempFolder resources;
    WriteRoster(resources.Path());
    Engine::Resources::SetRoot(resources.Path());
    Tamsel::Ntp::ValidatedTime::SetTrustedReference(
        DateTime(2025, 3, 10, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    auto* saves = Tamsel::Saving::SaveManager::Instance();
    {
        TrackSharingManager first;  // the stored week a later launch reads
        first.Initialize();
        for (int i = 0; i < 20; ++i) first.TryAddToPreviouslyPlayedMaps(first.WorldwideMapRoster()[i * 3]);
    }
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            saves->Save(TrackSharingManager::LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY, std::string_view());
            state.ResumeTiming();
        }
        TrackSharingManager sharing;
        sharing.Initialize();
        if (sharing.WorldwideMaps().size() != 6) state.SkipWithError("the week does not hold 6 tracks");
        benchmark::DoNotOptimize(sharing.WorldwideMaps().data());
    }
    state.SetItemsProcessed(state.iterations() * kRosterTracks);
    Engine::Resources::SetRoot(Bench::ResourcesDir());
}
BENCHMARK(BM_TrackSharingManagerInitialize)->ArgName("firstLaunch")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
