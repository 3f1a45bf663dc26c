// The saved status of one track reward: unlocked, and when. Each track's
// record is a JSON text in the save manager under "TrackDataStatus_{id}".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Racing {

class TrackStatus {
public:
    static constexpr std::string_view SAVE_KEY_FORMAT = "TrackDataStatus_{0}";

    bool m_Unlocked = false;                // the player owns the track
    Platform::DateTime m_UnlockedDateTime;  // when it was unlocked (minimum when never)

    /// The save key of a track's record.
    static std::string SaveKey(std::string_view id);
    /// The record saved for the id, or a new (locked) record when nothing is
    /// saved or the text cannot be read; never null.
    static std::shared_ptr<TrackStatus> Load(std::string_view id);
    /// Saves the record under the id (cloud mirroring allowed); a null
    /// record is an ArgumentNullException.
    static void Save(std::string_view id, const std::shared_ptr<TrackStatus>& record);
    /// Saves this record under the id.
    void Save(std::string_view id) const;

    /// The record as its JSON text.
    std::string ToJson() const;
    /// The record of a JSON text; nothing when the text is not one.
    static std::optional<TrackStatus> FromJson(std::string_view text);
};

}  // namespace Tamsel::Racing
