/*
 * Rebuilds the live platform-to-mask map from the stored pair list after loading.
 */
#include "framework/meta/ui/styles/PlatformStyleMaskDictionary.h"

#include <cstddef>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::UI {

void PlatformStyleMaskPair::DescribeFields(Engine::FieldTable<PlatformStyleMaskPair>& f) {
    SerializableKeyValuePair::DescribeFields(f);
}

void PlatformStyleMaskDictionary::OnAfterDeserialize() {
    // Emptied first, or entries of an earlier rebuild would count as duplicates and shift the keys
    // below.
    _dictionary.Clear();
    for (std::size_t i = 0; i < KeyValuePairList.size(); ++i) {
        const PlatformStyleMaskPair& pair = KeyValuePairList[i];
        Engine::RuntimePlatform key = pair.Key();
        // For example, a pair at index 2 whose platform value 11 is already taken goes under 13.
        if (_dictionary.ContainsKey(key))
            key = static_cast<Engine::RuntimePlatform>(static_cast<int>(key) + static_cast<int>(i));
        _dictionary.TryAdd(key, pair.Value());
    }
}

void PlatformStyleMaskDictionary::DescribeFields(Engine::FieldTable<PlatformStyleMaskDictionary>& f) {
    EditableSerializableDictionary::DescribeFields(f);
}

}  // namespace Tamsel::UI
