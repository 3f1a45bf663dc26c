/*
 * Brings the private id into memory, creating and storing a GUID when none is found, and logs the
 * outcome by fingerprint.
 */
#include "framework/core/userdata/TamselUserData.h"

#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Digest.h"
#include "framework/core/security/SecureRandom.h"
#include "framework/core/userdata/LegacyDataConverter.h"

namespace Tamsel::UserData {

namespace {
constexpr std::string_view kTamselUserDataLogTag = "TamselUserData";
}

std::string TamselUserData::Fingerprint(std::string_view id) {
    if (id.empty()) return "(none)";
    // The fingerprint is '#' plus the first 8 of the 64 hex digits of the SHA-256 hash, so equal
    // ids give equal fingerprints.
    const std::string hash = Security::Digest::ToHexUpper(Security::Digest::Sha256(id));
    std::string fingerprint(1, '#');
    fingerprint.append(hash, 0, 8);
    return fingerprint;
}

void TamselUserData::LoadData() {
    if (!_privateId.empty()) return;
    // Must run before the load below: an id still in an old place would otherwise be missed and a
    // new one made in its stead.
    DataConverters::LegacyDataConverter::ConvertOldUserIdToNewFormat();
    _privateId = LoadString(PrivateSaveKey);
    if (_privateId.empty()) {
        _newPrivateId = true;
        _privateId = Security::SecureRandom::NewGuid();
        UserDataManager::SaveString(PrivateSaveKey, _privateId);
        Debugging::Detamsel::Log(kTamselUserDataLogTag, "Created new Private ID: " + Fingerprint(_privateId));
    } else {
        Debugging::Detamsel::Log(kTamselUserDataLogTag, "Loaded Private ID: " + Fingerprint(_privateId));
    }
}

void TamselUserData::RemovePrivateId() { UserDataManager::Remove(PrivateSaveKey); }

}  // namespace Tamsel::UserData
