// A preview stage whose visual's root carries a component of type T: it
// loads the visual by its catalog key through the game's asset loader,
// instantiates it, anchors it and keeps its T component.
#pragma once

#include "engine/GameObject.h"
#include "framework/core/Exceptions.h"
#include "game/rendering/AssetLoader.h"
#include "game/scenery/previews/PreviewStageBase.h"

namespace Tamsel::Racing::Rendering::Previews {

// Loads a visual and turns it into an anchored node in steps driven by callbacks. LoadVisual asks
// for the asset; its callback passes the handle to the OnVisualLoaded overload that starts the
// instantiation; OnVisualInstantiated then anchors the result and calls the overload without
// arguments, which a derived stage may override to delay the news. The callbacks capture this
// stage.
template <typename T>
class PreviewStageGeneric : public PreviewStageBase {
public:
    using PreviewStageBase::LoadVisual;
    using HandlePtr = Assets::AssetLoader::HandlePtr;

    void LoadVisual(const PreviewParameters& previewInitParams) override {
        m_PreviewInitParams = previewInitParams;
        // A later call reuses the handle: a loaded asset goes straight to instantiation, otherwise
        // the load is asked for again.
        if (m_VisualHandle != nullptr) {
            if (m_VisualHandle->IsLoaded())
                OnVisualLoaded(m_VisualHandle);
            else
                m_VisualHandle->Load();
            return;
        }
        m_VisualHandle = Assets::AssetLoaderExtension::Load(
            this, m_Key, Assets::AssetLoader::HandleCallback(this, [this](Assets::IAssetHandle<Engine::GameObject>&) {
                OnVisualLoaded(m_VisualHandle);
            }));
    }

    void Dispose() override {
        if (m_VisualHandle != nullptr) Assets::AssetLoaderExtension::Unload(this, m_VisualHandle);
    }
    void CleanUp() override {
        PreviewStageBase::CleanUp();
        Dispose();
    }

    T* PreviewComponent() const { return m_PreviewComponent.get(); }

protected:
    using PreviewStageBase::OnVisualLoaded;

    void OnVisualLoaded(const HandlePtr& handle) {
        if (handle == nullptr) throw ArgumentNullException("handle");
        Assets::AssetLoaderExtension::InstantiateAssetAsync(
            this, handle,
            [this](Engine::GameObject* visual, const HandlePtr& loaded) { OnVisualInstantiated(visual, loaded); });
    }
    void OnVisualInstantiated(Engine::GameObject* visual, const HandlePtr& handle) {
        if (visual == nullptr) throw ArgumentNullException("visual");
        if (handle == nullptr) throw ArgumentNullException("handle");
        // Kept before the last call, because an override of OnVisualLoaded reads PreviewComponent.
        // It is null when the root has no T.
        m_PreviewComponent = visual->GetComponent<T>();
        AnchorVisual(visual);
        OnVisualLoaded();
    }

    Engine::Ref<T> m_PreviewComponent;  // the visual root's T
    PreviewParameters m_PreviewInitParams;
    HandlePtr m_VisualHandle;
};

}  // namespace Tamsel::Racing::Rendering::Previews
