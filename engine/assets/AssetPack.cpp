/*
 * Opens pack files, checks them before use and makes their objects on demand. LoadFromFile reads
 * the header, then ReadIndex and CheckEntries validate the index, and the sorted entries go into a
 * new pack held by a shared registry. Loading runs from a name through Find to entry numbers and
 * on to LoadEntry, which reads the bytes, passes them to AssetLoaders and caches the result per
 * entry, following references to other entries on the way. Unload releases the cached objects
 * first and then destroys the pack; the registry keeps objects that outlive it.
 */
#include "engine/assets/AssetPack.h"

#include <algorithm>
#include <set>

#include "engine/Application.h"
#include "engine/AssetRequestQueue.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/assets/AssetPackFormat.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// The open packs, and what closed packs left loaded (kept until an engine
/// reset, as a closed pack's objects stay in memory).
struct PackRegistry {
    std::vector<std::shared_ptr<AssetPack>> open;
    std::vector<AssetLoadResult> kept;
};

PackRegistry& PackRegistryStatics() {
    static PackRegistry s_Registry;
    // The hook is added once, on first use of the registry. When a reset runs it, open packs are
    // closed with their objects before the kept results of earlier closed packs are dropped.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AssetPacks", [] {
            AssetPack::UnloadAllAssetPacks(true);
            PackRegistryStatics().kept.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Registry;
}

// Unload destroys a pack but leaves its shared pointer in the list, so the object's memory
// outlasts the member call; this is where the registry lets go of it.
void PruneClosedPacks() {
    std::erase_if(PackRegistryStatics().open, [](const auto& pack) { return !pack || pack->IsDestroyed(); });
}

/// Reads the index from the file, checking every length against what is
/// left of the file before anything is allocated for it.
class PackIndexReader {
public:
    // The stream must already stand at the given position, which must not exceed fileSize: the
    // remaining length is an unsigned difference and would wrap round.
    PackIndexReader(std::ifstream& in, std::uint64_t position, std::uint64_t fileSize)
        : m_In(in), m_Position(position), m_FileSize(fileSize) {}

    std::uint64_t position() const { return m_Position; }
    std::uint64_t remaining() const { return m_FileSize - m_Position; }
    const std::string& error() const { return m_Error; }

    bool Bytes(std::size_t count, std::string& out, const char* what) {
        if (!m_Error.empty()) return false;
        if (count > m_FileSize - m_Position) return Fail(Tamsel::Format("the {0} runs past the end of the file", what));
        out.resize(count);
        if (count > 0 && !m_In.read(out.data(), static_cast<std::streamsize>(count)))
            return Fail("the file could not be read");
        m_Position += count;
        return true;
    }
    // Reads big-endian: the bytes 01 2C give 1, then 1 * 256 + 44 = 300. A width above 8 would
    // push the first bytes out of the result.
    bool Number(std::uint64_t& out, std::size_t width, const char* what) {
        std::string raw;
        if (!Bytes(width, raw, what)) return false;
        out = 0;
        for (char c : raw) out = (out << 8) | static_cast<unsigned char>(c);
        return true;
    }
    // A text is a two-byte length followed by that many bytes. Zero is refused, so names and type
    // names that pass are not empty.
    bool Text(std::string& out, std::size_t maxLength, const char* what) {
        std::uint64_t length = 0;
        if (!Number(length, 2, what)) return false;
        if (length == 0) return Fail(Tamsel::Format("a {0} is empty", what));
        if (length > maxLength) return Fail(Tamsel::Format("a {0} is longer than {1} bytes", what, maxLength));
        return Bytes(static_cast<std::size_t>(length), out, what);
    }
    // Keeps the first error, since later ones tend to follow from it, and returns false so that a
    // check can fail and report in one statement.
    bool Fail(std::string why) {
        if (m_Error.empty()) m_Error = std::move(why);
        return false;
    }

private:
    std::ifstream& m_In;
    std::uint64_t m_Position;
    std::uint64_t m_FileSize;
    std::string m_Error;
};

