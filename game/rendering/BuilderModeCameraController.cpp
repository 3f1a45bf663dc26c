#include "game/rendering/BuilderModeCameraController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void BuilderModeCameraController::DescribeFields(Engine::FieldTable<BuilderModeCameraController>& fields) {
    fields.Field("m_MainCamera", &BuilderModeCameraController::m_MainCamera);
}

void BuilderModeCameraController::Awake() { RacingServices::Set(this); }

void BuilderModeCameraController::OnDestroy() {
    RacingServices::RemoveIfHolds(typeid(BuilderModeCameraController), this);
    m_OnCameraPostUpdate.Clear();
}

}  // namespace Tamsel::Racing
