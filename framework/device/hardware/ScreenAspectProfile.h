// An aspect profile as the hardware settings hold it: a name, the
// orientations the screen may rotate to, and the range of aspects (both
// ends included) it is for. Applying it allows exactly the listed
// orientations, turns the screen to the first one and then lets it rotate.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/render/RenderEnums.h"
#include "framework/device/hardware/IDisplay.h"

namespace Tamsel::Hardware {

class ScreenAspectProfile : public IScreenAspectProfile {
public:
    ScreenAspectProfile() = default;
    ScreenAspectProfile(std::string name, std::vector<Engine::ScreenOrientation> orientations, float minAspectRatio,
                        float maxAspectRatio)
        : _name(std::move(name)),
          _autoRotateOrientations(std::move(orientations)),
          _minAspectRatio(minAspectRatio),
          _maxAspectRatio(maxAspectRatio) {}

    const std::string& Name() const { return _name; }
    const std::vector<Engine::ScreenOrientation>& AutoRotateOrientations() const { return _autoRotateOrientations; }
    float MinAspectRatio() const { return _minAspectRatio; }
    float MaxAspectRatio() const { return _maxAspectRatio; }

    void Apply() const override;
    bool IsApplicable(float aspect) const override { return _minAspectRatio <= aspect && aspect <= _maxAspectRatio; }

    /// An unnamed profile becomes the editor's default (every orientation,
    /// aspects 0 to 3, the name "ScreenAspectProfile"); AutoRotation is never
    /// an orientation of the list.
    void OnBeforeSerialize();

    static void DescribeFields(Engine::FieldTable<ScreenAspectProfile>& f);

private:
    std::string _name;
    std::vector<Engine::ScreenOrientation> _autoRotateOrientations;  // the first is turned to
    float _minAspectRatio = 0.0f;
    float _maxAspectRatio = 3.0f;
};

}  // namespace Tamsel::Hardware
