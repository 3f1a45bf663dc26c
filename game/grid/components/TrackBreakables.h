// Where breakable props may stand on a track piece and how likely each is:
// spots as the pickup patterns give them (along the path, across the width,
// whether a backwards piece mirrors them) with a chance from 0 to 1, and the
// catalog keys of the props the race mode's breakable manager draws from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Breakables {

class TrackBreakables : public Engine::DataAsset {
public:
    struct BreakableData {
        float TrackRatio = 0.0f;
        float WidthRatio = 0.0f;
        bool IgnoreBackwards = false;
        float WeightChance = 1.0f;  // the chance, 0 to 1, that the entry is spawned
        static void DescribeFields(Engine::FieldTable<BreakableData>& f);
    };

    static void DescribeFields(Engine::FieldTable<TrackBreakables>& f);

    int BreakableAmount() const { return static_cast<int>(_breakableDatas.size()); }
    /// The entry at the index; an index out of range throws ArgumentOutOfRangeException.
    const BreakableData& GetBreakableData(int index) const;
    /// A prop drawn at random from the list; none for an empty list.
    std::optional<Engine::AssetCatalog::AssetReference> GetRandomAsset() const;

    std::vector<BreakableData> _breakableDatas;
    std::vector<std::string> _breakableAssetReferences;  // catalog keys of breakable props
};

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Breakables
