// The stadium's levels and which one is played next. The first level of every
// calendar day is the onboarding level, until the onboarding is finished that
// day; then the fixed progression, one completion at a time; then random
// levels, never the one just completed when there is another. A debug level,
// when set, comes before all of that.
//
// Saved values (save manager, cloud mirror allowed):
//   "MTSTATIUM_SAVE_VERSION"                   int: 2 once the version-1 data is migrated
//   "MT_FIXED_PROGRESSION_COMPLETED_KEY"       version-1 flag, read once by the migration, then removed
//   "LAST_COMPLETED_MT_LINEAR_LEVEL_SAVE_KEY"  the last completed level of the fixed progression
//   "LAST_COMPLETED_MT_LEVEL_SAVE_KEY"         the last completed level of any kind
//   "MTStadiumLastFtuxDate"                    the day the onboarding was last finished, as DateString writes it
//
// A list with no entry is refused with a logged error when the asset loads;
// with no random levels the last fixed level is played again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/platform/DateTime.h"

namespace RXN {

class MTLevelListDataAsset : public Engine::DataAsset {
public:
    static constexpr std::string_view SAVE_VERSION_KEY = "MTSTATIUM_SAVE_VERSION";
    static constexpr std::string_view FIXED_PROGRESSION_COMPLETED_KEY = "MT_FIXED_PROGRESSION_COMPLETED_KEY";
    static constexpr std::string_view LAST_COMPLETED_LINEAR_LEVEL_KEY = "LAST_COMPLETED_MT_LINEAR_LEVEL_SAVE_KEY";
    static constexpr std::string_view LAST_COMPLETED_LEVEL_KEY = "LAST_COMPLETED_MT_LEVEL_SAVE_KEY";
    static constexpr std::string_view LAST_FTUX_DATE_KEY = "MTStadiumLastFtuxDate";
    /// The last level of the version-1 fixed progression.
    static constexpr std::string_view VERSION_1_LAST_LINEAR_LEVEL = "MTStadium-Lvl10";
    static constexpr int SAVE_VERSION = 2;

    using Clock = std::function<Tamsel::Platform::DateTime()>;

    /// The onboarding level's key.
    const std::string& FtuxLevel() const { return m_FtuxLevel; }
    /// The fixed levels followed by the random levels (the debug menu's list).
    std::vector<std::string> AllLevels() const;
    const std::vector<std::string>& FixedProgression() const { return m_FixedProgression; }
    const std::vector<std::string>& RandomLevels() const { return m_RandomLevels; }
    /// Sets the lists as the asset's document would (tools and tests).
    void SetLevels(std::string ftuxLevel, std::vector<std::string> fixedProgression,
                   std::vector<std::string> randomLevels) {
        m_FtuxLevel = std::move(ftuxLevel);
        m_FixedProgression = std::move(fixedProgression);
        m_RandomLevels = std::move(randomLevels);
    }

    /// The level the debug menu forces for the process; empty when none.
    static const std::string& DebugLevel() { return s_DebugLevel; }
    static void SetDebugLevel(std::string level) { s_DebugLevel = std::move(level); }

    /// The key of the level to play next. Non-empty lists replace the asset's
    /// for good. Empty only when the asset has no level at all.
    std::string GetLevel(const std::vector<std::string>& fixedProgressionLevels,
                         const std::vector<std::string>& randomProgressionLevels);
    /// Records a completed level.
    void SetLevelComplete(std::string_view levelKey);
    /// A random level, never the last completed one unless it is the only
    /// one; empty when there is no random level.
    std::string GetRandomLevel() const;

    /// Moves version-1 saved data to version 2 (once; the asset does it when it loads).
    static void MigrateSaveData();

    /// A day as the saved onboarding date writes it: local midnight in the
    /// invariant culture's general form ("12/30/2026 00:00:00").
    static std::string DateString(const Tamsel::Platform::DateTime& day);
    /// Today's DateString by the asset's clock.
    std::string TodayDateString() const;
    /// The clock that says which day it is (local time; tests set their own).
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

    static void DescribeFields(Engine::FieldTable<MTLevelListDataAsset>& fields);

    /// Logs a list with no entry.
    void OnAfterDeserialize() override;
    /// Migrates the saved data.
    void OnEnable() override;

private:
    std::string m_FtuxLevel;                      // the onboarding level's key
    std::vector<std::string> m_FixedProgression;  // keys played in order
    std::vector<std::string> m_RandomLevels;      // keys drawn after the progression
    Clock m_Clock;                                // local now; DateTime::Now when empty

    static inline std::string s_DebugLevel;
};

}  // namespace RXN
