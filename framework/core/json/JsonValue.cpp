#include "framework/core/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace Tamsel::Json {

namespace {

// An arena's chunks double from the first size up to the largest, which stays
// below the size the heap maps fresh pages for (a decoded text's chunks are
// given back together, and pages mapped fresh for each text would fault in
// again on every read). The largest chunks a thread gives back are kept for
// its next reads, up to a few; a block larger than a quarter of the largest
// chunk is left to the heap.
constexpr std::size_t kJsonArenaFirstChunkBytes = std::size_t(4) << 10;
constexpr std::size_t kJsonArenaLargestChunkBytes = std::size_t(64) << 10;
constexpr std::size_t kJsonArenaLargestBlock = kJsonArenaLargestChunkBytes / 4;
constexpr std::size_t kJsonArenaKeptChunks = 64;

// The thread's kept chunks. Plain values, so that an arena given back late
// in the thread's end (by a static table, at exit) still finds them; the
// guard frees them at the thread's end and closes the pool.
thread_local std::array<std::byte*, kJsonArenaKeptChunks> t_JsonArenaKept{};
thread_local std::size_t t_JsonArenaKeptCount = 0;
thread_local bool t_JsonArenaPoolClosed = false;

struct JsonArenaPoolGuard {
    bool Armed = false;
    ~JsonArenaPoolGuard() {
        for (std::size_t i = 0; i < t_JsonArenaKeptCount; ++i) ::operator delete(t_JsonArenaKept[i]);
        t_JsonArenaKeptCount = 0;
        t_JsonArenaPoolClosed = true;
    }
};
thread_local JsonArenaPoolGuard t_JsonArenaPoolGuard;

// Keeps a largest chunk for the thread's next reads; false when it is to be freed.
bool KeepJsonArenaChunk(std::byte* chunk) noexcept {
    if (t_JsonArenaPoolClosed || t_JsonArenaKeptCount == kJsonArenaKeptChunks) return false;
    t_JsonArenaPoolGuard.Armed = true;  // made, so that it frees what is kept
    t_JsonArenaKept[t_JsonArenaKeptCount++] = chunk;
    return true;
}

std::byte* KeptJsonArenaChunk() noexcept {
    return t_JsonArenaKeptCount > 0 ? t_JsonArenaKept[--t_JsonArenaKeptCount] : nullptr;
}

}  // namespace

JsonArena::~JsonArena() {
    for (const Chunk& chunk : m_Chunks) {
        if (chunk.Size != kJsonArenaLargestChunkBytes || !KeepJsonArenaChunk(chunk.Bytes)) {
            ::operator delete(chunk.Bytes);
        }
    }
}

void* JsonArena::Take(std::size_t bytes, std::size_t alignment) {
    if (m_Sealed || bytes > kJsonArenaLargestBlock) return nullptr;
    const std::size_t at = (m_Used + alignment - 1) & ~(alignment - 1);
    if (m_Current.Bytes == nullptr || at + bytes > m_Current.Size) return TakeFromNewChunk(bytes);
    m_Used = at + bytes;
    return m_Current.Bytes + at;
}

void* JsonArena::TakeFromNewChunk(std::size_t bytes) {
    const std::size_t size = m_Current.Bytes == nullptr ? kJsonArenaFirstChunkBytes
                                                        : std::min(m_Current.Size * 2, kJsonArenaLargestChunkBytes);
    Chunk chunk{size == kJsonArenaLargestChunkBytes ? KeptJsonArenaChunk() : nullptr, size};
    if (chunk.Bytes == nullptr) chunk.Bytes = static_cast<std::byte*>(::operator new(size));
    const std::less<const std::byte*> before;
    const auto place = std::upper_bound(m_Chunks.begin(), m_Chunks.end(), chunk.Bytes,
                                        [&](const std::byte* at, const Chunk& c) { return before(at, c.Bytes); });
    m_Chunks.insert(place, chunk);
    m_Current = chunk;
    m_Used = bytes;
    return chunk.Bytes;
}

