// One preview: a stage asset loaded by catalog key and instantiated, whose
// visual (a second key) the stage loads; rendered by the renderer's camera
// into a pooled texture, on request (static) or every frame (dynamic).
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/core/pooling/Pool.h"
#include "game/rendering/AssetLoader.h"
#include "game/scenery/previews/PreviewStageBase.h"

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Previews {

using TexturePool = Patterns::Pooling::Generic::Pool<std::shared_ptr<Engine::RenderTexture>>;

class Preview {
public:
    using eMode = ePreviewMode;
    using HandlePtr = Assets::AssetLoader::HandlePtr;

    /// The pool is required (ArgumentNullException "texturePool").
    Preview(TexturePool* texturePool, std::string id, std::string stageKey, std::string visualKey,
            PreviewParameters parameters);
    ~Preview();
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    const std::string& ID() const { return m_ID; }
    eMode Mode() const { return m_Mode; }
    /// Also tells the stage.
    void SetMode(eMode mode);
    PreviewStageBase* Stage() const { return m_Stage.get(); }
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return m_Texture; }
    const std::string& StageKey() const { return m_StageKey; }
    const std::string& VisualKey() const { return m_VisualKey; }
    Tamsel::Event<Preview*>& Loaded() { return m_Loaded; }

    /// Takes a texture and loads (or instantiates) the stage.
    void Load();
    /// Renders the preview once with the camera (required) into its texture.
    void Render(Engine::Camera* camera);
    /// False without a stage; a car stage only once its car visual exists.
    bool IsPreviewLoaded() const;
    void CleanUp();
    /// The texture back to the pool, the stage handle unloaded.
    void Dispose();

private:
    void OnStageLoaded(const HandlePtr& handle);
    void OnStageInstantiated(Engine::GameObject* stage, const HandlePtr& handle);
    void OnStageVisualLoaded(PreviewStageBase* stage);

    std::string m_ID;
    eMode m_Mode = eMode::Static;
    Engine::Ref<PreviewStageBase> m_Stage;
    std::shared_ptr<Engine::RenderTexture> m_Texture;
    HandlePtr m_StageHandle;
    TexturePool* m_TexturePool = nullptr;  // the renderer's
    Tamsel::Event<Preview*> m_Loaded;
    std::string m_StageKey;
    std::string m_VisualKey;
    PreviewParameters m_PreviewParameters;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // for instantiations still under way
};

}  // namespace Tamsel::Racing::Rendering::Previews
