// The loose object model that the framework's JSON codec reads into and
// writes from. A value is null, a boolean, a number, an integer (only when
// built by code: parsed numbers are always doubles), a text, an array or an
// object. Arrays and objects are shared by reference, as tables and lists are
// everywhere in the framework: reading a nested object out of a parsed
// document gives that same object, not a copy. Objects keep their members in
// insertion order; a member set again keeps its place and takes the new value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Tamsel::Json {

class JsonValue;
class JsonObject;
struct JsonObjectBuilder;

/// The memory of one decoded text's containers: blocks taken in order from
/// chunks that go back together when the last container of the text is
/// gone. Blocks are taken only while the text is read, on the reading
/// thread; once the read is done the arena is sealed and gives no more.
class JsonArena {
public:
    JsonArena() = default;
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;
    ~JsonArena();

    /// A block of `bytes` at `alignment` (at most the heap's), or null once
    /// sealed or for a block too large to share a chunk (left to the heap).
    void* Take(std::size_t bytes, std::size_t alignment);
    /// The read is done: later blocks come from the heap.
    void Seal() noexcept { m_Sealed = true; }
    /// Whether `block` was taken from this arena.
    bool Owns(const void* block) const noexcept;

private:
    struct Chunk {
        std::byte* Bytes = nullptr;
        std::size_t Size = 0;
    };
    void* TakeFromNewChunk(std::size_t bytes);

    std::vector<Chunk> m_Chunks;  // in address order
    Chunk m_Current;              // the chunk blocks are taken from
    std::size_t m_Used = 0;       // of the current chunk
    bool m_Sealed = false;
};

/// Gives a container's storage from a text's arena while it is read (and
/// keeps the arena while the container lives), else from the heap. The
/// default one is the heap's alone; a copy of a container takes the heap.
template <typename T>
class JsonAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    JsonAllocator() noexcept = default;
    explicit JsonAllocator(std::shared_ptr<JsonArena> arena) noexcept : m_Arena(std::move(arena)) {}
    template <typename U>
    JsonAllocator(const JsonAllocator<U>& other) noexcept : m_Arena(other.m_Arena) {}

    T* allocate(std::size_t count) {
        if (m_Arena) {
            if (void* block = m_Arena->Take(count * sizeof(T), alignof(T))) return static_cast<T*>(block);
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (m_Arena && m_Arena->Owns(block)) return;
        std::allocator<T>().deallocate(block, count);
    }
    JsonAllocator select_on_container_copy_construction() const noexcept { return JsonAllocator(); }

    template <typename U>
    bool operator==(const JsonAllocator<U>& other) const noexcept {
        return m_Arena == other.m_Arena;
    }

private:
    template <typename U>
    friend class JsonAllocator;
    std::shared_ptr<JsonArena> m_Arena;
};

/// An ordered list of values: the model of a JSON array.
using JsonArray = std::vector<JsonValue, JsonAllocator<JsonValue>>;
using JsonArrayPtr = std::shared_ptr<JsonArray>;
using JsonObjectPtr = std::shared_ptr<JsonObject>;

/// One value of the model.
class JsonValue {
public:
    /// The kinds a value can hold.
    enum class eKind : std::uint8_t { Null, Boolean, Number, Integer, String, Array, Object };

    JsonValue() noexcept = default;
    JsonValue(const JsonValue&) = default;
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue&) = default;
    JsonValue& operator=(JsonValue&&) noexcept = default;
    ~JsonValue() = default;

    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) noexcept : m_Data(value) {}
    JsonValue(double value) noexcept : m_Data(value) {}
    /// A float is widened to the double of equal value.
    JsonValue(float value) noexcept : m_Data(static_cast<double>(value)) {}
    /// A single character is a one-character text.
    JsonValue(char value) : m_Data(std::string(1, value)) {}
    JsonValue(std::string value) noexcept : m_Data(std::move(value)) {}
    JsonValue(std::string_view value) : m_Data(std::string(value)) {}
    JsonValue(const char* value) : m_Data(std::string(value)) {}
    /// A null array or object pointer is the null value.
    JsonValue(JsonArrayPtr value) noexcept;
    JsonValue(JsonObjectPtr value) noexcept;

    /// Integers of every width are kept exactly; an unsigned value beyond the
    /// 64-bit signed range becomes a number.
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    JsonValue(T value)
    noexcept {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                m_Data = static_cast<double>(value);
                return;
            }
        }
        m_Data = static_cast<std::int64_t>(value);
    }

    /// An enumeration value is kept as its number.
    template <typename E>
        requires std::is_enum_v<E> JsonValue(E value)
    noexcept : JsonValue(static_cast<std::underlying_type_t<E>>(value)) {}

    eKind Kind() const noexcept { return static_cast<eKind>(m_Data.index()); }
    bool IsNull() const noexcept { return Kind() == eKind::Null; }
    bool IsBool() const noexcept { return Kind() == eKind::Boolean; }
    bool IsNumber() const noexcept { return Kind() == eKind::Number; }
    bool IsInteger() const noexcept { return Kind() == eKind::Integer; }
    bool IsString() const noexcept { return Kind() == eKind::String; }
    bool IsArray() const noexcept { return Kind() == eKind::Array; }
    bool IsObject() const noexcept { return Kind() == eKind::Object; }

    /// The held value; each getter requires the matching kind (checked: a
    /// mismatch throws std::bad_variant_access).
    bool AsBool() const { return std::get<bool>(m_Data); }
    double AsNumber() const { return std::get<double>(m_Data); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(m_Data); }
    const std::string& AsString() const { return std::get<std::string>(m_Data); }
    const JsonArrayPtr& AsArray() const { return std::get<JsonArrayPtr>(m_Data); }
    const JsonObjectPtr& AsObject() const { return std::get<JsonObjectPtr>(m_Data); }

    /// The held value when it is of that kind, else null.
    const bool* TryBool() const noexcept { return std::get_if<bool>(&m_Data); }
    const double* TryNumber() const noexcept { return std::get_if<double>(&m_Data); }
    const std::int64_t* TryInteger() const noexcept { return std::get_if<std::int64_t>(&m_Data); }
    const std::string* TryString() const noexcept { return std::get_if<std::string>(&m_Data); }
    JsonArray* TryArray() const noexcept;
    JsonObject* TryObject() const noexcept;

    /// The value's own equality: equal kinds and equal values, arrays and
    /// objects by identity. A number never equals an integer.
    bool Equals(const JsonValue& other) const noexcept;

