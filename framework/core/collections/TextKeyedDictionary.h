// The maps with text keys that a designer edits. After a load, a key that is
// empty or already taken is made unique by appending the pair's position in
// the list (a second "Ramp" at position 3 becomes "Ramp3", an empty key at
// position 0 becomes "0"), again and again until no entry has it, so every
// stored pair reaches the live map. The next store writes the new keys.
#pragma once

#include <string>

#include "framework/core/collections/EditableSerializableDictionary.h"

namespace Tamsel::Types {

template <typename TValue, typename TKeyValuePair = SerializableKeyValuePair<std::string, TValue>>
class TextKeyedDictionary : public EditableSerializableDictionary<std::string, TValue, TKeyValuePair> {
public:
    void OnAfterDeserialize() override {
        this->_dictionary.Clear();
        for (std::size_t i = 0; i < this->KeyValuePairList.size(); ++i) {
            const TKeyValuePair& pair = this->KeyValuePairList[i];
            std::string key = pair.Key();
            if (key.empty() || this->_dictionary.ContainsKey(key)) {
                const std::string suffix = std::to_string(i);
                do {
                    key += suffix;
                } while (this->_dictionary.ContainsKey(key));
            }
            this->_dictionary.Add(key, pair.Value());
        }
    }
};

}  // namespace Tamsel::Types
