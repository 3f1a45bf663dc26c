/*
 * Carries a piece's pickup choice through the track file, turning the save data into a table of
 * two texts and back. Load replaces values it cannot read with ones that the pattern lookup in
 * TrackPickups can still work with. The list of spawned boxes lives beside the choice and takes no
 * part in saving.
 */
#include "game/grid/components/PickupComponent.h"

#include <charconv>

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

namespace {

/// The whole text as a decimal integer; none when it is not one.
std::optional<int> ParseIndex(const std::string& text) {
    int index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The end check refuses text that merely starts with a number, so "12a" gives none rather than
    // 12; a number beyond the int range fails through the error code.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return index;
}

}  // namespace

Tamsel::Json::JsonObjectPtr PickupComponent::Save() {
    if (!m_PickupData) return nullptr;
    return Tamsel::Json::MakeObject(
        {{std::string(PICKUP_PATTERN_INDEX_KEY), std::to_string(m_PickupData->PatternIndex)},
         {std::string(PICKUP_PATTERN_NAME_KEY), m_PickupData->PatternName}});
}

void PickupComponent::Load(const Tamsel::Json::JsonObjectPtr& table) {
    if (!table) return;
    // -1 matches no place in a pattern list, so TrackPickups::IndexOf goes straight on to its
    // search by name.
    int index = -1;
    const auto* indexValue = table->Find(PICKUP_PATTERN_INDEX_KEY);
    std::optional<int> parsed =
        indexValue != nullptr && indexValue->IsString() ? ParseIndex(indexValue->AsString()) : std::nullopt;
    if (parsed)
        index = *parsed;
    else
        Debugging::Detamsel::LogWarning(LOG_TAG,
                                        "A pickup table's pattern index is missing or no whole number; the pattern "
                                        "is looked up by its name.");
    std::string name;
    const auto* nameValue = table->Find(PICKUP_PATTERN_NAME_KEY);
    // An absent or null name passes silently as an empty one; a value of another type is logged.
    if (nameValue != nullptr && nameValue->IsString())
        name = nameValue->AsString();
    else if (nameValue != nullptr && !nameValue->IsNull())
        Debugging::Detamsel::LogWarning(LOG_TAG, "A pickup table's pattern name is no text; it is taken as none.");
    m_PickupData = TrackPickups::SaveData(index, std::move(name));
}

void PickupComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    m_SpawnedPickups.clear();
}

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
