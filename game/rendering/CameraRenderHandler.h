// A hidden render camera that follows a view's camera and renders into
// textures of its own (one per split-screen view), for effects that need a
// second rendering of the scene. Its textures are screen-sized powers of
// two, divided by its resolution and halved on low-end devices; the first
// can be published as a global shader texture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/ReplacementShaderData.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class CameraRenderHandler : public Engine::Behaviour {
public:
#define RACING_CAMERA_RENDER_RESOLUTIONS(X) \
    X(FULL_RES, 1) X(HALF_RES, 2) X(QUARTER_RES, 4) X(ONE_EIGHTH_RES, 8) X(ONE_SIXTEENTH, 16)
    ENGINE_NESTED_ENUM(eRenderResolution, int, RACING_CAMERA_RENDER_RESOLUTIONS)

    virtual bool CreateRenderTextureOnInitialize() const { return true; }
    /// Shader keywords, the render camera (disabled, replacement shader) and
    /// one texture.
    virtual void Initialize();
    /// Reverts the keywords, destroys the textures and the render camera's node.
    virtual void CleanUp();
    /// Makes the render camera a child of `camera` at its origin.
    virtual void ParentUnderCamera(Engine::Camera* camera);
    /// Copies the reference camera's placement and lens, and aims the render
    /// camera at the texture of the reference camera's view.
    virtual void UpdateCameraTransform(Engine::Camera* referenceCamera);
    virtual void InitializeCamera();
    /// Replaces the textures by `numTextures` new ones (only with `force`
    /// while the textures are made at initialisation).
    virtual void CreateRenderTexture(int numTextures, bool force);

    /// The first texture for a view starting at x = 0, else the second when
    /// there is one.
    std::shared_ptr<Engine::RenderTexture> GetRenderTexture(const Engine::Camera* referenceCamera) const;
    const std::vector<std::shared_ptr<Engine::RenderTexture>>& RenderTextures() const { return m_RenderTextures; }

    Engine::Camera* Camera() const { return m_Camera.get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    void SetTextureID(std::string id) { m_TextureID = std::move(id); }
    void SetResolution(eRenderResolution resolution) { m_Resolution = resolution; }
    void SetTextureDepth(int bits) { m_TextureDepth = bits; }
    void SetRenderOnUpdate(bool value) { m_RenderOnUpdate = value; }
    ReplacementShaderData& ReplacementShader() { return m_ReplacementShaderData; }

    static void DescribeFields(Engine::FieldTable<CameraRenderHandler>& fields);

protected:
    void Update() override;
    virtual void InitializeShaderKeywords() {}
    virtual void RevertShaderKeywords() {}

private:
    void DestroyTextures();

    Engine::Ref<Engine::Camera> m_Camera;  // the render camera
    std::string m_TextureID;               // textures' name; non-empty: the global texture's
    eRenderResolution m_Resolution = eRenderResolution::FULL_RES;
    int m_TextureDepth = 16;  // depth-buffer bits of the textures
    ReplacementShaderData m_ReplacementShaderData;
    bool m_RenderOnUpdate = true;  // render the camera every frame
    std::vector<std::shared_ptr<Engine::RenderTexture>> m_RenderTextures;
};

}  // namespace Tamsel::Racing