bool ReadIndex(PackIndexReader& reader, std::vector<AssetPack::Entry>& entries) {
    std::uint64_t count = 0;
    if (!reader.Number(count, 4, "entry count")) return false;
    if (count > AssetPackFormat::kMaxEntries)
        return reader.Fail(Tamsel::Format("it claims {0} entries, more than the {1} a pack may hold", count,
                                          AssetPackFormat::kMaxEntries));
    // The smallest entry (one-byte names, no sub-assets) takes 24 bytes of
    // the index: a count the rest of the file cannot hold is refused before
    // room is made for it.
    constexpr std::uint64_t kSmallestIndexEntry = 2 + 1 + 2 + 1 + 8 + 8 + 2;
    // With 100 bytes left, 100 / 24 = 4, so a count of 5 is refused.
    if (count > reader.remaining() / kSmallestIndexEntry)
        return reader.Fail(Tamsel::Format("the index of {0} entries runs past the end of the file", count));
    entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        AssetPack::Entry entry;
        std::uint64_t subCount = 0;
        if (!reader.Text(entry.name, AssetPackFormat::kMaxNameLength, "entry name") ||
            !reader.Text(entry.typeName, AssetPackFormat::kMaxNameLength, "type name") ||
            !reader.Number(entry.offset, 8, "entry offset") || !reader.Number(entry.length, 8, "entry length") ||
            !reader.Number(subCount, 2, "sub-asset count"))
            return false;
        if (subCount > AssetPackFormat::kMaxSubAssets)
            return reader.Fail(Tamsel::Format("the entry '{0}' has too many sub-assets", entry.name));
        for (std::uint64_t s = 0; s < subCount; ++s) {
            SubAssetInfo sub;
            std::uint64_t dataLength = 0;
            if (!reader.Text(sub.name, AssetPackFormat::kMaxNameLength, "sub-asset name") ||
                !reader.Text(sub.typeName, AssetPackFormat::kMaxNameLength, "sub-asset type name") ||
                !reader.Number(dataLength, 4, "sub-asset data length"))
                return false;
            if (dataLength > AssetPackFormat::kMaxSubAssetData)
                return reader.Fail(Tamsel::Format("a sub-asset of '{0}' is too large", entry.name));
            // Empty data is valid here and marks a sub-asset stored as an entry of its own, which
            // LoadEntry resolves by name.
            if (!reader.Bytes(static_cast<std::size_t>(dataLength), sub.data, "sub-asset data")) return false;
            entry.subAssets.push_back(std::move(sub));
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

// Entries lie after the index, inside the file, without overlapping; names
// are unique.
bool CheckEntries(PackIndexReader& reader, const std::vector<AssetPack::Entry>& entries, std::uint64_t fileSize) {
    // The reader stands just behind the index now, so this must run after ReadIndex has succeeded.
    const std::uint64_t dataStart = reader.position();
    std::set<std::string> names;
    std::vector<const AssetPack::Entry*> byOffset;
    for (const auto& entry : entries) {
        // Names are compared in lower case because m_ByName is keyed that way: "Icon.png" and
        // "icon.png" would share their keys.
        if (!names.insert(AssetPackFormat::LowerAscii(entry.name)).second)
            return reader.Fail(Tamsel::Format("the name '{0}' is used twice", entry.name));
        if (entry.length > AssetPackFormat::kMaxEntrySize)
            return reader.Fail(Tamsel::Format("the entry '{0}' is too large", entry.name));
        // Testing the offset against fileSize first keeps the subtraction from wrapping. In a file
        // of 1000 bytes, an entry at 900 may be 100 long, not 101.
        if (entry.offset < dataStart || entry.offset > fileSize || entry.length > fileSize - entry.offset)
            return reader.Fail(Tamsel::Format("the entry '{0}' lies outside the file's data", entry.name));
        byOffset.push_back(&entry);
    }
    // Once sorted by offset, comparing neighbours is enough: an entry at 100 with length 50 ends
    // at 150, so the next may start at 150 but not at 149. The sums cannot overflow, as the check
    // above kept each end within the file.
    std::sort(byOffset.begin(), byOffset.end(), [](auto* a, auto* b) { return a->offset < b->offset; });
    for (std::size_t i = 1; i < byOffset.size(); ++i)
        if (byOffset[i]->offset < byOffset[i - 1]->offset + byOffset[i - 1]->length)
            return reader.Fail(
                Tamsel::Format("the entries '{0}' and '{1}' overlap", byOffset[i - 1]->name, byOffset[i]->name));
    return true;
}

}  // namespace

// ---- requests ------------------------------------------------------------------------

Object* AssetPackRequest::asset() const {
    return m_Done ? AssetLoaders::As<Object>(AssetLoadResult{m_Result.asset, {}}) : nullptr;
}

std::vector<Object*> AssetPackRequest::allAssets() const {
    std::vector<Object*> out;
    if (!m_Done) return out;
    // Objects destroyed since the load are left out, as the result's shared pointers can outlast
    // them.
    if (IsAlive(m_Result.asset.get())) out.push_back(m_Result.asset.get());
    for (const auto& sub : m_Result.subAssets)
        if (IsAlive(sub.get())) out.push_back(sub.get());
    return out;
}

// ---- opening -------------------------------------------------------------------------

AssetPack::AssetPack(fs::path file, std::vector<Entry> entries, std::uint64_t fileSize)
    : Object(AssetPackFormat::FileStem(file.filename().string())),
      m_File(std::move(file)),
      m_FileSize(fileSize),
      m_Entries(std::move(entries)),
      m_Loaded(m_Entries.size()) {
    // For "UI/Icons.png" the keys are "ui/icons.png", "ui/icons" and "icons". The set drops
    // repeats, so an entry is listed once per key, and going through the entries in order keeps
    // each list in path order, on which the first match rests.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const std::string& name = m_Entries[i].name;
        std::set<std::string> keys = {AssetPackFormat::LowerAscii(name),
                                      AssetPackFormat::LowerAscii(AssetPackFormat::WithoutExtension(name)),
                                      AssetPackFormat::LowerAscii(AssetPackFormat::FileStem(name))};
        for (const auto& key : keys) m_ByName[key].push_back(i);
    }
    m_Stream.open(m_File, std::ios::binary);
}

