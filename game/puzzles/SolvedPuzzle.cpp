/*
 * Keeps the account of a puzzle solution as gaps are added to it, and turns a solved puzzle into
 * JSON text and back. The account holds the tray items left, the flags laid on each tile and the
 * multi-track placements already counted, and each validation call changes it for the next one.
 * Writing and reading both go down from the puzzle through solutions or segments and gaps to
 * placements, anchors and tiles. The readers take null for an absent value and return a default,
 * but throw WrongKind on a value of the wrong type, which SolvedPuzzle::FromJson turns into a
 * logged, empty result.
 */
#include "game/puzzles/SolvedPuzzle.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PathfinderTypes.h"

namespace Tamsel::Racing {

// Only a column above 0 shifts: column 3 with a tile multiplier of 2 gives (6, 0, 0). Null data
// counts as column -1, so it gives the zero vector, as column 0 does.
Engine::Vector3 LeftBoundOffset(const Grids::GridDataManager* data) {
    const int left = data != nullptr ? data->LeftOverrideBoundsColumn : -1;
    return {left > 0 ? float(left) * data->TileSizeMultiplier() : 0.0f, 0.0f, 0.0f};
}

// --- Bookkeeping -------------------------------------------------------------------------

PuzzleSolution::PuzzleSolution(const std::vector<std::string>& trayItemIds)
    : m_AvailableGridObjectsIDsToCount(GenerateAvailabilityDictionary(trayItemIds)) {}

// Repeated ids add up, so the tray {a, b, a} becomes a: 2, b: 1.
std::map<std::string, int> PuzzleSolution::GenerateAvailabilityDictionary(const std::vector<std::string>& itemIds) {
    std::map<std::string, int> counts;
    for (const std::string& id : itemIds) ++counts[id];
    return counts;
}

// Checks only the newest gap against what earlier calls recorded, so it has to run once after each
// gap is added, in order. A false return doesn't undo the tile flags and item counts changed up to
// then. With no gap yet there is nothing to refuse.
bool PuzzleSolution::ValidateLastAddedPuzzleSegmentSolution() {
    if (m_PuzzleSegmentSolutions.empty()) return true;
    for (const GridObjectPlacement& placement : m_PuzzleSegmentSolutions.back()->GridObjectPlacements) {
        // A multi-track placement equal to one already counted skips both the tile check and the
        // item count; otherwise it would clash with its own flags and use up a second item.
        if (placement.HasMultipleTracks) {
            bool counted = false;
            for (const GridObjectPlacement& crossroad : m_CrossroadValidationList)
                counted = counted || crossroad.IsPlacementEquals(placement);
            if (counted) continue;  // one crossroad serving two gaps is laid once
        }
        bool compatible = true;
        for (const TilePlacement& tile : placement.TilePlacements) {
            auto found = m_PlacementTileToFlag.find(tile.TileId);
            if (found == m_PlacementTileToFlag.end()) {
                m_PlacementTileToFlag.emplace(tile.TileId, tile.PlacementFlag);
                continue;
            }
            // The comparison has to come before the merge, since the merged flag already contains
            // this tile's own. The merged value is what later placements on the tile are compared
            // with.
            if (!Tile::ArePlacementFlagsCompatible(tile.PlacementFlag, found->second)) compatible = false;
            found->second = Tile::Combine(found->second, tile.PlacementFlag);
        }
        // An item missing from the tray fails like one used up. With a count of 1, the first
        // placement takes it to 0 and a second of the same id is refused.
        auto available = m_AvailableGridObjectsIDsToCount.find(placement.GridObjectID());
        if (!compatible || available == m_AvailableGridObjectsIDsToCount.end() || available->second <= 0) return false;
        --available->second;
        if (placement.HasMultipleTracks) m_CrossroadValidationList.push_back(placement);
    }
    return true;
}

// Takes over just the gap solutions and the two end anchors, the same three things that ToJson
// writes for a segment.
SolvedSegment::SolvedSegment(const PuzzleSegment& segment)
    : m_SegmentSolutions(segment.SegmentSolutions),
      StartSegmentAnchor(segment.StartSegmentAnchor),
      EndSegmentAnchor(segment.EndSegmentAnchor) {}

// --- Writing -----------------------------------------------------------------------------

namespace {

using nlohmann::json;

// The JSON library dumps a NaN or infinite number as null, which ReadNumber then gives back as 0.
json WriteVector(Engine::Vector3 v) { return json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

json WriteAnchor(const PathfinderAnchor& anchor) {
    return json{{"m_AnchorPosition", WriteVector(anchor.m_AnchorPosition)},
                {"m_AnchorForward", WriteVector(anchor.m_AnchorForward)}};
}

// The member names here must match those in ReadSegmentSolution apart from case. A name changed on
// one side raises no error: the reader takes it as absent and fills in a default.
json WriteSegmentSolution(const PuzzleSegmentSolution& solution) {
    json placements = json::array();
    for (const GridObjectPlacement& placement : solution.GridObjectPlacements) {
        json tiles = json::array();
        // The flag goes out as its number, so renumbering the enum changes the meaning of text
        // already stored.
        for (const TilePlacement& tile : placement.TilePlacements)
            tiles.push_back(json{{"TileId", tile.TileId}, {"PlacementFlag", static_cast<int>(tile.PlacementFlag)}});
        placements.push_back(json{{"GridObjectID", placement.GridObjectID()},
                                  {"Position", WriteVector(placement.Position())},
                                  {"Rotation", WriteVector(placement.Rotation())},
                                  {"PlacementFromAnchor", WriteAnchor(placement.PlacementFromAnchor)},
                                  {"PlacementToAnchor", WriteAnchor(placement.PlacementToAnchor)},
                                  {"HasMultipleTracks", placement.HasMultipleTracks},
                                  {"TilePlacements", std::move(tiles)},
                                  {"IgnoreRotation", placement.IgnoreRotation}});
    }
    return json{{"GridObjectPlacements", std::move(placements)}};
}

// --- Reading -----------------------------------------------------------------------------

struct WrongKind : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Folds only A to Z, whatever the locale, so "tileid" matches "TileId" while bytes outside ASCII
// must be equal.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

/// The member of an object named without regard to case, or null (absent or JSON null).
const json* Member(const json& object, std::string_view name) {
    if (!object.is_object()) throw WrongKind("an object was expected");
    // The first match decides, even if it is null. The pointer returned points into the given
    // object, so it is good only while that document lives.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return it.value().is_null() ? nullptr : &it.value();
    return nullptr;
}

// Whole numbers pass as well as fractions, but a number in quotes throws.
float ReadNumber(const json* value) {
    if (value == nullptr) return 0.0f;
    if (!value->is_number()) throw WrongKind("a number was expected");
    return value->get<float>();
}

bool ReadBool(const json* value) {
    if (value == nullptr) return false;
    if (!value->is_boolean()) throw WrongKind("a boolean was expected");
    return value->get<bool>();
}

// The shared empty array is static because a reference is returned; a local one would be gone by
// the time the caller loops over it.
const json& ReadArray(const json* value) {
    static const json empty = json::array();
    if (value == nullptr) return empty;
    if (!value->is_array()) throw WrongKind("an array was expected");
    return *value;
}

Engine::Vector3 ReadVector(const json* value) {
    if (value == nullptr) return {};
    return {ReadNumber(Member(*value, "x")), ReadNumber(Member(*value, "y")), ReadNumber(Member(*value, "z"))};
}

PathfinderAnchor ReadAnchor(const json* value) {
    if (value == nullptr) return {};
    return {ReadVector(Member(*value, "m_AnchorPosition")), ReadVector(Member(*value, "m_AnchorForward"))};
}

// Takes a whole number in either form, 2 or 2.0, or an enum name in any case. The number is cast
// without a check against the declared flags.
Tile::ePlacementFlag ReadFlag(const json* value) {
    if (value == nullptr) return Tile::ePlacementFlag::NONE;
    if (value->is_number_integer()) return static_cast<Tile::ePlacementFlag>(value->get<int>());
    if (value->is_number()) {
        const double number = value->get<double>();
        // A fraction such as 2.5 isn't cut down to 2; it falls through to the throw at the end.
        if (number == std::floor(number)) return static_cast<Tile::ePlacementFlag>(static_cast<int>(number));
    }
    if (value->is_string()) {
        const std::string name = value->get<std::string>();
        for (const auto& entry : Engine::EnumEntries<Tile::ePlacementFlag>())
            if (SameName(entry.Name, name)) return entry.Value;
    }
    throw WrongKind("a tile placement flag was expected");
}

PuzzleSegmentSolutionPtr ReadSegmentSolution(const json& value) {
    auto solution = std::make_shared<PuzzleSegmentSolution>();
    for (const json& entry : ReadArray(Member(value, "GridObjectPlacements"))) {
        const json* id = Member(entry, "GridObjectID");
        if (id != nullptr && !id->is_string()) throw WrongKind("an item id was expected");
        // The last two arguments are both bools, multiple tracks before ignored rotation, so
        // swapping them would still compile.
        GridObjectPlacement placement(
            id != nullptr ? id->get<std::string>() : std::string(), ReadVector(Member(entry, "Position")),
            ReadVector(Member(entry, "Rotation")), ReadAnchor(Member(entry, "PlacementFromAnchor")),
            ReadAnchor(Member(entry, "PlacementToAnchor")), ReadBool(Member(entry, "HasMultipleTracks")),
            ReadBool(Member(entry, "IgnoreRotation")));
        for (const json& tile : ReadArray(Member(entry, "TilePlacements"))) {
            const json* tileId = Member(tile, "TileId");
            if (tileId != nullptr && !tileId->is_number()) throw WrongKind("a tile index was expected");
            // An absent tile index becomes 0, and one with a fraction is cut towards zero, 3.7 to
            // 3.
            placement.TilePlacements.emplace_back(tileId != nullptr ? tileId->get<int>() : 0,
                                                  ReadFlag(Member(tile, "PlacementFlag")));
        }
        solution->GridObjectPlacements.push_back(std::move(placement));
    }
    return solution;
}

}  // namespace

// Gap pointers are dereferenced unchecked, so none may be null. Only gaps and anchors are written;
// the item counts and tile flags used for validation are not, so reading the text doesn't bring
// them back.
std::string SolvedPuzzle::ToJson() const {
    json solutions = json::array();
    for (const PuzzleSolution& solution : m_PuzzleSolutions) {
        json gaps = json::array();
        for (const PuzzleSegmentSolutionPtr& gap : solution.PuzzleSegmentSolutions())
            gaps.push_back(WriteSegmentSolution(*gap));
        solutions.push_back(json{{"PuzzleSegmentSolutions", std::move(gaps)}});
    }
    json segments = json::array();
    for (const SolvedSegment& segment : m_SolvedSegments) {
        json gaps = json::array();
        for (const PuzzleSegmentSolutionPtr& gap : segment.SegmentSolutions())
            gaps.push_back(WriteSegmentSolution(*gap));
        segments.push_back(json{{"SegmentSolutions", std::move(gaps)},
                                {"StartSegmentAnchor", WriteAnchor(segment.StartSegmentAnchor)},
                                {"EndSegmentAnchor", WriteAnchor(segment.EndSegmentAnchor)}});
    }
    return json{{"PuzzleSolutions", std::move(solutions)}, {"SolvedSegments", std::move(segments)}}.dump();
}

std::optional<SolvedPuzzle> SolvedPuzzle::FromJson(std::string_view text, std::string_view logTag) {
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw, which
    // lets it be logged apart from a document of the wrong shape.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        TRDetamsel::LogError(logTag, "The solved puzzle is no JSON document; the map is read without solutions.");
        return std::nullopt;
    }
    // One bad value anywhere drops the whole puzzle, including what was read before it. Absent
    // lists are no error: {} gives a puzzle with no solutions and no segments, while a top-level
    // array or null throws in Member and ends as nullopt.
    try {
        std::vector<PuzzleSolution> solutions;
        for (const json& entry : ReadArray(Member(document, "PuzzleSolutions"))) {
            PuzzleSolution solution;
            for (const json& gap : ReadArray(Member(entry, "PuzzleSegmentSolutions")))
                solution.AddPuzzleSegmentSolution(ReadSegmentSolution(gap));
            solutions.push_back(std::move(solution));
        }
        std::vector<SolvedSegment> segments;
        for (const json& entry : ReadArray(Member(document, "SolvedSegments"))) {
            std::vector<PuzzleSegmentSolutionPtr> gaps;
            for (const json& gap : ReadArray(Member(entry, "SegmentSolutions")))
                gaps.push_back(ReadSegmentSolution(gap));
            segments.emplace_back(std::move(gaps), ReadAnchor(Member(entry, "StartSegmentAnchor")),
                                  ReadAnchor(Member(entry, "EndSegmentAnchor")));
        }
        return SolvedPuzzle(std::move(solutions), std::move(segments));
    } catch (const std::exception& error) {
        TRDetamsel::LogError(logTag, std::string("The solved puzzle does not read (")
                                         .append(error.what())
                                         .append("); the map is read without solutions."));
        return std::nullopt;
    }
}

}  // namespace Tamsel::Racing
