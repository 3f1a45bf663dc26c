/*
 * Picks one of two orthographic sizes by view key and passes it to the camera manager, which sets
 * it on the main and GUI cameras. The manager loads this asset in its Awake; a missing asset gives
 * null, so holders of the result must check it.
 */
#include "framework/flow_ui/cameras/SceneCameraSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Cameras {

std::shared_ptr<SceneCameraSetup> SceneCameraSetup::GetCameraSetup() {
    if (!Engine::Resources::Exists(Path)) return nullptr;
    return Engine::Content::LoadAsset<SceneCameraSetup>(Path);
}

bool SceneCameraSetup::ShouldApplyCameraChanges() const {
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // The tolerance is so small that this is in effect an exact comparison: 1024 x 768 equals the
    // default ratio and gives false, while 1366 x 1024 gives true.
    return _respectSafeAreas && std::abs(ratio - _minSupportAspectRatio) > std::numeric_limits<float>::denorm_min();
}

bool SceneCameraSetup::ContainsKeyForScene(std::string_view viewKey) const {
    return std::find(_sceneKeys.begin(), _sceneKeys.end(), viewKey) != _sceneKeys.end();
}

void SceneCameraSetup::RefreshCamerasForScene(std::string_view viewKey) {
    if (!ShouldApplyCameraChanges()) return;
    // Unlisted views need the default set again, since the previous view may have left the smaller
    // size on the cameras.
    if (ContainsKeyForScene(viewKey))
        CameraManager::Instance()->ChangeOrthographicSize(_orthographicSize);
    else
        ReloadDefaults();
}

void SceneCameraSetup::ReloadDefaults() {
    CameraManager::Instance()->ChangeOrthographicSize(_defaultCameraOrthographicSize);
}

void SceneCameraSetup::DescribeFields(Engine::FieldTable<SceneCameraSetup>& f) {
    f.Field("CameraDefaultRect", &SceneCameraSetup::CameraDefaultRect);
    f.Field("_respectSafeAreas", &SceneCameraSetup::_respectSafeAreas);
    f.Field("_defaultCameraOrthographicSize", &SceneCameraSetup::_defaultCameraOrthographicSize);
    f.Field("_minSupportAspectRatio", &SceneCameraSetup::_minSupportAspectRatio);
    f.Field("_orthographicSize", &SceneCameraSetup::_orthographicSize);
    f.Field("_sceneKeys", &SceneCameraSetup::_sceneKeys);
}

}  // namespace Tamsel::Cameras
