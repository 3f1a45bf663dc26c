// The toybox's gift order, from the remote configuration "ToyboxConfiguration":
// the item ids of the track pieces in the order they are given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class ToyboxConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "ToyboxConfiguration";
    struct Keys {
        static constexpr std::string_view TRACK_PIECES = "TRACK_PIECES";
    };

    std::vector<std::string> OrderedUnlockableTrackPieces;  // the gift order

    std::string_view Key() const override { return CONFIG_FILENAME; }
    /// The list is emptied, then filled from "TRACK_PIECES" when it is an array.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
};

}  // namespace Tamsel::Racing
