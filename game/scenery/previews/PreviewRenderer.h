// Owns the preview camera, a pool of preview textures (copies of a template,
// a quarter of the screen each way by default) and the previews by id. Each
// loaded stage sits under the renderer 100 units from its neighbours on the
// "Previews" layer, which the camera alone draws; static previews render on
// request, dynamic ones every frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/scenery/previews/Preview.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing::Rendering::Previews {

class PreviewRenderer : public Engine::Behaviour {
public:
    static constexpr float STAGE_SPACING = 100.0f;

    /// Once: the camera's culling mask, the template's size and the pool.
    void Initialize();
    /// A new preview, loading. `id` and `stageLabel` are required
    /// (ArgumentNullException); an id already present is refused with an
    /// ArgumentException before anything changes.
    Preview* Add(const char* id, const char* stageLabel, std::string visualLabel, PreviewParameters parameters,
                 Tamsel::Delegate<void(Preview*)> onPreviewLoaded = {});
    bool Contains(std::string_view key) const { return m_PreviewsMap.contains(std::string(key)); }
    Preview* GetPreview(std::string_view key) const;
    Preview* operator[](std::string_view key) const { return GetPreview(key); }
    void Remove(std::string_view key);
    /// Renders the preview of that key now and returns its texture.
    std::shared_ptr<Engine::RenderTexture> Render(std::string_view key);
    void RenderPreview(Preview* preview);
    bool ArePreviewsReady() const;
    /// Disposes every preview and empties the pool (forgetting its textures).
    void Clear();
    void RenderDynamic();

    const std::vector<std::unique_ptr<Preview>>& Previews() const { return m_Previews; }
    Engine::Camera* Camera() const { return m_Camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    void SetTextureBlueprint(std::shared_ptr<Engine::RenderTexture> blueprint) {
        m_TextureBlueprint = std::move(blueprint);
    }
    /// The pool's factory: a texture with the template's description.
    std::shared_ptr<Engine::RenderTexture> CreateRenderTexture() const;
    TexturePool* Pool() const { return m_TexturePool.get(); }

    static void DescribeFields(Engine::FieldTable<PreviewRenderer>& fields);

protected:
    void Awake() override { Initialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    void OnPreviewLoaded(Preview* preview);

    Engine::Ref<Engine::Camera> m_Camera;                       // the preview camera
    std::shared_ptr<Engine::RenderTexture> m_TextureBlueprint;  // every preview texture's template
    std::vector<std::unique_ptr<Preview>> m_Previews;           // in order of addition
    float m_DownsampleRatio = 0.25f;                            // the template's size relative to the screen
    std::string m_LayerName = "Previews";
    std::map<std::string, Preview*> m_PreviewsMap;
    std::unique_ptr<TexturePool> m_TexturePool;
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing::Rendering::Previews