AssetPack::~AssetPack() = default;

AssetPack* AssetPack::LoadFromFile(const fs::path& file) {
    const std::string shown = file.string();
    auto refuse = [&shown](const std::string& why) -> AssetPack* {
        Debug::LogError(Tamsel::Format("AssetPack: '{0}' cannot be opened: {1}.", shown, why));
        return nullptr;
    };
    if (file.empty()) return refuse("no file was named");
    const std::string name = AssetPackFormat::FileStem(file.filename().string());
    if (GetLoaded(name) != nullptr) return refuse(Tamsel::Format("a pack named '{0}' is already open", name));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return refuse("there is no such file");
    const std::uint64_t fileSize = fs::file_size(file, ec);
    if (ec) return refuse("its size cannot be read");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("it cannot be read");
    // At most the header size is asked for: a shorter file is read in full and left to ReadHeader
    // to judge, instead of failing here as unreadable.
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, AssetPackFormat::kHeaderSize)), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (!in) return refuse("it cannot be read");
    const auto header = AssetPackFormat::ReadHeader(head);
    if (!header) return refuse("it is not an asset pack");
    if (header->legacy) return refuse("it is in the older pack layout, which is no longer read; rebuild it");
    if (header->archiveSize != fileSize)
        return refuse(
            Tamsel::Format("it is damaged: it is {0} bytes long, its header says {1}", fileSize, header->archiveSize));
    PackIndexReader reader(in, AssetPackFormat::kHeaderSize, fileSize);
    std::vector<Entry> entries;
    if (!ReadIndex(reader, entries) || !CheckEntries(reader, entries, fileSize))
        return refuse("it is damaged: " + reader.error());
    // Sorting must come before the pack is built, because m_ByName and m_Loaded refer to entries
    // by index. The offsets still tell where the bytes lie, so the order in the file does not
    // matter.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    auto pack = std::make_shared<AssetPack>(file, std::move(entries), fileSize);
    PackRegistryStatics().open.push_back(pack);
    return pack.get();
}

