// The named pickup patterns of track pieces: rows or groups of pickup boxes
// at fixed spots of a piece (along its path and across its width). A piece
// stores the pattern it carries as save data (an index and a name); the
// lookup trusts the index only when the pattern there still bears the
// saved name, so a reordered list still finds the pattern by its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

class TrackPickups : public Engine::DataAsset {
public:
    /// One pickup spot: where along the piece's path (0 at its start, 1 at its end), where across
    /// it in half-widths (-1 left edge, 0 centre line, 1 right edge), and whether it keeps its
    /// place on a piece connected backwards instead of being mirrored.
    struct PickupData {
        float TrackRatio = 0.0f;
        float WidthRatio = 0.0f;
        bool IgnoreBackwards = false;
        static void DescribeFields(Engine::FieldTable<PickupData>& f);
    };
    struct PickupPattern {
        std::string Name;
        std::vector<PickupData> PickupDatas;
        Engine::Color GizmoColor{0.5f, 0.5f, 0.5f, 1.0f};  // the level-design tools' colour
        static void DescribeFields(Engine::FieldTable<PickupPattern>& f);
    };
    /// A piece's choice of pattern, as the track file keeps it.
    struct SaveData {
        SaveData() = default;
        SaveData(int patternIndex, std::string patternName)
            : PatternIndex(patternIndex), PatternName(std::move(patternName)) {}
        int PatternIndex = 0;
        std::string PatternName;
        bool operator==(const SaveData&) const = default;
    };

    static void DescribeFields(Engine::FieldTable<TrackPickups>& f);

    /// The saved pattern: the one at the saved index when it bears the saved name, else the first
    /// one of that name; none without patterns, save data or a pattern of the name.
    const PickupPattern* GetPickupPattern(const std::optional<SaveData>& saveData) const;
    /// The save data of the pattern after the given one (the first one when none is given or its
    /// pattern is not found); none past the last pattern or without patterns.
    std::optional<SaveData> GetNextSaveData(const std::optional<SaveData>& currentSaveData) const;
    /// The save data of a pattern drawn at random; none without patterns.
    std::optional<SaveData> GetRandomData() const;

    const std::vector<PickupPattern>& PickupPatterns() const { return m_PickupPatterns; }

    Engine::Ref<Engine::GameObject> Gizmo;  // the level-design tools' marker of a spot
    std::vector<PickupPattern> m_PickupPatterns;

private:
    std::optional<std::size_t> IndexOf(const std::optional<SaveData>& saveData) const;
};

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
