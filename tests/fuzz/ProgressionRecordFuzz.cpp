// The progression and rewards records as the save manager or the cloud hand
// them back, whatever the text: a record read has every counter within its
// range and every position at or after the first chapter, its failure map
// within the cap; what it writes reads back the same; and counting one more
// completion of each type keeps every counter in range (the sanitizers
// catch any signed overflow on the way).
#include <string>

#include "engine/GameObject.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/ProgressionPlayerData.h"
#include "game/challenges/RecordFields.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Racing::DailyFailureCounts;
using Tamsel::Racing::ProgressionPlayerData;
using Tamsel::Racing::VehicleProgressionSaveData;
using Tamsel::Racing::RecordFields::MAX_COUNT;
using eChallengeType = Tamsel::Racing::GameEnums::eChallengeType;

bool Counter(int value, int low = 0) { return value >= low && value <= MAX_COUNT; }

void CheckBounds(const ProgressionPlayerData& record) {
    const int minIndex = ProgressionPlayerData::MIN_CHALLENGE_INDEX;
    FUZZ_CHECK(Counter(record.TotalCompletedChallenges()));
    FUZZ_CHECK(Counter(record.CurrentChallengeIndex, minIndex));
    FUZZ_CHECK(Counter(record.CurrentRaceChallengeIndex, minIndex));
    FUZZ_CHECK(Counter(record.CurrentPuzzleChallengeIndex, minIndex));
    FUZZ_CHECK(Counter(record.ChallengesCompletedToday));
    FUZZ_CHECK(Counter(record.RaceChallengesCompletedToday));
    FUZZ_CHECK(Counter(record.PuzzleChallengesCompletedToday));
    FUZZ_CHECK(Counter(record.SocketsFilled));
    FUZZ_CHECK(Counter(record.NewRewardsUnlocked()));
    for (const auto info : {record.CurrentPuzzleProgressionInfo, record.CurrentRaceChallengeProgressionInfo})
        FUZZ_CHECK(Counter(info.x) && Counter(info.y, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::string_view input = FuzzTesting::Text(data, size);

    if (auto record = ProgressionPlayerData::FromJson(input)) {
        CheckBounds(*record);
        auto& failures = record->GetRaceChallengePlayerData().DailyChallengesFailureCount;
        FUZZ_CHECK(failures.size() <= DailyFailureCounts::MAX_DAILY_FAILURES);
        for (const auto& [id, count] : failures) FUZZ_CHECK(Counter(count));
        const std::string saved = record->ToJson();
        const auto again = ProgressionPlayerData::FromJson(saved);
        FUZZ_CHECK(again && again->ToJson() == saved);

        for (const auto type : {eChallengeType::RACE_CHALLENGE, eChallengeType::PUZZLE})
            record->RegisterNewCompletedChallenge(type, record->GetChallengeProgressInfo(type), "Fuzz", 1);
        failures.Add("Fuzz");
        CheckBounds(*record);
        FUZZ_CHECK(failures.size() <= DailyFailureCounts::MAX_DAILY_FAILURES);
    }

    if (const auto rewards = VehicleProgressionSaveData::FromJson(input)) {
        FUZZ_CHECK(Counter(rewards->NextReUnlockVehicleIndex));
        const std::string saved = rewards->ToJson();
        const auto again = VehicleProgressionSaveData::FromJson(saved);
        FUZZ_CHECK(again && again->ToJson() == saved);
    }
    // The user properties the counting sets live in the save manager: each
    // input starts without one (and none outlives the engine at exit).
    if (!Tamsel::Saving::SaveManager::IsInstanceNull())
        Engine::Object::DestroyImmediate(Tamsel::Saving::SaveManager::Instance()->gameObject());
    return 0;
}
