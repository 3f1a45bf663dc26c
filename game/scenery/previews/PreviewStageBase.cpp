/*
 * Keeps what the stages share: the anchors, the id and key, the visual and the one-shot
 * subscribers. A derived stage loads by the stored key, hands the node to AnchorVisual and then
 * calls OnVisualLoaded.
 */
#include "game/scenery/previews/PreviewStageBase.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/SceneNodeUtility.h"

namespace Tamsel::Racing::Rendering::Previews {

void PreviewStageBase::DescribeFields(Engine::FieldTable<PreviewStageBase>& fields) {
    fields.Field("m_CameraAnchor", &PreviewStageBase::m_CameraAnchor);
    fields.Field("m_LayerName", &PreviewStageBase::m_LayerName);
    fields.Field("m_VisualAnchor", &PreviewStageBase::m_VisualAnchor);
}

void PreviewStageBase::SetAnchors(Engine::Transform* cameraAnchor, Engine::Transform* visualAnchor) {
    m_CameraAnchor = cameraAnchor;
    m_VisualAnchor = visualAnchor;
}

void PreviewStageBase::LoadVisual(std::string id, std::string key, const PreviewParameters& previewInitParams) {
    // Stored first, since the overload called below receives only the parameters and has to read
    // the key from the member.
    m_ID = std::move(id);
    m_Key = std::move(key);
    LoadVisual(previewInitParams);
}

void PreviewStageBase::AnchorVisual(Engine::GameObject* obj) {
    if (obj == nullptr) return;
    m_Visual = obj;
    if (const int layer = Engine::LayerMask::NameToLayer(m_LayerName); layer >= 0)
        Highlights::SceneNodeUtility::SetLayer(obj, layer);
    obj->transform()->SetParent(m_VisualAnchor.get(), false);
}

void PreviewStageBase::RemoveLoaded(const LoadedHandler& handler) {
    // Only the first match goes, so a handler added twice must be removed twice.
    auto it = std::find(m_Loaded.begin(), m_Loaded.end(), handler);
    if (it != m_Loaded.end()) m_Loaded.erase(it);
}

void PreviewStageBase::OnVisualLoaded() {
    // A handler may add itself again while being told: it lands in the emptied member list and
    // waits for the next load instead of disturbing this loop.
    const std::vector<LoadedHandler> subscribers = std::move(m_Loaded);
    m_Loaded.clear();
    for (const LoadedHandler& handler : subscribers)
        if (handler) handler(this);
}

}  // namespace Tamsel::Racing::Rendering::Previews
