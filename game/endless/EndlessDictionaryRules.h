// How the endless runner's editor dictionaries are rebuilt from their
// stored pair lists: in list order, a repeated enumeration key goes under
// the key's next number (dropped when that is taken too), a repeated track
// id under a new GUID text.
#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/core/security/SecureRandom.h"

namespace Tamsel::Racing::EndlessDictionaryRules {

template <typename TPair, typename TKey, typename TValue>
void RebuildByNextNumber(const std::vector<TPair>& pairs, Collections::OrderedDictionary<TKey, TValue>& map) {
    map.Clear();
    for (const TPair& pair : pairs) {
        if (map.TryAdd(pair.Key(), pair.Value())) continue;
        map.TryAdd(static_cast<TKey>(static_cast<int>(pair.Key()) + 1), pair.Value());
    }
}

template <typename TPair, typename TValue>
void RebuildByNewGuid(const std::vector<TPair>& pairs, Collections::OrderedDictionary<std::string, TValue>& map) {
    map.Clear();
    for (const TPair& pair : pairs)
        if (!map.TryAdd(pair.Key(), pair.Value())) map.TryAdd(Security::SecureRandom::NewGuid(), pair.Value());
}

}  // namespace Tamsel::Racing::EndlessDictionaryRules
