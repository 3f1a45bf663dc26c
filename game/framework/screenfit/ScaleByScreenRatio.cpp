/*
 * Rescales and shifts a node from a list keyed on the device's screen-ratio class. A flag sends
 * either Awake or Start into the lookup, which hands the first matching entry to ApplyChanges; the
 * single-factor overload forwards to the per-axis one, where the transform is written. The result
 * builds on the node's current scale and position, so a second run compounds the first.
 */
#include "game/framework/screenfit/ScaleByScreenRatio.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

void ScaleByScreenRatio::Awake() {
    if (m_ApplyOnAwake) UpdateScaleWithAspectRatio();
}

void ScaleByScreenRatio::Start() {
    // Tests the opposite of Awake's condition, so one of the two applies the change as long as the
    // flag keeps its value between them.
    if (!m_ApplyOnAwake) UpdateScaleWithAspectRatio();
}

void ScaleByScreenRatio::UpdateScaleWithAspectRatio() {
    const DeviceInfo::eScreenRatio ratio = DeviceInfo::ScreenRatio();
    for (const ScaleByScreenRatioData& data : m_ScreenRatioData) {
        if (std::find(data.m_ScreenRatios.begin(), data.m_ScreenRatios.end(), ratio) == data.m_ScreenRatios.end())
            continue;
        if (data.m_UseThreeVectorScale)
            ApplyChanges(data.m_ThreeVectorScaleRatio, data.m_LocalOffset);
        else
            ApplyChanges(data.m_ScaleRatio, data.m_LocalOffset);
        // The first match ends the search, so list order decides when two entries name the same
        // class.
        return;
    }
}

void ScaleByScreenRatio::ApplyChanges(float ratio, Engine::Vector3 offset) {
    ApplyChanges(Engine::Vector3(ratio, ratio, 1.0f), offset);
}

void ScaleByScreenRatio::ApplyChanges(Engine::Vector3 ratio, Engine::Vector3 offset) {
    Engine::Transform* t = transform();
    const Engine::Vector3 s = t->localScale();
    // Relative to the current scale: 2 with a factor of 0.5 becomes 1, and a second call would
    // make it 0.5.
    t->setLocalScale({s.x * ratio.x, s.y * ratio.y, s.z * ratio.z});
    t->setLocalPosition(t->localPosition() + offset);
}

void ScaleByScreenRatio::ScaleByScreenRatioData::DescribeFields(Engine::FieldTable<ScaleByScreenRatioData>& f) {
    f.Field("m_Name", &ScaleByScreenRatioData::m_Name);
    f.Field("m_ScreenRatios", &ScaleByScreenRatioData::m_ScreenRatios);
    f.Field("m_LocalOffset", &ScaleByScreenRatioData::m_LocalOffset);
    f.Field("m_UseThreeVectorScale", &ScaleByScreenRatioData::m_UseThreeVectorScale);
    f.Field("m_ScaleRatio", &ScaleByScreenRatioData::m_ScaleRatio);
    f.Field("m_ThreeVectorScaleRatio", &ScaleByScreenRatioData::m_ThreeVectorScaleRatio);
}

void ScaleByScreenRatio::DescribeFields(Engine::FieldTable<ScaleByScreenRatio>& f) {
    f.Field("m_ApplyOnAwake", &ScaleByScreenRatio::m_ApplyOnAwake);
    f.Field("m_ScreenRatioData", &ScaleByScreenRatio::m_ScreenRatioData);
}

}  // namespace Tamsel::Racing
