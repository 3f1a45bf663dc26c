// A loading screen that freezes the last rendered frame. In Camera mode it
// stops every camera after making it render once without clearing, so the
// last picture stays; in RenderTexture mode its own camera captures one
// frame into a render texture and keeps drawing it. Hiding restores the
// cameras (those that still exist) as they were.
#pragma once

#include <map>
#include <memory>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/RenderTexture.h"
#include "framework/flow_ui/loading/LoadingScreen.h"

namespace Tamsel::Flow::LoadingScreens {

#define TAMSEL_LOADING_SCREEN_MODE(X) X(Camera, 0) X(RenderTexture, 1)
ENGINE_ENUM(LoadingScreenMode, int, TAMSEL_LOADING_SCREEN_MODE)

class ScreenBufferLoadingScreen : public LoadingScreen {
public:
    LoadingScreenMode CurrentMode() const { return _mode; }
    void SetMode(LoadingScreenMode mode) { _mode = mode; }
    Engine::RenderTextureFormat TextureFormat() const { return _textureFormat; }
    Engine::Vector2Int TextureSize() const { return _textureSize; }
    /// The texture the frame is captured into (RenderTexture mode).
    const std::shared_ptr<Engine::RenderTexture>& CapturedTexture() const { return _renderTexture; }
    Engine::Camera* OwnCamera() const { return _camera.get(); }

    void Awake() override;
    void OnDestroy() override;

    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;
    void Hide(Callback onHidden) override;
    void OnShown() override;
    void OnHidden() override;

    /// The own camera's image step: captures once, then keeps drawing the capture.
    void RenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination);

    static void DescribeFields(Engine::FieldTable<ScreenBufferLoadingScreen>& f);

private:
    LoadingScreenMode _mode = LoadingScreenMode::Camera;
    Engine::RenderTextureFormat _textureFormat = Engine::RenderTextureFormat::Default;
    Engine::Vector2Int _textureSize{1024, 1024};
    bool _isRenderingToTexture = false;
    Engine::Ref<Engine::Camera> _camera;  // RenderTexture mode only
    std::map<Engine::Camera*, std::pair<Engine::Ref<Engine::Camera>, Engine::CameraClearFlags>> _cameraInfo;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

/// The image step of a screen-buffer loading screen's own camera.
class ScreenBufferCapture : public Engine::CameraRenderHook {
public:
    Engine::Ref<ScreenBufferLoadingScreen> Screen;

    bool HasRenderImage() const override { return static_cast<bool>(Screen); }
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override {
        if (ScreenBufferLoadingScreen* screen = Screen.get()) screen->RenderImage(source, destination);
    }
};

}  // namespace Tamsel::Flow::LoadingScreens
