// The per-screen camera size: after every completed screen change the flow
// asks it to give the main and GUI cameras the orthographic size of the new
// view (a smaller size for the listed views, the default for the others),
// on screens whose shape differs from the minimum supported ratio.
// Loaded from "Templates/Cameras/SceneCameraSetup".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"

namespace Tamsel::Cameras {

class SceneCameraSetup : public Engine::DataAsset {
public:
    static constexpr std::string_view Path = "Templates/Cameras/SceneCameraSetup";

    Engine::Rect CameraDefaultRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// The built-in asset, or null when there is none.
    static std::shared_ptr<SceneCameraSetup> GetCameraSetup();

    void RefreshCamerasForScene(std::string_view viewKey);
    /// Safe areas are respected and the screen's ratio is not the minimum supported one.
    bool ShouldApplyCameraChanges() const;
    bool ContainsKeyForScene(std::string_view viewKey) const;
    /// Gives the cameras the default orthographic size.
    void ReloadDefaults();

    const std::vector<std::string>& SceneKeys() const { return _sceneKeys; }
    void SetSceneKeys(std::vector<std::string> keys) { _sceneKeys = std::move(keys); }
    void SetRespectSafeAreas(bool value) { _respectSafeAreas = value; }

    static void DescribeFields(Engine::FieldTable<SceneCameraSetup>& f);

private:
    bool _respectSafeAreas = true;
    float _defaultCameraOrthographicSize = 384.0f;
    float _minSupportAspectRatio = 1.3333334f;  // 4 : 3
    float _orthographicSize = 320.0f;           // for the listed views
    std::vector<std::string> _sceneKeys;        // views that take _orthographicSize
};

}  // namespace Tamsel::Cameras