bool JsonArena::Owns(const void* block) const noexcept {
    const auto* at = static_cast<const std::byte*>(block);
    const std::less<const std::byte*> before;
    // The last chunk that starts at or before the block.
    auto after = std::upper_bound(m_Chunks.begin(), m_Chunks.end(), at,
                                  [&](const std::byte* b, const Chunk& c) { return before(b, c.Bytes); });
    if (after == m_Chunks.begin()) return false;
    const Chunk& chunk = *(after - 1);
    return before(at, chunk.Bytes + chunk.Size);
}

JsonValue::JsonValue(JsonArrayPtr value) noexcept {
    if (value) {
        m_Data = std::move(value);
    }
}

JsonValue::JsonValue(JsonObjectPtr value) noexcept {
    if (value) {
        m_Data = std::move(value);
    }
}

JsonArray* JsonValue::TryArray() const noexcept {
    const auto* array = std::get_if<JsonArrayPtr>(&m_Data);
    return array ? array->get() : nullptr;
}

JsonObject* JsonValue::TryObject() const noexcept {
    const auto* object = std::get_if<JsonObjectPtr>(&m_Data);
    return object ? object->get() : nullptr;
}

bool JsonValue::Equals(const JsonValue& other) const noexcept {
    // The variant's own comparison compares doubles by value (NaN never
    // equal), texts by content and the shared pointers by identity.
    return m_Data == other.m_Data;
}

JsonObject::JsonObject(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Set(entry.first, entry.second);
    }
}

namespace {

std::size_t KeyHash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }

// The index size for `count` members: a power of two at least twice it.
std::size_t IndexSizeFor(std::size_t count) noexcept { return std::bit_ceil(std::max<std::size_t>(count * 2, 32)); }

}  // namespace

std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (!m_Index.empty()) {
        const std::size_t mask = m_Index.size() - 1;
        for (std::size_t slot = KeyHash(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t position = m_Index[slot];
            if (position == 0) return -1;
            if (m_Entries[position - 1].first == key) return static_cast<std::ptrdiff_t>(position - 1);
        }
    }
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].first == key) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

const JsonValue* JsonObject::Find(std::string_view key) const noexcept {
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

JsonValue* JsonObject::Find(std::string_view key) noexcept {
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &m_Entries[static_cast<std::size_t>(index)].second;
}

template <typename Key>
void JsonObject::Append(Key&& key, JsonValue&& value) {
    m_Entries.emplace_back(std::forward<Key>(key), std::move(value));
    const std::size_t count = m_Entries.size();
    if (count <= INDEX_THRESHOLD) return;
    if (m_Index.empty() || count * 2 > m_Index.size()) {
        RebuildIndex();
        return;
    }
    const std::size_t mask = m_Index.size() - 1;
    std::size_t slot = KeyHash(m_Entries.back().first) & mask;
    while (m_Index[slot] != 0) slot = (slot + 1) & mask;
    m_Index[slot] = static_cast<std::uint32_t>(count);
}

template void JsonObject::Append<std::string>(std::string&&, JsonValue&&);

void JsonObject::Set(std::string_view key, JsonValue value) {
    if (JsonValue* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    Append(std::string(key), std::move(value));
}

JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* present = Find(key)) {
        return *present;
    }
    Append(std::string(key), JsonValue());
    return m_Entries.back().second;
}

bool JsonObject::Remove(std::string_view key) {
    const std::ptrdiff_t index = IndexOf(key);
    if (index < 0) {
        return false;
    }
    m_Entries.erase(m_Entries.begin() + index);
    if (m_Entries.size() > INDEX_THRESHOLD) {
        RebuildIndex();
    } else {
        m_Index.clear();
    }
    return true;
}

void JsonObject::Clear() noexcept {
    m_Entries.clear();
    m_Index.clear();
}

void JsonObject::RebuildIndex() {
    m_Index.assign(IndexSizeFor(m_Entries.size()), 0);
    const std::size_t mask = m_Index.size() - 1;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        std::size_t slot = KeyHash(m_Entries[i].first) & mask;
        while (m_Index[slot] != 0) slot = (slot + 1) & mask;
        m_Index[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

}  // namespace Tamsel::Json
