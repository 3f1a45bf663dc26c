/*
 * Turns a profile's orientation list into the engine's global screen rotation state, and tidies a
 * profile before it is serialized. The screen settings are static, so the profile applied last
 * replaces what an earlier one allowed.
 */
#include "framework/device/hardware/ScreenAspectProfile.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/render/Screen.h"

namespace Tamsel::Hardware {

namespace {
bool Lists(const std::vector<Engine::ScreenOrientation>& list, Engine::ScreenOrientation orientation) {
    return std::find(list.begin(), list.end(), orientation) != list.end();
}
}  // namespace

void ScreenAspectProfile::Apply() const {
    using Engine::Screen;
    using Engine::ScreenOrientation;
    // All four flags are written, so orientations missing from the list are switched off. With
    // only LandscapeRight listed, that flag alone is true and the screen turns to LandscapeRight
    // first. An empty list clears all four and skips the turn.
    Screen::autorotateToLandscapeLeft = Lists(_autoRotateOrientations, ScreenOrientation::LandscapeLeft);
    Screen::autorotateToLandscapeRight = Lists(_autoRotateOrientations, ScreenOrientation::LandscapeRight);
    Screen::autorotateToPortrait = Lists(_autoRotateOrientations, ScreenOrientation::Portrait);
    Screen::autorotateToPortraitUpsideDown = Lists(_autoRotateOrientations, ScreenOrientation::PortraitUpsideDown);
    // Turning to the first orientation before AutoRotation starts the screen
    // there; it then rotates among the allowed ones.
    if (!_autoRotateOrientations.empty()) Screen::setOrientation(_autoRotateOrientations.front());
    Screen::setOrientation(ScreenOrientation::AutoRotation);
}

void ScreenAspectProfile::OnBeforeSerialize() {
    using Engine::ScreenOrientation;
    // The empty name alone triggers the defaults, which overwrite any orientations and aspects
    // already set; a named profile keeps its values.
    if (_name.empty()) {
        _autoRotateOrientations = {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight,
                                   ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown};
        _minAspectRatio = 0.0f;
        _maxAspectRatio = 3.0f;
        _name = "ScreenAspectProfile";
    }
    // AutoRotation is a mode that Apply sets last, not a direction to turn to first, so every
    // occurrence is removed.
    std::erase(_autoRotateOrientations, ScreenOrientation::AutoRotation);
}

void ScreenAspectProfile::DescribeFields(Engine::FieldTable<ScreenAspectProfile>& f) {
    f.Field("_name", &ScreenAspectProfile::_name);
    f.Field("_autoRotateOrientations", &ScreenAspectProfile::_autoRotateOrientations);
    f.Field("_minAspectRatio", &ScreenAspectProfile::_minAspectRatio);
    f.Field("_maxAspectRatio", &ScreenAspectProfile::_maxAspectRatio);
}

}  // namespace Tamsel::Hardware
