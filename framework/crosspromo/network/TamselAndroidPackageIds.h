// The maker's apps by Android package id, with their short acronyms: the
// table under resources/ ("Network/TamselAndroidPackageIds"), whose ids
// compare ignoring case. The authenticator app's row has a word as its value;
// the detection takes it out after its first walk.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Network {

class TamselAndroidPackageIds {
public:
    static constexpr std::string_view ResourcePath = "Network/TamselAndroidPackageIds";

    /// The rows in the table's order.
    using Rows = std::vector<std::pair<std::string, std::string>>;

    /// The shared table, read from the resource on first use (empty, logged,
    /// when it is missing or malformed).
    static TamselAndroidPackageIds& Shared();

    explicit TamselAndroidPackageIds(Rows rows, std::string authenticatorId = {});

    const Rows& rows() const { return m_Rows; }
    /// The acronym of a package id, ignoring case; null when none.
    const std::string* Find(std::string_view packageId) const;
    const std::string& AuthenticatorId() const { return m_AuthenticatorId; }
    /// Takes the authenticator's row out.
    void RemoveAuthenticator();

private:
    Rows m_Rows;
    std::string m_AuthenticatorId;
};

}  // namespace Tamsel::Network
