// Resolution scaling of world-space UI: ScaleToResolution enlarges an
// element by how far the screen's aspect departs from a reference size and
// can shift it toward one edge.
#pragma once

#include <memory>
#include <utility>  // EnumNames.h uses std::in_range

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Hardware {
class IDisplay;
}

namespace Tamsel::UI::Components::Scaling {

#define TAMSEL_SCALE_TO_RESOLUTION_ANCHORS(X) X(None, 0) X(Left, 1) X(Right, 2) X(Bottom, 3) X(Top, 4)
ENGINE_ENUM(ScaleToResolutionAnchor, int, TAMSEL_SCALE_TO_RESOLUTION_ANCHORS)
#define TAMSEL_SCALE_TO_RESOLUTION_TYPES(X) X(All, 0) X(WidthOnly, 1) X(HeightOnly, 2)
ENGINE_ENUM(ScaleToResolutionType, int, TAMSEL_SCALE_TO_RESOLUTION_TYPES)

class ScaleToResolution : public Engine::Behaviour {
public:
    /// Scale for the display's content area; a null display raises
    /// ArgumentNullException ("display").
    void OnAspectRatioChanged(Hardware::IDisplay* display);
    /// Scales (and shifts toward the anchor) for a screen of that size in
    /// pixels. The shift starts from the local position recorded when the
    /// component was created, so repeated calls do not add up.
    void Scale(float width, float height);

    float ScaleRatio() const { return _scaleRatio; }
    void SetDefaultSize(Engine::Vector2 value) { _defaultSize = value; }
    void SetAnchor(ScaleToResolutionAnchor value) { _anchor = value; }
    void SetScaleType(ScaleToResolutionType value) { _scaleType = value; }
    void SetCamera(Engine::Camera* camera);

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ScaleToResolution>& f);

private:
    Engine::Vector2 _defaultSize{1024.0f, 768.0f};                    // reference width and height
    ScaleToResolutionAnchor _anchor = ScaleToResolutionAnchor::None;  // edge toward which it shifts
    ScaleToResolutionType _scaleType = ScaleToResolutionType::All;    // which axes grow
    Engine::Ref<Engine::Camera> _cameraToUse;                         // the GUI camera when empty
    float _scaleRatio = 1.0f;                                         // the last ratio (at least 1)
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};                  // the authored local scale
    Engine::Vector3 _initialLocalPosition;                            // the authored local position
    std::weak_ptr<Hardware::IDisplay> m_Display;                      // whose aspect changes are followed
};

}  // namespace Tamsel::UI::Components::Scaling
