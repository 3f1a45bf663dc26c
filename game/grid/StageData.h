// One track record of the user's track store.
// Stand-in: the remaining record fields (dates, likes, quality).
// It holds the track's id and name, the slot flags and when it was last
// played. Its JSON form (the general serializer's, keys as the property
// names) is what the slot file holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing {

class StageData {
public:
    std::string StageName;
    std::string StageId;
    bool IsEmpty = true;             // the slot holds no playable track
    bool IsPuzzleChallenge = false;  // a raced puzzle layout, never shown among the user's tracks
    int LapsCount = 0;
    Platform::DateTime LastTimePlayed{Platform::DateTime::MAX_TICKS};  // set when a scene of the stage starts

    std::string ToJson() const;
    /// The record of a JSON text; nothing when the text is not one.
    static std::optional<StageData> FromJson(std::string_view text);
};

}  // namespace Tamsel::Racing
