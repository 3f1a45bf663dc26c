#include "engine/PlayerPrefs.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsStore {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value, std::less<>> values;
};

PrefsStore& PlayerPrefsStatics() {
    static PrefsStore s_Store;
    return s_Store;
}

void MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    for (int i = 1; i < 1000; ++i) {
        auto aside = path;
        aside += ".corrupt" + std::to_string(i);
        if (!std::filesystem::exists(aside, ec)) {
            std::filesystem::rename(path, aside, ec);
            if (!ec) Debug::LogWarning("PlayerPrefs: the unreadable file was kept as " + aside.string());
            return;
        }
    }
}

PrefsStore& Loaded() {
    PrefsStore& s = PlayerPrefsStatics();
    if (s.loaded) return s;
    s.loaded = true;
    const auto path = PlayerPrefs::FilePath();
    auto text = FileUtil::ReadAll(path);
    if (!text) return s;
    try {
        auto doc = nlohmann::json::parse(*text);
        const auto& values = doc.at("values");
        for (auto it = values.begin(); it != values.end(); ++it) {
            const auto& entry = it.value();
            if (entry.contains("int"))
                s.values[it.key()] = entry.at("int").get<int>();
            else if (entry.contains("float"))
                s.values[it.key()] = entry.at("float").get<float>();
            else if (entry.contains("string"))
                s.values[it.key()] = entry.at("string").get<std::string>();
        }
    } catch (const std::exception& e) {
        Debug::LogError("PlayerPrefs: cannot read " + path.string() + " (" + e.what() + "); starting empty.");
        s.values.clear();
        MoveAside(path);
    }
    return s;
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    auto& s = Loaded();
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& values = Loaded().values;
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& s = Loaded();
    if (!s.dirty) return true;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        nlohmann::json entry;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    entry["int"] = v;
                else if constexpr (std::is_same_v<T, float>)
                    entry["float"] = v;
                else
                    entry["string"] = v;
            },
            value);
        values[key] = std::move(entry);
    }
    nlohmann::json doc = {{"version", 1}, {"values", std::move(values)}};
    std::string error;
    if (!FileUtil::WriteAllAtomic(FilePath(), doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                                  &error)) {
        Debug::LogError("PlayerPrefs: save failed: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Loaded().values) keys.push_back(key);
    return keys;
}

std::filesystem::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / "prefs.json"; }

void PlayerPrefs::Reset() { PlayerPrefsStatics() = PrefsStore{}; }

}  // namespace Engine
