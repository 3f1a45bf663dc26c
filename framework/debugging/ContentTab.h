// A dashboard tab whose interface is one template of the asset catalog,
// instanced under the parent the window gives it; releasing the instance
// destroys it.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "framework/debugging/SerializableTab.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Debugging::Dashboard {

class ContentTab : public SerializableTab {
public:
    ContentTab();
    ~ContentTab() override;
    ContentTab(const ContentTab&) = delete;
    ContentTab& operator=(const ContentTab&) = delete;

    /// The catalog key of the tab's template.
    virtual std::string ContentPrefabUri() const = 0;
    /// Starts instancing the template under `parent`; a failed instancing
    /// logs the catalog's error and leaves the tab empty.
    void LoadElements(Engine::Transform* parent) override;
    /// Releases the instance (it is destroyed).
    void UnloadElements() override;
    /// The instance arrived; subclasses extend it.
    virtual void OnContentInstantiated(Engine::GameObject* content);

    Engine::GameObject* Content() const { return _content.get(); }

private:
    Engine::Ref<Engine::GameObject> _content;
    Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject> _handle;
    Engine::Ref<Engine::Transform> _parent;
    // Cleared when the tab goes, so that a late instance finds no tab.
    std::shared_ptr<ContentTab*> _self;
};

}  // namespace Tamsel::Debugging::Dashboard
