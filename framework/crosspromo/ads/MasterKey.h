// A service's key file ("MasterKeys/" + the module key in lower case, a
// built-in text resource): its key identifiers and the digest stored beside
// them, and whether the digest of the identifiers with the salt matches.
// The salt is a setting of the app with no built-in value: without it
// nothing is computed and the check answers false.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Advertisement {

class MasterKey {
public:
    static constexpr std::string_view FOLDER = "MasterKeys/";

    struct Keys {
        static constexpr std::string_view IDs = "ids";
        static constexpr std::string_view HASH = "hash";
    };
    struct KeyInfo {
        std::vector<std::string> Ids;
        std::string Hash;
    };

    /// Loads the file at the resource path (nothing for an empty path).
    explicit MasterKey(std::string_view path);

    /// Computes the digest of the identifiers with the salt; nothing
    /// without key information or without a salt.
    void Load(std::string_view salt);
    /// True when the file's digest is not empty and equals the computed one;
    /// otherwise reports the mismatch and answers false.
    bool SecuritySignMatch() const;
    const std::vector<std::string>& AppKeys() const;
    bool IsSupported() const { return m_LiveKeysInfo.has_value(); }

    /// The salt setting (empty until the app sets one).
    static const std::string& Salt();
    static void SetSalt(std::string salt);

private:
    std::optional<KeyInfo> m_LiveKeysInfo;
    std::string m_ComputedHash;
};

}  // namespace Tamsel::Advertisement
