/*
 * Describes the breakables asset to the field tables and gives guarded access to its two lists.
 * The lists are independent: one holds spots with their chances, the other prop keys, and neither
 * the indexed lookup nor the random draw links an entry of one to an entry of the other.
 */
#include "game/grid/components/TrackBreakables.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Breakables {

void TrackBreakables::BreakableData::DescribeFields(Engine::FieldTable<BreakableData>& f) {
    f.Field("TrackRatio", &BreakableData::TrackRatio);
    f.Field("WidthRatio", &BreakableData::WidthRatio);
    f.Field("IgnoreBackwards", &BreakableData::IgnoreBackwards);
    f.Field("WeightChance", &BreakableData::WeightChance);
}

void TrackBreakables::DescribeFields(Engine::FieldTable<TrackBreakables>& f) {
    f.Field("_breakableDatas", &TrackBreakables::_breakableDatas);
    f.Field("_breakableAssetReferences", &TrackBreakables::_breakableAssetReferences);
}

const TrackBreakables::BreakableData& TrackBreakables::GetBreakableData(int index) const {
    // The reference returned below points into the list, so it holds only until _breakableDatas is
    // changed.
    if (index < 0 || index >= BreakableAmount()) throw ArgumentOutOfRangeException("index");
    return _breakableDatas[static_cast<std::size_t>(index)];
}

std::optional<Engine::AssetCatalog::AssetReference> TrackBreakables::GetRandomAsset() const {
    if (_breakableAssetReferences.empty()) return std::nullopt;
    // The result is used directly as an index, which relies on the upper bound being excluded:
    // three keys give 0, 1 or 2. WeightChance plays no part in this draw.
    const int index = Engine::Random::Range(0, static_cast<int>(_breakableAssetReferences.size()));
    return Engine::AssetCatalog::AssetReference(_breakableAssetReferences[static_cast<std::size_t>(index)]);
}

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Breakables
