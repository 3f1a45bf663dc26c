/*
 * Turns a JSON document into the override list and, in the other direction, builds that list from
 * the patterns marked in the book. Both load methods end in LoadFromJsonText, which parses, strips
 * the configuration's own members, lets the field table fill the record and then replaces unknown
 * tile numbers. The insert, query and clear methods share two helpers that identify a pattern by
 * difficulty and name alone, so an insert leaves one entry for that pair in its list.
 */
#include "game/endless/TileObjectOverridesConfiguration.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/SerializationContext.h"
#include "framework/core/json/JsonFile.h"

namespace Tamsel::Racing {

using Overrides = TileObjectOverridesConfiguration;

void Overrides::PatternOverride::DescribeFields(Engine::FieldTable<PatternOverride>& f) {
    f.Field("m_PatternDifficulty", &PatternOverride::m_PatternDifficulty);
    f.Field("m_PatternName", &PatternOverride::m_PatternName);
}

void Overrides::AddedPatternOverride::DescribeFields(Engine::FieldTable<AddedPatternOverride>& f) {
    f.Inherit<PatternOverride>();
    f.Field("m_Tiles", &AddedPatternOverride::m_Tiles);
}

void Overrides::TrackPieceOverrideData::DescribeFields(Engine::FieldTable<TrackPieceOverrideData>& f) {
    f.Field("m_TrackPieceName", &TrackPieceOverrideData::m_TrackPieceName);
    f.Field("m_RemovedPatterns", &TrackPieceOverrideData::m_RemovedPatterns);
    f.Field("m_AddedPatterns", &TrackPieceOverrideData::m_AddedPatterns);
}

void Overrides::DescribeFields(Engine::FieldTable<TileObjectOverridesConfiguration>& f) {
    f.Field("m_OverrideList", &TileObjectOverridesConfiguration::m_OverrideList);
}

namespace {

template <typename List, typename Item>
void RemoveEqual(List& list, const Item& item) {
    // The cast to the base compares difficulty and name and leaves the tiles out, so an added
    // pattern matches whatever its tiles are. The item must not be an element of the list, because
    // erasing moves the entries it would refer to.
    std::erase_if(list,
                  [&item](const auto& entry) { return static_cast<const Overrides::PatternOverride&>(entry) == item; });
}

template <typename List>
bool ContainsEqual(const List& list, const Overrides::PatternOverride& item) {
    return std::any_of(list.begin(), list.end(), [&item](const auto& entry) {
        return static_cast<const Overrides::PatternOverride&>(entry) == item;
    });
}

}  // namespace

void Overrides::TrackPieceOverrideData::InsertAddedPatternOverride(const AddedPatternOverride& added) {
    // Replaces rather than merges: adding (EASY, "A") a second time with other tiles keeps just
    // the newer tiles, now at the end of the list.
    RemoveEqual(m_AddedPatterns, static_cast<const PatternOverride&>(added));
    m_AddedPatterns.push_back(added);
}

void Overrides::TrackPieceOverrideData::InsertRemovedPatternOverride(const PatternOverride& removed) {
    RemoveEqual(m_RemovedPatterns, removed);
    m_RemovedPatterns.push_back(removed);
}

bool Overrides::TrackPieceOverrideData::HasAddedOverride(const PatternOverride& pattern) const {
    return ContainsEqual(m_AddedPatterns, pattern);
}

bool Overrides::TrackPieceOverrideData::HasRemovalOverride(const PatternOverride& pattern) const {
    return ContainsEqual(m_RemovedPatterns, pattern);
}

void Overrides::TrackPieceOverrideData::ClearAddedPatternOverride(const PatternOverride& pattern) {
    RemoveEqual(m_AddedPatterns, pattern);
}

void Overrides::TrackPieceOverrideData::ClearRemovedPatternOverride(const PatternOverride& pattern) {
    RemoveEqual(m_RemovedPatterns, pattern);
}

void Overrides::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    // With no values in the file the current list stays as it is.
    if (jsonFile.Values() == nullptr) return;
    LoadFromJsonText(jsonFile.ToJson(false));
}

void Overrides::LoadFromJsonText(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the check below also covers parse errors. That check has to come before the erase calls,
    // which throw on a non-object.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Engine::Debug::LogError("[TileObjectOverridesConfiguration] The document is not a JSON object; it is ignored.");
        return;
    }
    // The configuration's own members are not fields of the record.
    for (std::string_view member : {std::string_view("Metadata"), FiltersKey, PriorityKey, ContentKey})
        document.erase(std::string(member));
    Engine::ReadContext context{std::string(FILE_NAME)};
    Engine::FieldTable<TileObjectOverridesConfiguration>::Get().Read(*this, document, context);
    for (TrackPieceOverrideData& piece : m_OverrideList)
        for (AddedPatternOverride& added : piece.m_AddedPatterns)
            for (TileObject::eTileType& tile : added.m_Tiles) {
                // The document carries plain numbers, so one outside the enumeration can arrive
                // here; 16, for example, names no tile type and becomes NONE, while the grid keeps
                // its length.
                if (TileObject::IsKnownTileType(tile)) continue;
                Engine::Debug::LogError(Tamsel::Format(
                    "[TileObjectOverridesConfiguration] The pattern \"{0}\" of {1} names the unknown tile {2}; it "
                    "reads as NONE.",
                    added.m_PatternName, piece.m_TrackPieceName, static_cast<int>(tile)));
                tile = TileObject::eTileType::NONE;
            }
}

void Overrides::SetAllOverrides(const std::vector<TileObject::TracksPattern>& trackPiecePatterns) {
    m_OverrideList.clear();
    for (const TileObject::TracksPattern& track : trackPiecePatterns) {
        TrackPieceOverrideData data;
        data.m_TrackPieceName = track.m_Name;
        for (const TileObject::DifficultyPattern& difficulty : track.m_TracksPatterns)
            for (const TileObject::TrackPiecePattern& pattern : difficulty.m_DifficultyPattern) {
                // A pattern carrying both marks is exported as an addition only.
                if (pattern.m_IsMarkedAsAddOverride)
                    data.InsertAddedPatternOverride({difficulty.m_Name, pattern.m_Name, pattern.m_Tiles});
                else if (pattern.m_IsMarkedAsRemoveOverride)
                    data.InsertRemovedPatternOverride({difficulty.m_Name, pattern.m_Name});
            }
        // Pieces without marked patterns still get an entry, with both lists empty.
        m_OverrideList.push_back(std::move(data));
    }
}

}  // namespace Tamsel::Racing
