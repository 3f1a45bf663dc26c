/*
 * Picks the next stadium level from the saved progress and brings older saved data up to date when
 * the asset is enabled. GetLevel tries its sources in a fixed order and returns the first that
 * applies: debug level, onboarding, fixed progression, random level, last fixed level.
 * SetLevelComplete writes the two level keys that later choices read, so progress lives in the
 * save manager and not in the asset.
 */
#include "game/stadium_mode/MTLevelListDataAsset.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"

namespace RXN {

namespace {

constexpr std::string_view kLevelListLogTag = "[MTLevelListDataAsset]";

// The instance is used without a null test, so the save manager must exist before the asset is
// enabled.
Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

}  // namespace

void MTLevelListDataAsset::DescribeFields(Engine::FieldTable<MTLevelListDataAsset>& f) {
    using C = MTLevelListDataAsset;
    f.Field("m_FtuxLevel", &C::m_FtuxLevel);
    f.Field("m_FixedProgression", &C::m_FixedProgression);
    f.Field("m_RandomLevels", &C::m_RandomLevels);
}

// Only reports; the lists stay as loaded, and GetLevel copes with either one being empty.
void MTLevelListDataAsset::OnAfterDeserialize() {
    if (m_FixedProgression.empty())
        Engine::Debug::LogError(
            Tamsel::Format("{0} {1}: the fixed progression has no level.", kLevelListLogTag, name()));
    if (m_RandomLevels.empty())
        Engine::Debug::LogError(Tamsel::Format(
            "{0} {1}: there is no random level; the last fixed level is played again after the progression.",
            kLevelListLogTag, name()));
}

void MTLevelListDataAsset::OnEnable() { MigrateSaveData(); }

void MTLevelListDataAsset::MigrateSaveData() {
    Tamsel::Saving::SaveManager& saves = Saves();
    // A save without a version reads as 0 and so takes the migration too.
    if (saves.Load(SAVE_VERSION_KEY, 0) <= 1) {
        // A finished old progression is stored as its last level, so if the list now goes on after
        // that level, play continues there. Otherwise the last completed level, if there is one,
        // becomes the position in the progression.
        if (saves.Load(FIXED_PROGRESSION_COMPLETED_KEY, false)) {
            saves.Save(LAST_COMPLETED_LINEAR_LEVEL_KEY, VERSION_1_LAST_LINEAR_LEVEL);
        } else {
            const std::string last = saves.Load(LAST_COMPLETED_LEVEL_KEY, std::string_view());
            if (!last.empty()) saves.Save(LAST_COMPLETED_LINEAR_LEVEL_KEY, last);
        }
        saves.Remove(FIXED_PROGRESSION_COMPLETED_KEY);
    }
    saves.Save(SAVE_VERSION_KEY, SAVE_VERSION);
}

std::vector<std::string> MTLevelListDataAsset::AllLevels() const {
    std::vector<std::string> all = m_FixedProgression;
    all.insert(all.end(), m_RandomLevels.begin(), m_RandomLevels.end());
    return all;
}

std::string MTLevelListDataAsset::DateString(const Tamsel::Platform::DateTime& day) {
    // The text is compared for equality with the saved date, so its form must not change. Month 3,
    // day 5 begins "03/05/", and the time part is fixed so that the hour never matters.
    return Tamsel::Format("{0:D2}/{1:D2}/{2:D4} 00:00:00", day.Month(), day.Day(), day.Year());
}

std::string MTLevelListDataAsset::TodayDateString() const {
    return DateString(m_Clock ? m_Clock() : Tamsel::Platform::DateTime::Now());
}

std::string MTLevelListDataAsset::GetLevel(const std::vector<std::string>& fixedProgressionLevels,
                                           const std::vector<std::string>& randomProgressionLevels) {
    // Returning here also leaves the asset's lists untouched by the arguments.
    if (!s_DebugLevel.empty()) return s_DebugLevel;
    if (!fixedProgressionLevels.empty()) m_FixedProgression = fixedProgressionLevels;
    if (!randomProgressionLevels.empty()) m_RandomLevels = randomProgressionLevels;

    Tamsel::Saving::SaveManager& saves = Saves();
    // The default stands for "never finished" and differs from today, so a new player gets the
    // onboarding level. SetLevelComplete does not write this date, so completing a level does not
    // by itself move past this check.
    const std::string noOnboardingYet = DateString(Tamsel::Platform::DateTime(1970, 1, 1));
    if (saves.Load(LAST_FTUX_DATE_KEY, noOnboardingYet) != TodayDateString()) return m_FtuxLevel;

    if (!m_FixedProgression.empty()) {
        const std::string linear = saves.Load(LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view());
        if (linear != m_FixedProgression.back()) {
            // With A, B, C, a saved A gives B, and an empty or unknown key gives A. A saved C has
            // been ruled out above, so found + 1 is a real entry. The search stops at the first
            // match, so keys must not repeat.
            const auto found = std::find(m_FixedProgression.begin(), m_FixedProgression.end(), linear);
            const auto next = found == m_FixedProgression.end() ? m_FixedProgression.begin() : found + 1;
            if (next != m_FixedProgression.end()) return *next;
        }
    }
    std::string random = GetRandomLevel();
    if (!random.empty()) return random;
    if (!m_FixedProgression.empty()) return m_FixedProgression.back();
    Engine::Debug::LogError(Tamsel::Format("{0} {1}: no level to play.", kLevelListLogTag, name()));
    return m_FtuxLevel;
}

std::string MTLevelListDataAsset::GetRandomLevel() const {
    // Works on a copy, so that leaving out the last completed level does not shorten the asset's
    // own list.
    std::vector<std::string> candidates = m_RandomLevels;
    const std::string last = Saves().Load(LAST_COMPLETED_LEVEL_KEY, std::string_view());
    if (const auto found = std::find(candidates.begin(), candidates.end(), last); found != candidates.end())
        candidates.erase(found);
    // No candidates means that the list is empty or that its single level was just completed; that
    // one is then played again.
    if (candidates.empty()) return m_RandomLevels.size() == 1 ? m_RandomLevels.front() : std::string();
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void MTLevelListDataAsset::SetLevelComplete(std::string_view levelKey) {
    Tamsel::Saving::SaveManager& saves = Saves();
    saves.Save(LAST_COMPLETED_LEVEL_KEY, levelKey);
    if (m_FixedProgression.empty()) return;
    // Once the saved position is the last fixed level it is left alone, so random levels completed
    // later do not send GetLevel back to the start of the progression.
    if (saves.Load(LAST_COMPLETED_LINEAR_LEVEL_KEY, std::string_view()) != m_FixedProgression.back())
        saves.Save(LAST_COMPLETED_LINEAR_LEVEL_KEY, levelKey);
}

}  // namespace RXN
