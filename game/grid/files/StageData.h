// One track slot of the user's track store: the track's id and name, its
// dates, lap count, flags and shared-world data. The track itself is the
// track file named by the id, its thumbnails lie beside it. Its JSON form
// (keys = the property names, in this order; dates as ISO 8601 with up to
// seven fraction digits and, for local times, the offset from UTC) is what
// the slot file holds, one text per record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing::Grids {

#define RACING_MAP_QUALITY_LIST(X) X(NONE, 0) X(BASIC, 1) X(GREAT, 2) X(EPIC, 3) X(EPIC_PLUS, 4)
ENGINE_ENUM(eMapQuality, int, RACING_MAP_QUALITY_LIST)

class StageData {
public:
    static constexpr std::string_view NEW_TRACK = "NEW TRACK";
    static constexpr std::string_view TRACK_UNTITLED_KEY = "TRACK_UNTITLED";

    /// A fresh empty record with a new id.
    StageData();

    int StageCharacter = 0;
    std::string StageName;
    std::string StageId;
    Platform::DateTime StageCreatedDate{Platform::DateTime::MAX_TICKS};
    bool IsEmpty = true;
    bool IsPuzzleChallenge = false;
    bool HasDisconnectedStartTrack = false;
    int LapsCount = 0;
    int TimesEdited = 0;
    bool UserHasLiked = false;
    int LikeCount = 0;
    bool IsWorldwideMap = false;
    Platform::DateTime LastTimePlayed{Platform::DateTime::MAX_TICKS};
    eMapQuality MapQuality = eMapQuality::NONE;
    Platform::DateTime LastTimeLikeCountUpdated{Platform::DateTime::MAX_TICKS};
    bool LikeCountRecentlyUpdated = false;

    /// Back to an empty slot (a new id when asked); the puzzle flag, the
    /// character and the like-refresh data stay.
    void ResetValues(bool resetStageId);

    std::string ToJson() const;
    /// The record of a JSON text; nothing when the text is not an object or
    /// a member has the wrong kind.
    static std::optional<StageData> FromJson(std::string_view text);

    /// The file name of a shipped shared track: the map quality's name, "_",
    /// the stage name, "_" and the stage id.
    std::string SharedTrackFileName() const;

    /// ISO 8601 text of a date: seven fraction digits at most (trailing zeros
    /// dropped), "Z" for UTC, the offset for a local time.
    static std::string FormatDate(const Platform::DateTime& date);
    static std::optional<Platform::DateTime> ParseDate(std::string_view text);
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::eMapQuality;
using Grids::StageData;
}  // namespace Tamsel::Racing
