// The hardware package's settings (resources/Initialization/Settings/
// HardwareSettings.json): the aspect limits of the main display's content
// area, the profiles that choose its orientations for full-screen aspects
// (the first that fits wins) and the profile for a split screen.
#pragma once

#include <limits>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"
#include "framework/device/hardware/ScreenAspectProfile.h"

namespace Tamsel::Hardware {

class HardwareSettings : public Initialization::ModuleSettings {
public:
    float MinAspectRatio() const { return _minAspectRatio; }
    float MaxAspectRatio() const { return _maxAspectRatio; }
    const std::vector<ScreenAspectProfile>& ScreenAspectProfiles() const { return _screenAspectProfiles; }
    const ScreenAspectProfile& SplitScreenAspectProfile() const { return _splitScreenAspectProfile; }

    void SetMinAspectRatio(float aspect) { _minAspectRatio = aspect; }
    void SetMaxAspectRatio(float aspect) { _maxAspectRatio = aspect; }
    void SetScreenAspectProfiles(std::vector<ScreenAspectProfile> profiles) {
        _screenAspectProfiles = std::move(profiles);
    }
    void SetSplitScreenAspectProfile(ScreenAspectProfile profile) { _splitScreenAspectProfile = std::move(profile); }

    static void DescribeFields(Engine::FieldTable<HardwareSettings>& f);

private:
    float _minAspectRatio = 0.0f;
    float _maxAspectRatio = std::numeric_limits<float>::max();
    std::vector<ScreenAspectProfile> _screenAspectProfiles;  // in the order they are tried
    ScreenAspectProfile _splitScreenAspectProfile{"", {}, 0.0f, 3.0f};
};

}  // namespace Tamsel::Hardware
