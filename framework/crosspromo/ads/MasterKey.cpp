/*
 * Parses a JSON list of identifiers with its digest and checks one against the other. The
 * constructor reads the file, Load computes the digest and SecuritySignMatch compares, so the
 * check answers false until Load has run. Load uses the salt it is given and does not read the
 * stored setting.
 */
#include "framework/crosspromo/ads/MasterKey.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/core/json/TamselJson.h"
#include "framework/crosspromo/ads/AdKeyEncryption.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"

namespace Tamsel::Advertisement {

namespace {

std::string& SaltSetting() {
    static std::string s_Salt;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.MasterKey", [] { s_Salt.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Salt;
}

}  // namespace

MasterKey::MasterKey(std::string_view path) {
    if (path.empty()) return;
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return;
    // Once the text is loaded, key information exists even if the JSON has another shape: the
    // fields then stay empty and IsSupported still answers true. List entries that are not strings
    // are skipped.
    KeyInfo info;
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(*text);
    if (const Json::JsonObject* object = decoded.TryObject()) {
        if (const Json::JsonValue* ids = object->Find(Keys::IDs))
            if (const Json::JsonArray* list = ids->TryArray())
                for (const Json::JsonValue& id : *list)
                    if (const std::string* name = id.TryString()) info.Ids.push_back(*name);
        if (const Json::JsonValue* hash = object->Find(Keys::HASH))
            if (const std::string* digest = hash->TryString()) info.Hash = *digest;
    }
    m_LiveKeysInfo = std::move(info);
}

void MasterKey::Load(std::string_view salt) {
    if (!m_LiveKeysInfo || salt.empty()) return;
    std::string joined;
    // The identifiers are joined in file order without a separator, so reordering them changes the
    // digest.
    for (const std::string& id : m_LiveKeysInfo->Ids) joined += id;
    m_ComputedHash = AdKeyEncryption::SHA1HashStringForUTF8String(salt, joined);
}

bool MasterKey::SecuritySignMatch() const {
    // The tests for empty strings keep two absent digests from counting as a match.
    if (m_LiveKeysInfo && !m_LiveKeysInfo->Hash.empty() && !m_ComputedHash.empty() &&
        m_LiveKeysInfo->Hash == m_ComputedHash)
        return true;
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::ERROR, "Security Sign did not Match");
    return false;
}

const std::vector<std::string>& MasterKey::AppKeys() const {
    // Gives callers a valid reference to an empty list when no file was loaded.
    static const std::vector<std::string> s_None;
    return m_LiveKeysInfo ? m_LiveKeysInfo->Ids : s_None;
}

const std::string& MasterKey::Salt() { return SaltSetting(); }

void MasterKey::SetSalt(std::string salt) { SaltSetting() = std::move(salt); }

}  // namespace Tamsel::Advertisement
