/*
 * Turns the GUI camera's aspect and each transformer's limits into whole thousandths, then writes
 * local scales and positions to the roots of the matching ranges. Awake runs this once if its flag
 * is set; a later change of aspect needs another call to Rescale. Roots outside the matching
 * ranges keep the values they have.
 */
#include "game/stadium/sandbox/presentation/SelectableStoreAspectRatioTransform.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace KOVA::Utilities {

using AspectLayout = SelectableStoreAspectRatioTransform;

void AspectLayout::sTransformable::DescribeFields(Engine::FieldTable<sTransformable>& fields) {
    fields.Field("m_Roots", &sTransformable::m_Roots);
    fields.Field("m_Rescale", &sTransformable::m_Rescale);
    fields.Field("m_Scale", &sTransformable::m_Scale);
    fields.Field("m_Reposition", &sTransformable::m_Reposition);
    fields.Field("m_Position", &sTransformable::m_Position);
}

void AspectLayout::sTransformer::DescribeFields(Engine::FieldTable<sTransformer>& fields) {
    fields.Field("m_AspectMin", &sTransformer::m_AspectMin);
    fields.Field("m_AspectMax", &sTransformer::m_AspectMax);
    fields.Field("m_Transformables", &sTransformer::m_Transformables);
}

void AspectLayout::DescribeFields(Engine::FieldTable<AspectLayout>& fields) {
    fields.Field("m_RescaleOnAwake", &AspectLayout::m_RescaleOnAwake);
    fields.Field("m_RescaleOnUpdate", &AspectLayout::m_RescaleOnUpdate);
    fields.Field("m_Transformers", &AspectLayout::m_Transformers);
}

void AspectLayout::Awake() {
    if (m_RescaleOnAwake) Rescale();
}

void AspectLayout::Rescale() {
    if (m_Transformers.empty()) return;
    // Without a camera manager or GUI camera the authored layout stays, and the previous aspect is
    // not updated.
    const Engine::Camera* camera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                       ? nullptr
                                       : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (camera == nullptr) return;
    const float precision = static_cast<float>(ASPECT_PRECISION);
    // The camera's aspect is rounded up and the limits down, so a screen reaches a minimum equal
    // to its own shape: 4 by 3 gives 1334 here, against a limit of 1333. The same screen lies
    // outside a range that ends at 4 by 3.
    const int aspect = static_cast<int>(std::ceil(camera->aspect() * precision));
    // Recorded before the search, so it changes even when no range matches.
    m_PreviousAspectRatio = aspect;
    for (const sTransformer& transformer : m_Transformers) {
        const int min = static_cast<int>(std::floor(transformer.m_AspectMin.x / transformer.m_AspectMin.y * precision));
        const int max = static_cast<int>(std::floor(transformer.m_AspectMax.x / transformer.m_AspectMax.y * precision));
        if (aspect < min || aspect >= max) continue;
        for (const sTransformable& transformable : transformer.m_Transformables) {
            for (const Engine::Ref<Engine::Transform>& ref : transformable.m_Roots) {
                Engine::Transform* root = ref.get();
                if (root == nullptr) continue;
                // The two flags act separately: a later match that only repositions leaves an
                // earlier match's scale in place.
                if (transformable.m_Rescale) root->setLocalScale(transformable.m_Scale);
                if (transformable.m_Reposition) root->setLocalPosition(transformable.m_Position);
            }
        }
    }
}

}  // namespace KOVA::Utilities