std::shared_ptr<AssetPackCreateRequest> AssetPack::LoadFromFileAsync(const fs::path& file) {
    auto request = std::make_shared<AssetPackCreateRequest>();
    // The path is copied because the callback may run after this call has returned. The raw
    // pointer avoids holding the request from inside its own callback; the request itself is
    // handed to the queue.
    AssetRequestQueue::Enqueue(request, [raw = request.get(), file] { raw->m_Pack = LoadFromFile(file); });
    return request;
}

std::vector<AssetPack*> AssetPack::GetAllLoadedAssetPacks() {
    PruneClosedPacks();
    std::vector<AssetPack*> out;
    for (const auto& pack : PackRegistryStatics().open) out.push_back(pack.get());
    return out;
}

AssetPack* AssetPack::GetLoaded(std::string_view name) {
    PruneClosedPacks();
    for (const auto& pack : PackRegistryStatics().open)
        if (pack->name() == name) return pack.get();
    return nullptr;
}

void AssetPack::UnloadAllAssetPacks(bool unloadAllObjects) {
    // Works on a copy, which also holds the packs, so pruning the registry in the course of an
    // unload cannot upset the loop or free a pack still in use.
    const auto open = PackRegistryStatics().open;
    for (const auto& pack : open)
        if (pack && !pack->IsDestroyed()) pack->Unload(unloadAllObjects);
    PruneClosedPacks();
}

// ---- contents ----------------------------------------------------------------------------

std::vector<std::size_t> AssetPack::Find(std::string_view name) const {
    // A closed pack answers like an empty one, so Contains, GetAssetTypeName and ReadBytes need no
    // check of their own.
    if (IsDestroyed() || name.empty()) return {};
    auto it = m_ByName.find(AssetPackFormat::LowerAscii(name));
    return it == m_ByName.end() ? std::vector<std::size_t>{} : it->second;
}

bool AssetPack::Contains(std::string_view name) const { return !Find(name).empty(); }

std::vector<std::string> AssetPack::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (IsDestroyed()) return names;
    for (const auto& entry : m_Entries) names.push_back(entry.name);
    return names;
}

std::string AssetPack::GetAssetTypeName(std::string_view name) const {
    const auto found = Find(name);
    return found.empty() ? std::string() : m_Entries[found.front()].typeName;
}

std::optional<std::string> AssetPack::ReadBytes(std::string_view name) const {
    const auto found = Find(name);
    if (found.empty()) return std::nullopt;
    const Entry& entry = m_Entries[found.front()];
    // The file may have changed since it was opened: read only what it still holds.
    std::error_code ec;
    const auto size = fs::file_size(m_File, ec);
    if (ec || size != m_FileSize) {
        Debug::LogError(Tamsel::Format("AssetPack: '{0}' changed on disk after it was opened; '{1}' is not read.",
                                       m_File.string(), entry.name));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(entry.length), '\0');
    // An earlier failed read leaves the stream's error bits set, and the seek would then fail too.
    m_Stream.clear();
    m_Stream.seekg(static_cast<std::streamoff>(entry.offset));
    if (!m_Stream || (!bytes.empty() && !m_Stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))) {
        Debug::LogError(Tamsel::Format("AssetPack: '{0}' could not be read from '{1}'.", entry.name, m_File.string()));
        return std::nullopt;
    }
    return bytes;
}

// ---- loading -------------------------------------------------------------------------------

