/*
 * Replaces the gift order with the one in the configuration file. The old list is dropped first,
 * so a missing or non-array member leaves it empty; items that are not texts are skipped.
 */
#include "game/challenges/ToyboxConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Racing {

void ToyboxConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    OrderedUnlockableTrackPieces.clear();
    const auto& values = jsonFile.Values();
    const Json::JsonValue* pieces = values ? values->Find(Keys::TRACK_PIECES) : nullptr;
    const Json::JsonArray* list = pieces ? pieces->TryArray() : nullptr;
    if (list == nullptr) return;
    for (const Json::JsonValue& item : *list)
        if (const std::string* id = item.TryString()) OrderedUnlockableTrackPieces.push_back(*id);
}

}  // namespace Tamsel::Racing
