/*
 * Keeps the account id in memory and writes it through to user data. LoadData goes to storage only
 * while the member is empty, so an id already held or just saved is not replaced by the stored
 * one.
 */
#include "framework/content/cloud/CloudUserData.h"

#include "framework/content/cloud/CloudConfiguration.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/userdata/UserDataManager.h"

namespace Tamsel::Saving::Cloud {

void CloudUserData::LoadData() {
    if (m_PublicId.empty()) m_PublicId = LoadString(PublicSaveKey);
    // Still empty after the read means that no id has been stored yet; this is logged, not treated
    // as an error.
    if (m_PublicId.empty())
        Debugging::Detamsel::Log(LogTag, "No Public ID was located in User Data.");
    else
        Debugging::Detamsel::Log(LogTag, "Loaded Public ID: " + m_PublicId);
}

void CloudUserData::SavePublicId(std::string value) {
    m_PublicId = std::move(value);
    UserData::UserDataManager::SaveString(PublicSaveKey, m_PublicId);
}

void CloudUserData::RemovePublicId() {
    if (CloudConfiguration::IsDevelopmentBuild) UserData::UserDataManager::Remove(PublicSaveKey);
}

}  // namespace Tamsel::Saving::Cloud
