/*
 * Keeps two separate pieces of state for a tab: its button index in the save manager and its
 * prewarm flag in a preference shared by all tabs. The index follows a dirty flag that SetTabIndex
 * raises and Save clears. The preference is one comma-separated list, so UpdatePrewarmState reads
 * it whole, changes this tab's name and writes the list back.
 */
#include "framework/debugging/SerializableTab.h"

#include <vector>

#include "engine/PlayerPrefs.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Debugging::Dashboard {

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Empty parts are kept: "a,,b" gives "a", "" and "b". Callers have to skip them.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

void SerializableTab::SetTabIndex(int index) {
    _tabIndex = index;
    _isDirty = true;
}

void SerializableTab::Load() {
    if (Saving::SaveManager::IsInstanceNull()) return;
    _tabIndex = Saving::SaveManager::Instance()->Load(TabIndexSaveKey(), -1);
}

void SerializableTab::Save() {
    // The dirty flag survives a Save made without a save manager, so a later Save still writes the
    // index.
    if (!_isDirty || Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager::Instance()->Save(TabIndexSaveKey(), _tabIndex, true);
    _isDirty = false;
}

std::vector<std::string> SerializableTab::PrewarmNames() {
    std::vector<std::string> names;
    if (!Engine::PlayerPrefs::HasKey(PrewarmSaveKey)) return names;
    for (std::string& part : Split(Engine::PlayerPrefs::GetString(PrewarmSaveKey)))
        if (!part.empty()) names.push_back(std::move(part));
    return names;
}

bool SerializableTab::GetPrewarmState() const {
    const std::string name = ContentName();
    // Whole entries are compared, so a name that contains a comma would never match.
    for (const std::string& entry : PrewarmNames())
        if (entry == name) return true;
    return false;
}

void SerializableTab::UpdatePrewarmState(bool enablePrewarm) {
    const std::string name = ContentName();
    const std::string old = Engine::PlayerPrefs::GetString(PrewarmSaveKey, "");
    std::vector<std::string> entries = Split(old);
    bool present = false;
    for (std::string& entry : entries) {
        if (entry != name) continue;
        present = true;
        // Clearing each match also takes out duplicates; the rebuild below skips the blanks, so
        // removing b from "a,b,c,b" leaves "a,c".
        if (!enablePrewarm) entry.clear();
    }
    std::string value;
    if (!enablePrewarm) {
        for (const std::string& entry : entries) {
            if (entry.empty()) continue;
            if (!value.empty()) value += ',';
            value += entry;
        }
    } else if (present) {
        // Already listed: the text is written back unchanged, so enabling twice adds no second
        // entry.
        value = old;
    } else {
        value = old.empty() ? name : old + "," + name;
    }
    if (!value.empty()) {
        Engine::PlayerPrefs::SetString(PrewarmSaveKey, value);
        Engine::PlayerPrefs::Save();
    } else if (Engine::PlayerPrefs::HasKey(PrewarmSaveKey)) {
        Engine::PlayerPrefs::DeleteKey(PrewarmSaveKey);
    }
}

}  // namespace Tamsel::Debugging::Dashboard