const AssetLoadResult& AssetPack::LoadEntry(std::size_t index) {
    static const AssetLoadResult s_Nothing;
    // After ReleaseLoaded m_Loaded is empty while m_Entries is not, so the bound is taken from
    // m_Loaded. The static empty result gives the returned reference something to refer to.
    if (IsDestroyed() || index >= m_Loaded.size()) return s_Nothing;
    Loaded& loaded = m_Loaded[index];
    // Stops both repeats and cycles. If A refers to B and B back to A, the inner call for A finds
    // loading set and gets a still empty result, so B is finished without A, and that result of B
    // is cached.
    if (loaded.attempted || loaded.loading) return loaded.result;
    loaded.loading = true;
    const Entry& entry = m_Entries[index];
    AssetData data;
    data.name = AssetPackFormat::WithoutExtension(entry.name);
    data.typeName = entry.typeName;
    // The loader sees just the described sub-assets; references are resolved further down. A
    // texture whose sub-assets are all references therefore still gets its whole-texture sprite.
    for (const auto& sub : entry.subAssets)
        if (!sub.data.empty()) data.subAssets.push_back(sub);
    data.reference = [this](std::string_view path, std::string_view typeName) -> std::shared_ptr<Object> {
        // A document names another asset by a resource path: the pack's entry of that name.
        const auto slash = path.rfind('/');
        // For "Textures/Icons" it tries that path and then "Icons". If the pack holds Icons.mat
        // and Icons.png, the material asking for a "Texture2D" passes over itself, as its own
        // result is empty while loading, and reaches the image.
        for (std::string_view key : {path, slash == std::string_view::npos ? path : path.substr(slash + 1)})
            for (std::size_t other : Find(key)) {
                const AssetLoadResult& result = LoadEntry(other);
                if (result.asset && AssetLoaders::IsA(*result.asset, typeName)) return result.asset;
            }
        return nullptr;
    };
    AssetLoadResult result;
    if (auto bytes = ReadBytes(entry.name)) {
        data.bytes = *bytes;
        result = AssetLoaders::Load(data);
    }
    if (!result.asset)
        Debug::LogError(Tamsel::Format("AssetPack: the entry '{0}' of '{1}' could not be loaded; it is missing.",
                                       entry.name, m_File.string()));
    // Referenced sub-assets are other entries: loaded with it.
    if (result.asset)
        for (const auto& sub : entry.subAssets) {
            if (!sub.data.empty()) continue;
            Object* found = nullptr;
            for (std::size_t other : Find(sub.name)) {
                const AssetLoadResult& referenced = LoadEntry(other);
                if (referenced.asset && AssetLoaders::IsA(*referenced.asset, sub.typeName)) {
                    result.subAssets.push_back(referenced.asset);
                    found = referenced.asset.get();
                    break;
                }
            }
            if (found == nullptr)
                Debug::LogWarning(Tamsel::Format("AssetPack: '{0}' of '{1}' refers to '{2}', which it does not hold.",
                                                 entry.name, m_File.string(), sub.name));
        }
    Loaded& slot = m_Loaded[index];  // LoadEntry of references leaves the vector as it is
    slot.loading = false;
    // Set for failures too, so a bad entry is reported once and not tried again.
    slot.attempted = true;
    slot.result = std::move(result);
    return slot.result;
}

bool AssetPack::Holds(const AssetLoadResult& result, std::string_view typeName) {
    return Pick(result, typeName) != nullptr;
}

Object* AssetPack::Pick(const AssetLoadResult& result, std::string_view typeName) {
    if (IsAlive(result.asset.get()) && AssetLoaders::IsA(*result.asset, typeName)) return result.asset.get();
    for (const auto& sub : result.subAssets)
        if (IsAlive(sub.get()) && AssetLoaders::IsA(*sub, typeName)) return sub.get();
    return nullptr;
}

