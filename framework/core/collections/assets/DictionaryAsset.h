// A data asset that holds a dictionary. The stored form is two parallel
// lists ("_keys", "_values"): entry i of one belongs to entry i of the other,
// in the order of insertion. The working dictionary ("_data") is rebuilt from
// them after loading; every change made through the asset's own operations is
// carried into the lists. Broken stored data is logged: lists of different
// lengths load as an empty dictionary, and a repeated key is left out (the
// first one wins) while the rest still loads. A read-only dictionary refuses
// setting, adding and removing entries; Clear still works.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/core/extensions/Nullability.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Collections::Assets {

template <typename TKey, typename TValue>
class DictionaryAsset : public Engine::DataAsset {
public:
    using Dictionary = OrderedDictionary<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename Dictionary::const_iterator;

    /// The value of the key: ArgumentNullException ("key") for a missing
    /// key, KeyNotFoundException ("key") for an absent one.
    virtual const TValue& operator[](const TKey& key) const {
        CheckKey(key);
        if (const TValue* value = Data().Find(key)) return *value;
        throw KeyNotFoundException("key");
    }
    /// Sets the value; a listed key keeps its place, a new one is appended.
    virtual void Set(const TKey& key, TValue value) {
        CheckKey(key);
        ThrowIfReadOnly();
        Data().Set(key, value);
        const auto listed = std::find(_keys.begin(), _keys.end(), key);
        if (listed != _keys.end()) {
            const auto position = static_cast<std::size_t>(listed - _keys.begin());
            if (position < _values.size()) _values[position] = std::move(value);
        } else {
            _keys.push_back(key);
            _values.push_back(std::move(value));
        }
    }
    virtual std::vector<TKey> Keys() const { return Data().Keys(); }
    virtual std::vector<TValue> Values() const { return Data().Values(); }
    virtual bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return Data().ContainsKey(key);
    }
    /// Adds an entry: ArgumentException ("key") when the key is present
    /// (tested before the read-only flag).
    virtual void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (Data().ContainsKey(key)) throw ArgumentException("key");
        ThrowIfReadOnly();
        Data().Add(key, value);
        _keys.push_back(key);
        _values.push_back(std::move(value));
    }
    virtual bool Remove(const TKey& key) {
        CheckKey(key);
        ThrowIfReadOnly();
        if (!Data().Remove(key)) return false;
        const auto listed = std::find(_keys.begin(), _keys.end(), key);
        if (listed != _keys.end()) {
            const auto position = listed - _keys.begin();
            _keys.erase(listed);
            if (static_cast<std::size_t>(position) < _values.size()) _values.erase(_values.begin() + position);
        }
        return true;
    }
    /// True and the value, or false and the default.
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        CheckKey(key);
        if (const TValue* found = Data().Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    virtual int Count() const { return static_cast<int>(Data().Count()); }
    virtual bool IsReadOnly() const { return _isReadOnly; }
    /// Refused when read-only; a present key throws the dictionary's own error.
    virtual void AddPair(const Pair& pair) {
        ThrowIfReadOnly();
        Data().Add(pair.first, pair.second);
        _keys.push_back(pair.first);
        _values.push_back(pair.second);
    }
    /// Empties the dictionary and both lists (also when read-only).
    virtual void Clear() {
        Data().Clear();
        _keys.clear();
        _values.clear();
    }
    /// Whether the pair's key is present; the value is not compared.
    virtual bool ContainsPair(const Pair& pair) const { return Data().ContainsKey(pair.first); }
    /// Copies the entries in order into the array from `arrayIndex`.
    virtual void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < Data().Count()) {
            throw ArgumentOutOfRangeException("arrayIndex");
        }
        std::copy(Data().begin(), Data().end(), array.begin() + arrayIndex);
    }
    /// Removes the pair's key, whatever its value.
    virtual bool RemovePair(const Pair& pair) {
        ThrowIfReadOnly();
        return Remove(pair.first);
    }

    const_iterator begin() const { return Data().begin(); }
    const_iterator end() const { return Data().end(); }

    /// Before a save: the lists are already up to date.
    void OnBeforeSerialize() override {}

    /// After loading: the dictionary rebuilt from the lists.
    void OnAfterDeserialize() override {
        if (_keys.size() != _values.size()) {
            Debugging::Detamsel::LogErrorFormat("DictionaryAsset",
                                                "{0}: {1} stored keys but {2} values; the dictionary is left empty.",
                                                name(), _keys.size(), _values.size());
            return;
        }
        _data = CreateCollection({});
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (Extensions::Nullability::IsNull(_keys[i]) || !_data->TryAdd(_keys[i], _values[i])) {
                Debugging::Detamsel::LogErrorFormat(
                    "DictionaryAsset", "{0}: the stored key at position {1} is missing or repeated; it is left out.",
                    name(), i);
            }
        }
    }

    /// The working dictionary, made empty on first use (changes through it
    /// bypass the stored lists and the read-only flag).
    Dictionary& Data() {
        if (!_data) _data = CreateCollection({});
        return *_data;
    }
    const Dictionary& Data() const { return const_cast<DictionaryAsset*>(this)->Data(); }
    std::vector<TKey>& SerializedKeys() { return _keys; }
    std::vector<TValue>& SerializedValues() { return _values; }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_keys", &DictionaryAsset::_keys);
        f.Field("_values", &DictionaryAsset::_values);
        f.Field("_isReadOnly", &DictionaryAsset::_isReadOnly);
    }

protected:
    /// A dictionary of the pairs (a repeated key throws ArgumentException);
    /// derived assets may make another kind.
    virtual Dictionary CreateCollection(std::span<const Pair> items) const {
        Dictionary dictionary;
        for (const Pair& item : items) dictionary.Add(item.first, item.second);
        return dictionary;
    }

    std::vector<TKey> _keys;      // the serialized keys
    std::vector<TValue> _values;  // the serialized values
    bool _isReadOnly = false;     // whether the collection is read-only

private:
    static void CheckKey(const TKey& key) {
        if (Extensions::Nullability::IsNull(key)) throw ArgumentNullException("key");
    }
    void ThrowIfReadOnly() const {
        if (_isReadOnly) throw NotSupportedException("");
    }

    std::optional<Dictionary> _data;  // the working dictionary
};

}  // namespace Tamsel::Collections::Assets
