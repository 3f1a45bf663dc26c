// Resolution scaling of world-space UI. ScaleToResolution enlarges an
// element by how far the screen's aspect departs from a reference size and
// can shift it toward one edge; ScaleToAspectRatio corrects an element's
// scale once by the difference between a reference aspect and the GUI
// camera's; ScalableBox stretches a three-piece frame around content.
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
class GameObject;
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

namespace Tamsel::UI::Components {

class ScaleToAspectRatio : public Engine::Behaviour {
public:
    /// Once: every scale axis s becomes s − s × (reference aspect − GUI camera aspect).
    void Awake() override;
    void SetDefaultResolution(Engine::Vector2 value) { _defaultResolution = value; }

    static void DescribeFields(Engine::FieldTable<ScaleToAspectRatio>& f);

private:
    Engine::Vector2 _defaultResolution{1024.0f, 768.0f};  // reference width and height
};

class ScalableBox : public Engine::Behaviour {
public:
    float ExtraPct = 0.2f;                      // margin added to the content size
    float DefaultSize = 0.0f;                   // content size applied at start when above 0
    Engine::Ref<Engine::GameObject> LeftPiece;  // each piece shows through a renderer in itself or below
    Engine::Ref<Engine::GameObject> MiddlePiece;
    Engine::Ref<Engine::GameObject> RightPiece;
    Engine::Ref<Engine::Transform> ExpendAnchor;  // where the moving end piece goes
    bool IsExpendingRight = true;                 // the right piece moves (else the left one)
    bool StretchTexture = false;                  // stretch the middle texture instead of tiling it
    bool ExpandVertically = false;                // measure along y instead of x

    /// Measures the pieces, then applies DefaultSize when above 0.
    void Start() override;
    /// Fits the frame to content of that size.
    void UpdateBoxSize(float contentSize);

    float InitialSize() const { return _initialSize; }
    float MiddleSize() const { return _middleSize; }

    static void DescribeFields(Engine::FieldTable<ScalableBox>& f);

private:
    float HalfExtent(Engine::GameObject* piece) const;

    float _initialSize = 0.0f;  // both end pieces, measured at start
    float _middleSize = 0.0f;   // the middle piece, measured at start
};

}  // namespace Tamsel::UI::Components
