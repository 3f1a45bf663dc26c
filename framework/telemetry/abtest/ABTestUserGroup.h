// One A/B-test group membership: the test's name, the variant the player is
// in and the configuration keys the test changes. It is kept in three secure
// save keys, declared secure whenever a group is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::ABTesting {

class ABTestUserGroup {
public:
    struct Keys {
        static constexpr std::string_view Name = "Name";
        static constexpr std::string_view Variant = "Variant";
        static constexpr std::string_view ConfigsAffected = "Configs";
    };
    struct SaveKeys {
        static constexpr std::string_view Name = "ABTestUserGroupName";
        static constexpr std::string_view Variant = "ABTestUserGroupVariant";
        static constexpr std::string_view ConfigsAffected = "ABTestUserGroupConfigs";
    };

    ABTestUserGroup();
    ABTestUserGroup(std::string name, std::string variant, std::vector<std::string> configsAffected);

    std::string Name;
    std::string Variant;
    std::vector<std::string> ConfigsAffected;

    /// The configuration keys joined with ",".
    std::string JoinedConfigs() const;
    /// Writes the three keys.
    void Save() const;
    /// Reads the three keys (each the empty text when absent); the keys are split at every comma.
    void Load();
    /// True when all three keys are stored as secure keys.
    static bool HasExistingData();
    /// Removes the three keys, then Load().
    void ClearSavedData();

private:
    static void DeclareKeys();
};

}  // namespace Tamsel::ABTesting
