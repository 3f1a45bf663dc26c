#include "framework/device/downloads/ManifestManager.h"

#include "engine/Application.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"

namespace Tamsel::Downloads {

namespace {

struct ManifestState {
    Manifest local;
    Manifest server;
    bool initialized = true;
};

ManifestState& State() {
    static ManifestState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Downloads.ManifestManager", [] { s_State = ManifestState(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

bool Manifest::Contains(std::string_view relativePath) const { return m_Entries.find(relativePath) != m_Entries.end(); }

std::optional<ManifestEntry> Manifest::TryGetEntry(std::string_view relativePath) const {
    const auto found = m_Entries.find(relativePath);
    if (found == m_Entries.end()) return std::nullopt;
    return found->second;
}

std::string Manifest::GetHash(std::string_view relativePath) const {
    const auto found = m_Entries.find(relativePath);
    return found == m_Entries.end() ? std::string() : found->second.hash;
}

void Manifest::Update(std::string_view relativePath, ManifestEntry entry, bool /*saveNow*/) {
    entry.present = true;
    m_Entries.insert_or_assign(std::string(relativePath), std::move(entry));
}

void Manifest::Remove(std::string_view relativePath) {
    const auto found = m_Entries.find(relativePath);
    if (found != m_Entries.end()) m_Entries.erase(found);
}

std::string ManifestManager::PersistentDataPath() { return FileIO::Files::PersistentAssets.Path(); }
bool ManifestManager::IsInitialized() { return State().initialized; }
void ManifestManager::SetInitialized(bool initialized) { State().initialized = initialized; }
Manifest& ManifestManager::LocalManifest() { return State().local; }
Manifest& ManifestManager::ServerManifest() { return State().server; }

}  // namespace Tamsel::Downloads