AssetLoadResult AssetPack::LoadAssetResult(std::string_view name, std::string_view typeName) {
    if (typeName.empty()) typeName = "Object";
    // Goes through the matches, loading each, until one has the type: "icons" as "Texture2D" can
    // pass over a material of that name. A result comes back whole even when just a sub-asset
    // fits.
    for (std::size_t index : Find(name)) {
        const AssetLoadResult& result = LoadEntry(index);
        if (Holds(result, typeName)) return result;
    }
    return {};
}

Object* AssetPack::LoadAsset(std::string_view name, std::string_view typeName) {
    // The pointer outlives the temporary result because the entry's slot still shares ownership.
    return Pick(LoadAssetResult(name, typeName), typeName.empty() ? "Object" : typeName);
}

std::vector<Object*> AssetPack::LoadAssetWithSubAssets(std::string_view name, std::string_view typeName) {
    // Borrows a request on the stack for its allAssets filter; m_Done must be set or the list
    // would be empty.
    AssetPackRequest view;
    view.m_Result = LoadAssetResult(name, typeName);
    view.m_Done = true;
    return view.allAssets();
}

std::shared_ptr<AssetPackRequest> AssetPack::LoadAssetAsync(std::string_view name, std::string_view typeName) {
    auto request = std::make_shared<AssetPackRequest>();
    request->m_TypeName = std::string(typeName);
    // The handle gives null if the pack is closed before the queue gets here; the result then
    // stays empty and m_Done is set all the same. The name is copied, as the caller's view may not
    // last until then.
    AssetRequestQueue::Enqueue(request, [raw = request.get(), self = Ref<AssetPack>(this), name = std::string(name)] {
        if (AssetPack* pack = self.get()) raw->m_Result = pack->LoadAssetResult(name, raw->m_TypeName);
        raw->m_Done = true;
    });
    return request;
}

std::vector<Object*> AssetPack::LoadAllAssets(std::string_view typeName) {
    if (typeName.empty()) typeName = "Object";
    std::vector<Object*> out;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        // Each entry is loaded whatever its stored type, since a match may be among its
        // sub-assets.
        const AssetLoadResult& result = LoadEntry(i);
        if (IsAlive(result.asset.get()) && AssetLoaders::IsA(*result.asset, typeName))
            out.push_back(result.asset.get());
        for (std::size_t s = 0; s < result.subAssets.size(); ++s) {
            // Sub-assets that are entries of their own are listed with those.
            if (s < m_Entries[i].subAssets.size() && m_Entries[i].subAssets[s].data.empty()) continue;
            const auto& sub = result.subAssets[s];
            if (IsAlive(sub.get()) && AssetLoaders::IsA(*sub, typeName)) out.push_back(sub.get());
        }
    }
    return out;
}

// ---- closing -------------------------------------------------------------------------------

void AssetPack::ReleaseLoaded(bool destroy) {
    // The slots are moved out first, so the pack already reads as released while objects are
    // destroyed, and DestroyNow finds nothing left to release.
    auto loaded = std::move(m_Loaded);
    m_Loaded.clear();
    for (auto& slot : loaded) {
        if (!slot.result.asset) continue;
        if (destroy) {
            for (const auto& sub : slot.result.subAssets) Object::DestroyImmediate(sub.get());
            Object::DestroyImmediate(slot.result.asset.get());
        } else {
            PackRegistryStatics().kept.push_back(std::move(slot.result));
        }
    }
}

void AssetPack::Unload(bool unloadAllLoadedObjects) {
    if (IsDestroyed()) return;
    // Must come before the destruction: DestroyNow keeps the objects of a pack it finds still
    // loaded, which would defeat unloadAllLoadedObjects.
    ReleaseLoaded(unloadAllLoadedObjects);
    Object::DestroyImmediate(this);
}

void AssetPack::DestroyNow() {
    // Destroyed by other means: what it loaded stays, as after Unload(false).
    if (!m_Loaded.empty()) ReleaseLoaded(false);
    // Closing frees the file handle at once; the pack's memory can stay until the registry is
    // pruned.
    m_Stream.close();
    m_ByName.clear();
    Object::DestroyNow();
}

}  // namespace Engine
