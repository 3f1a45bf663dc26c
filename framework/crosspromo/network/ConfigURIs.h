// The creatives of one app or placement: media paths relative to the content
// host, each with a weight, and the pick of one by weight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Network {

struct CreativeInfo {
    std::optional<std::string> URI;
    float Weight = 100.0f;
};

struct ConfigURIs {
    std::vector<CreativeInfo> Creatives;
    std::optional<std::string> WeightSelectedURI;

    /// One creative per object of the list, in order: "URI" (a value that is
    /// no text is skipped with a warning) and "Weight" (an integer, 100 when
    /// absent). Entries that are no objects are skipped.
    static ConfigURIs FromArrayList(const Json::JsonArray& entries);
    /// A creative drawn by weight; none when the weights add up to nothing.
    const CreativeInfo* GetRandomWeightedIndex() const;
    /// The same with the draw given (0 to 1, both included).
    const CreativeInfo* GetWeightedIndex(float draw) const;
    /// Keeps the pick's URI; a null pick leaves the last one.
    void CalculateWeightedCreative();
};

}  // namespace Tamsel::Network
