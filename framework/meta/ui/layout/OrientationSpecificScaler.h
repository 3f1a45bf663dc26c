// Scales its object by `_scale` while the screen is in one orientation: with
// a display in the hardware registry it follows the display's aspect-ratio
// changes (content below 1 : 1 is portrait, a square counts as landscape) and
// switches between the authored scale and the scaled one; without a display
// it scales once when created, when the screen's orientation matches.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Hardware {
class IDisplay;
}

namespace Tamsel::UI {

class OrientationSpecificScaler : public Engine::Behaviour {
public:
#define TAMSEL_SCALER_ORIENTATION(X) X(Landscape, 0) X(Portrait, 1)
    ENGINE_NESTED_ENUM(Orientation, int, TAMSEL_SCALER_ORIENTATION)

    /// Whether the screen (width against height) is in the orientation; a
    /// square screen is in neither.
    static bool IsEqualToScreenOrientation(Orientation orientation);
    /// A null display raises ArgumentNullException ("display").
    void OnAspectRatioChanged(Hardware::IDisplay* display);

    /// The orientation and the scale it takes (set in the scene; before the component wakes).
    void SetScale(Orientation orientation, Engine::Vector3 scale) {
        _orientation = orientation;
        _scale = scale;
    }

    Engine::Vector3 InitialScale() const { return _initialScale; }
    Engine::Vector3 ScaledScale() const { return _scaledScale; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<OrientationSpecificScaler>& f);

private:
    Orientation _orientation = Orientation::Landscape;
    Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 _scaledScale{1.0f, 1.0f, 1.0f};
    std::weak_ptr<Hardware::IDisplay> _display;
};

}  // namespace Tamsel::UI
