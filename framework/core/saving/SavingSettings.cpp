/*
 * Keeps the process-wide save settings and the signing tokens of each data folder behind one
 * mutex. Tokens come from the settings when either text is set; otherwise ForInstall looks in
 * memory, then in the key file, and last makes a new pair and writes it. Settings are handed out
 * by value, so changing a returned copy has no effect until SetCurrent stores it.
 */
#include "framework/core/saving/SavingSettings.h"

#include <map>
#include <mutex>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveFileUtility.h"
#include "framework/core/security/SecureRandom.h"

namespace Tamsel::Saving {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSavingSettingsLogTag = "SaveManager";

struct SettingsState {
    std::mutex mutex;
    SavingSettings settings;
    std::map<std::string, SigningTokens> keys;  // per data folder, as read or made
};

SettingsState& SavingSettingsState() {
    static SettingsState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Saving.SavingSettings", [] {
            std::lock_guard lock(s_State.mutex);
            s_State.settings = SavingSettings{};
            // Forgetting the keys makes the next ForInstall go back to the key file.
            s_State.keys.clear();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

bool IsToken(const std::string& text) {
    if (text.size() != SaveSigningKey::TOKEN_LENGTH) return false;
    for (const char c : text) {
        // Accepts printable ASCII without the space (0x20). Bytes above 0x7F fail whether char is
        // signed (negative, below 0x21) or unsigned (above 0x7E).
        if (c < 0x21 || c > 0x7E) return false;
    }
    return true;
}

std::optional<SigningTokens> ReadKeyFile(const fs::path& path) {
    const std::optional<std::string> text = Engine::FileUtil::ReadAll(path);
    if (!text) return std::nullopt;
    const Json::JsonValue value = Json::TamselJson::JSONDecode(*text);
    if (!value.IsObject()) return std::nullopt;
    // A missing member becomes "", whose length of 0 fails IsToken below, so an incomplete record
    // counts as unreadable.
    SigningTokens tokens{Extensions::IDictionaryExtensions::GetValue<std::string>(*value.AsObject(), "Prefix", ""),
                         Extensions::IDictionaryExtensions::GetValue<std::string>(*value.AsObject(), "Suffix", "")};
    if (!IsToken(tokens.Prefix) || !IsToken(tokens.Suffix)) return std::nullopt;
    return tokens;
}

}  // namespace

SavingSettings SavingSettings::Current() {
    SettingsState& state = SavingSettingsState();
    std::lock_guard lock(state.mutex);
    return state.settings;
}

void SavingSettings::SetCurrent(SavingSettings settings) {
    SettingsState& state = SavingSettingsState();
    std::lock_guard lock(state.mutex);
    state.settings = std::move(settings);
}

fs::path SaveSigningKey::KeyFilePath() {
    return Engine::Application::persistentDataPath() / "SaveManager" / "signing.key";
}

SigningTokens SaveSigningKey::Current() {
    {
        // The inner block releases the mutex before ForInstall locks it again; std::mutex is not
        // recursive, so holding it across that call would deadlock.
        SettingsState& state = SavingSettingsState();
        std::lock_guard lock(state.mutex);
        // One text is enough to override the install key: prefix "a" with an empty suffix signs
        // with "a" and "".
        if (!state.settings.SignaturePrefix.empty() || !state.settings.SignatureSuffix.empty()) {
            return {state.settings.SignaturePrefix, state.settings.SignatureSuffix};
        }
    }
    return ForInstall();
}

SigningTokens SaveSigningKey::ForInstall() {
    SettingsState& state = SavingSettingsState();
    const fs::path path = KeyFilePath();
    // Held through the file work, so two threads cannot each make a key for the same folder.
    std::lock_guard lock(state.mutex);
    if (const auto known = state.keys.find(path.string()); known != state.keys.end()) return known->second;

    std::error_code ec;
    if (fs::exists(path, ec)) {
        if (std::optional<SigningTokens> stored = ReadKeyFile(path)) {
            state.keys[path.string()] = *stored;
            return *stored;
        }
        // Must come before the new key is written, since that write goes to the same path.
        const auto aside = SaveFileUtility::MoveAside(path);
        Debugging::Detamsel::LogError(
            kSavingSettingsLogTag, "The save signing key is unreadable; a new key is made and the old file kept as " +
                                       (aside ? aside->filename().string() : std::string("(it could not be moved)")) +
                                       ".");
    }

    SigningTokens tokens{Security::SecureRandom::Token(TOKEN_LENGTH), Security::SecureRandom::Token(TOKEN_LENGTH)};
    Json::JsonObject record{{"Prefix", tokens.Prefix}, {"Suffix", tokens.Suffix}};
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(path, Json::TamselJson::JSONEncode(record).value_or("{}"), &error)) {
        // The key still signs this run's files; they fail their check next run.
        Debugging::Detamsel::LogError(kSavingSettingsLogTag, "The save signing key could not be kept: " + error);
    } else {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
    // Remembered even when the write failed, so later calls in this run get the same tokens
    // instead of a fresh pair.
    state.keys[path.string()] = tokens;
    return tokens;
}

}  // namespace Tamsel::Saving