private:
    std::variant<std::nullptr_t, bool, double, std::int64_t, std::string, JsonArrayPtr, JsonObjectPtr> m_Data{nullptr};
};

/// A table from text keys to values: the model of a JSON object. Members keep
/// the order they were first set in; look-ups are by exact (byte-wise) key.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using EntryList = std::vector<Entry, JsonAllocator<Entry>>;
    using const_iterator = EntryList::const_iterator;

    JsonObject() = default;
    JsonObject(std::initializer_list<Entry> entries);
    /// An empty table whose members live where `allocator` puts them.
    explicit JsonObject(JsonAllocator<Entry> allocator) noexcept : m_Entries(std::move(allocator)) {}

    std::size_t Count() const noexcept { return m_Entries.size(); }
    bool Empty() const noexcept { return m_Entries.empty(); }
    bool ContainsKey(std::string_view key) const noexcept { return Find(key) != nullptr; }

    /// The value stored under the key, or null when the key is absent.
    const JsonValue* Find(std::string_view key) const noexcept;
    JsonValue* Find(std::string_view key) noexcept;

    /// Stores the value under the key, replacing a present value in place.
    void Set(std::string_view key, JsonValue value);
    /// The value under the key, added as null when absent.
    JsonValue& operator[](std::string_view key);
    /// Removes the key; false when it was absent.
    bool Remove(std::string_view key);
    void Clear() noexcept;

    const EntryList& Entries() const noexcept { return m_Entries; }
    const_iterator begin() const noexcept { return m_Entries.begin(); }
    const_iterator end() const noexcept { return m_Entries.end(); }

    /// Makes room for `count` members in all, so that setting them moves nothing.
    void Reserve(std::size_t count) { m_Entries.reserve(count); }

private:
    // The codec's reader fills a table with the members it has read at once.
    friend struct JsonObjectBuilder;

    // Tables up to this size are searched in order; larger ones keep an index.
    static constexpr std::size_t INDEX_THRESHOLD = 16;

    std::ptrdiff_t IndexOf(std::string_view key) const noexcept;
    // Adds a member known to be absent at the end.
    template <typename Key>
    void Append(Key&& key, JsonValue&& value);
    void RebuildIndex();

    EntryList m_Entries;  // members in order
    // Large tables only: an open-addressing table over the members'
    // positions (position + 1; 0 is a free slot), its size a power of two at
    // least twice the member count. The keys stay in the members alone.
    std::vector<std::uint32_t> m_Index;
};

// Written out rather than defaulted: GCC 12 reports a false "may be used
// uninitialized" for the defaulted move of this variant at -O2.
inline JsonValue::JsonValue(JsonValue&& other) noexcept {
    switch (other.Kind()) {
        case eKind::Null:
            break;
        case eKind::Boolean:
            m_Data.emplace<bool>(*std::get_if<bool>(&other.m_Data));
            break;
        case eKind::Number:
            m_Data.emplace<double>(*std::get_if<double>(&other.m_Data));
            break;
        case eKind::Integer:
            m_Data.emplace<std::int64_t>(*std::get_if<std::int64_t>(&other.m_Data));
            break;
        case eKind::String:
            m_Data.emplace<std::string>(std::move(*std::get_if<std::string>(&other.m_Data)));
            break;
        case eKind::Array:
            m_Data.emplace<JsonArrayPtr>(std::move(*std::get_if<JsonArrayPtr>(&other.m_Data)));
            break;
        case eKind::Object:
            m_Data.emplace<JsonObjectPtr>(std::move(*std::get_if<JsonObjectPtr>(&other.m_Data)));
            break;
    }
}

/// New empty shared containers.
inline JsonObjectPtr MakeObject() { return std::make_shared<JsonObject>(); }
inline JsonObjectPtr MakeObject(std::initializer_list<JsonObject::Entry> entries) {
    return std::make_shared<JsonObject>(entries);
}
inline JsonArrayPtr MakeArray() { return std::make_shared<JsonArray>(); }
inline JsonArrayPtr MakeArray(std::initializer_list<JsonValue> values) { return std::make_shared<JsonArray>(values); }

}  // namespace Tamsel::Json
