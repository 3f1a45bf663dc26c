// The account id the account server handed out, kept in user data under
// "CloudSaveId" across launches.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/userdata/LoadUserData.h"

namespace Tamsel::Saving::Cloud {

class CloudUserData : public UserData::LoadUserData<CloudUserData> {
public:
    static constexpr std::string_view PublicSaveKey = "CloudSaveId";
    static constexpr std::string_view LogTag = "CloudUserData";

    const std::string& PublicId() const { return m_PublicId; }
    void LoadData() override;
    void SavePublicId(std::string value);
    /// Development builds only: forgets the stored id.
    void RemovePublicId();

private:
    std::string m_PublicId;
};

}  // namespace Tamsel::Saving::Cloud
