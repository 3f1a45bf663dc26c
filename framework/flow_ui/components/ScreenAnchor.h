// Maps an authored position, given in a reference resolution centred on 0,
// to the same relative place of the camera's viewport or of the screen
// (optionally only inside the safe area), every frame, per axis. Disabling
// puts the authored local position back.
#pragma once

#include <string>
#include <utility>  // EnumNames.h uses std::in_range

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components {

class ScreenAnchor final : public Engine::Behaviour {
public:
#define TAMSEL_SCREEN_ANCHOR_REMAP_MODES(X) X(None, 0) X(Screen, 1) X(Viewport, 2)
    ENGINE_NESTED_ENUM(RemapMode, int, TAMSEL_SCREEN_ANCHOR_REMAP_MODES)

    /// The mapped world position; a position stays when the camera is not
    /// managed. A null camera id raises ArgumentNullException ("cameraID").
    static Engine::Vector3 Remap(const char* cameraID, Engine::Vector2Int referenceResolution, RemapMode horizontalMode,
                                 RemapMode verticalMode, bool isSafeAreaEnabled, Engine::Vector3 position);
    /// The camera the camera manager keeps under `id`; false without a
    /// manager or camera. A null id raises ArgumentNullException ("id").
    static bool TryGetManagedCamera(const char* id, Engine::Camera*& camera);
    /// The target rectangle in pixels; true when any of its values is not 0.
    static bool TryGetRect(const Engine::Camera* camera, RemapMode mode, bool isSafeAreaEnabled, Engine::Rect& rect);
    /// A point of `inputRect` mapped into `outputRect` and turned into a world
    /// point by the camera, keeping the point's z.
    static Engine::Vector3 RemapPoint(const Engine::Camera* camera, const Engine::Rect& inputRect,
                                      const Engine::Rect& outputRect, Engine::Vector3 point);
    /// The overlap of two rectangles; false (and empty) when they do not overlap.
    static bool TryGetIntersection(const Engine::Rect& a, const Engine::Rect& b, Engine::Rect& result);

    std::string CameraID() const { return _cameraID; }
    void SetCameraID(std::string id) { _cameraID = std::move(id); }
    void SetReferenceResolution(Engine::Vector2Int value) { _referenceResolution = value; }
    void SetModes(RemapMode horizontal, RemapMode vertical) {
        _horizontalMode = horizontal;
        _verticalMode = vertical;
    }
    void SetSafeAreaEnabled(bool value) { _isSafeAreaEnabled = value; }
    Engine::Vector3 InitialLocalPosition() const { return _initialLocalPosition; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void DescribeFields(Engine::FieldTable<ScreenAnchor>& f);

private:
    std::string _cameraID = "GUICamera";                 // the camera manager's name of the camera
    Engine::Vector2Int _referenceResolution{1024, 768};  // the authored space, centred on 0
    RemapMode _horizontalMode = RemapMode::Viewport;     // target rectangle for x
    RemapMode _verticalMode = RemapMode::Viewport;       // target rectangle for y
    bool _isSafeAreaEnabled = true;                      // keep to the safe area
    Engine::Vector3 _initialLocalPosition;               // recorded when enabled
    Engine::Ref<Engine::Transform> _transform;           // this component's transform
};

}  // namespace Tamsel::UI::Components
