// The root of a preview stage asset: a little set with a camera anchor (where
// the preview camera sits; its x over y scale sets a non-square aspect) and a
// visual anchor (the parent of the visual the stage loads by catalog key).
// Its Loaded subscribers are told once, when the visual is dressed.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Previews {

/// How a preview is rendered.
enum class ePreviewMode { Static = 0, Dynamic = 1 };

/// Values handed to a stage with its visual.
using PreviewParameters = std::map<std::string, std::any>;

class PreviewStageBase : public Engine::Behaviour {
public:
    struct InitParams {
        static constexpr std::string_view STAGE_ELEMENT_ACCESSOR = "StageElementAccessor";
    };

    using LoadedHandler = Tamsel::Delegate<void(PreviewStageBase*)>;
    /// Added as given (twice added, twice told); told once, then forgotten.
    void AddLoaded(LoadedHandler handler) { m_Loaded.push_back(std::move(handler)); }
    void RemoveLoaded(const LoadedHandler& handler);
    /// A visual exists.
    bool IsLoaded() const { return m_Visual != nullptr; }
    Engine::Transform* CameraAnchor() const { return m_CameraAnchor.get(); }
    Engine::Transform* VisualAnchor() const { return m_VisualAnchor.get(); }
    Engine::GameObject* Visual() const { return m_Visual.get(); }
    const std::string& ID() const { return m_ID; }
    const std::string& Key() const { return m_Key; }
    void SetAnchors(Engine::Transform* cameraAnchor, Engine::Transform* visualAnchor);

    virtual void Dispose() {}
    virtual void CleanUp() { Dispose(); }
    virtual void UpdateStage(float /*deltaTime*/) {}
    virtual void DynamicUpdateStage(float /*deltaTime*/) {}
    virtual void OnRenderModeChanged(ePreviewMode /*renderMode*/) {}
    /// Stores the id and key, then loads the visual.
    void LoadVisual(std::string id, std::string key, const PreviewParameters& previewInitParams);
    virtual void LoadVisual(const PreviewParameters& previewInitParams) = 0;

    static void DescribeFields(Engine::FieldTable<PreviewStageBase>& fields);

protected:
    /// The node becomes the visual, goes to the stage's layer and under the visual anchor.
    void AnchorVisual(Engine::GameObject* obj);
    /// Tells the subscribers once (the list is taken and cleared first).
    virtual void OnVisualLoaded();

    std::string m_ID;   // the preview's id
    std::string m_Key;  // the visual's catalog key
    Engine::Ref<Engine::Transform> m_CameraAnchor;
    std::string m_LayerName = "Previews";
    Engine::Ref<Engine::Transform> m_VisualAnchor;
    Engine::Ref<Engine::GameObject> m_Visual;
    std::vector<LoadedHandler> m_Loaded;  // one-shot subscribers
};

}  // namespace Tamsel::Racing::Rendering::Previews
