/*
 * Multiplies an object's local scale by a factor while the orientation matches. Waking looks for a
 * display: if there is one, both possible scales are computed once and the aspect-ratio event
 * picks between them until destruction. Otherwise the screen's size decides a single time.
 */
#include "framework/meta/ui/layout/OrientationSpecificScaler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"

namespace Tamsel::UI {

namespace {
Engine::Vector3 Scaled(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
}  // namespace

bool OrientationSpecificScaler::IsEqualToScreenOrientation(Orientation orientation) {
    // A screen of 1080 by 1920 is portrait.
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width == height) return false;
    return (width < height ? Orientation::Portrait : Orientation::Landscape) == orientation;
}

void OrientationSpecificScaler::Awake() {
    std::shared_ptr<Hardware::IDisplay> display;
    if (auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>())
        hardware->TryGetDevice<Hardware::IDisplay>(display);
    if (display) {
        // Both scales must be ready before the handler is called below, as it only copies one of
        // them. An authored scale of 2 and a factor of 0.5 give 2 and 1.
        _initialScale = transform()->localScale();
        _scaledScale = Scaled(_initialScale, _scale);
        display->AspectRatioChanged().Add({this, &OrientationSpecificScaler::OnAspectRatioChanged});
        _display = display;
        // Applies the current orientation at once instead of waiting for the first change.
        OnAspectRatioChanged(display.get());
        return;
    }
    if (IsEqualToScreenOrientation(_orientation)) transform()->setLocalScale(Scaled(transform()->localScale(), _scale));
}

void OrientationSpecificScaler::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (display == nullptr) throw ArgumentNullException("display");
    const bool portrait = display->ContentAspectRatio() < 1.0f;
    const Orientation current = portrait ? Orientation::Portrait : Orientation::Landscape;
    // Assigns a stored scale rather than multiplying the current one, so repeated rotations don't
    // compound.
    transform()->setLocalScale(current == _orientation ? _scaledScale : _initialScale);
}

void OrientationSpecificScaler::OnDestroy() {
    // The display is held weakly, so it may already be gone; then there is no event left to leave.
    if (auto display = _display.lock())
        display->AspectRatioChanged().Remove({this, &OrientationSpecificScaler::OnAspectRatioChanged});
    _display.reset();
}

void OrientationSpecificScaler::DescribeFields(Engine::FieldTable<OrientationSpecificScaler>& f) {
    f.Field("_orientation", &OrientationSpecificScaler::_orientation);
    f.Field("_scale", &OrientationSpecificScaler::_scale);
}

}  // namespace Tamsel::UI
