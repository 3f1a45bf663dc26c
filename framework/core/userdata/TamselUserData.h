// The private user id: a random GUID made on first launch and kept for good
// under "TAMSEL_UNIQUE_USER_ID", moved first from the places earlier
// versions kept it in. The id is never written to the log in full: messages
// carry a short fingerprint of it.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/userdata/LoadUserData.h"

namespace Tamsel::UserData {

class TamselUserData : public LoadUserData<TamselUserData> {
public:
    static constexpr std::string_view PrivateSaveKey = "TAMSEL_UNIQUE_USER_ID";

    const std::string& PrivateId() const { return _privateId; }
    /// True when this run made the id.
    bool NewPrivateId() const { return _newPrivateId; }

    /// Loads the id, or makes it; does nothing once the id is known.
    void LoadData() override;
    void Load() { LoadData(); }
    /// Deletes the stored id; this object keeps it until the app restarts.
    void RemovePrivateId();

    /// A short, stable fingerprint of an id for log messages.
    static std::string Fingerprint(std::string_view id);

private:
    std::string _privateId;
    bool _newPrivateId = false;
};

}  // namespace Tamsel::UserData
