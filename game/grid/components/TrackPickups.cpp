/*
 * Looks up, steps through and draws pickup patterns, handing choices out as an index with a name.
 * IndexOf is the one place that resolves saved data to a position; both the lookup and the
 * stepping go through it, so they agree on which pattern a piece carries.
 */
#include "game/grid/components/TrackPickups.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

void TrackPickups::PickupData::DescribeFields(Engine::FieldTable<PickupData>& f) {
    f.Field("TrackRatio", &PickupData::TrackRatio);
    f.Field("WidthRatio", &PickupData::WidthRatio);
    f.Field("IgnoreBackwards", &PickupData::IgnoreBackwards);
}

void TrackPickups::PickupPattern::DescribeFields(Engine::FieldTable<PickupPattern>& f) {
    f.Field("Name", &PickupPattern::Name);
    f.Field("PickupDatas", &PickupPattern::PickupDatas);
    f.Field("GizmoColor", &PickupPattern::GizmoColor);
}

void TrackPickups::DescribeFields(Engine::FieldTable<TrackPickups>& f) {
    f.Field("Gizmo", &TrackPickups::Gizmo);
    f.Field("m_PickupPatterns", &TrackPickups::m_PickupPatterns);
}

std::optional<std::size_t> TrackPickups::IndexOf(const std::optional<SaveData>& saveData) const {
    if (!saveData || m_PickupPatterns.empty()) return std::nullopt;
    const int index = saveData->PatternIndex;
    // With patterns Row, Arc, Zig, the saved pair (0, "Zig") fails here because Row stands at 0,
    // and the search below finds 2. Trying the index first also keeps two patterns of the same
    // name apart.
    if (index >= 0 && static_cast<std::size_t>(index) < m_PickupPatterns.size() &&
        m_PickupPatterns[static_cast<std::size_t>(index)].Name == saveData->PatternName)
        return static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < m_PickupPatterns.size(); ++i)
        if (m_PickupPatterns[i].Name == saveData->PatternName) return i;
    return std::nullopt;
}

const TrackPickups::PickupPattern* TrackPickups::GetPickupPattern(const std::optional<SaveData>& saveData) const {
    const std::optional<std::size_t> index = IndexOf(saveData);
    // The pointer leads into m_PickupPatterns and holds only until that list is changed.
    return index ? &m_PickupPatterns[*index] : nullptr;
}

std::optional<TrackPickups::SaveData> TrackPickups::GetNextSaveData(
    const std::optional<SaveData>& currentSaveData) const {
    if (m_PickupPatterns.empty()) return std::nullopt;
    const std::optional<std::size_t> current = IndexOf(currentSaveData);
    // Stepping starts from the position found, not the saved index. With three patterns the calls
    // run none, 0, 1, 2 and then none again, so repeated stepping passes through "no pattern" once
    // per round.
    const std::size_t next = current ? *current + 1 : 0;
    if (next >= m_PickupPatterns.size()) return std::nullopt;
    return SaveData(static_cast<int>(next), m_PickupPatterns[next].Name);
}

std::optional<TrackPickups::SaveData> TrackPickups::GetRandomData() const {
    if (m_PickupPatterns.empty()) return std::nullopt;
    const int index = Engine::Random::Range(0, static_cast<int>(m_PickupPatterns.size()));
    return SaveData(index, m_PickupPatterns[static_cast<std::size_t>(index)].Name);
}

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
