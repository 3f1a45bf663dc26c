// The table of known device models: six benchmark scores and a display name
// for each model identifier (compared exactly, case and blanks included).
// The tier manager takes a listed model's 3D and memory marks and its name;
// every model the table does not list (all of Android and Linux) leaves the
// benchmark level alone to decide. The name map and the two lists sorted by
// mark are built on first use.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Racing::Tiers {

class TierMapper {
public:
    struct sDeviceScores {
        int PassMark = 0;
        int CPUMark = 0;
        int DiskMark = 0;
        int MemMark = 0;
        int G2DMark = 0;
        int G3DMark = 0;
    };

    TierMapper() = delete;

    /// Model identifier -> scores, in table order.
    static const std::vector<std::pair<std::string, sDeviceScores>>& DEVICE_SCORES();
    /// Model identifier -> display name, in table order.
    static const std::vector<std::pair<std::string, std::string>>& DEVICE_NAMES();

    /// The scores of a model; null when the table does not list it.
    static const sDeviceScores* FindScores(std::string_view model);
    /// The display name of a model; null when the table does not list it.
    static const std::string* FindName(std::string_view model);

    /// Display name -> the first model listed with it.
    static const std::map<std::string, std::string>& DeviceNameToID();
    /// The display names, highest 3D mark first.
    static const std::vector<std::string>& SortedDevices3D();
    /// The display names, highest memory mark first.
    static const std::vector<std::string>& SortedDevicesMem();
};

}  // namespace Tamsel::Racing::Tiers
