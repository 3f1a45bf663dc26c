// One stored entry of a serializable map: a key and a value, both stored
// fields ("_key", "_value"). Pair types of the maps derive from it.
#pragma once

#include <utility>

#include "engine/content/FieldTable.h"

namespace Tamsel::Types {

template <typename TKey, typename TValue>
class SerializableKeyValuePair {
public:
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}
    virtual ~SerializableKeyValuePair() = default;

    const TKey& Key() const noexcept { return _key; }
    void SetKey(TKey key) { _key = std::move(key); }
    const TValue& Value() const noexcept { return _value; }
    void SetValue(TValue value) { _value = std::move(value); }

    /// Both parts at once.
    void Deconstruct(TKey& key, TValue& value) const {
        key = _key;
        value = _value;
    }

    /// The stored fields, for this pair type and the types derived from it.
    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_key", &SerializableKeyValuePair::_key);
        f.Field("_value", &SerializableKeyValuePair::_value);
    }

private:
    TKey _key{};
    TValue _value{};
};

}  // namespace Tamsel::Types
