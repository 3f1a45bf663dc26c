/*
 * Lists the camera aspect's settings in a field table, each under its member's own name; nothing
 * here reads them or changes a camera.
 */
#include "framework/flow_ui/cameras/CameraAspect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Cameras {

void CameraAspect::DescribeFields(Engine::FieldTable<CameraAspect>& f) {
    f.Field("_changeOrthographicSize", &CameraAspect::_changeOrthographicSize);
    f.Field("_screenSizeTallest", &CameraAspect::_screenSizeTallest);
    f.Field("_screenSizeWidest", &CameraAspect::_screenSizeWidest);
    f.Field("_fitTo", &CameraAspect::_fitTo);
    f.Field("_fixedCameraWidth", &CameraAspect::_fixedCameraWidth);
}

}  // namespace Tamsel::Cameras
