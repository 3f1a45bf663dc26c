/*
 * Covers loading with a frozen picture, in one of two ways chosen by the mode. In RenderTexture
 * mode Awake builds a camera whose image step copies one frame and then repeats it. In Camera mode
 * OnShown stops the cameras and OnHidden starts them again from the remembered clear flags. In
 * both modes the base show sequence begins one frame after Show.
 */
#include "framework/flow_ui/loading/ScreenBufferLoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Graphics.h"
#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::Flow::LoadingScreens {

void ScreenBufferLoadingScreen::Awake() {
    LoadingScreen::Awake();
    SetDestroyOnHidden(false);
    DeactivateAfterLoading = false;
    // The mode is read here once for the setup, so changing to RenderTexture later creates neither
    // texture nor camera.
    if (_mode != LoadingScreenMode::RenderTexture) return;
    _renderTexture = std::make_shared<Engine::RenderTexture>(_textureSize.x, _textureSize.y, 0, _textureFormat);
    Engine::Camera* camera = gameObject()->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::Nothing;
    camera->depth = 100.0f;
    // With an empty culling mask and no clearing, this camera draws no objects of its own; its
    // high depth places it after cameras of lower depth.
    camera->cullingMask = 0;
    camera->setEnabled(false);
    _camera = camera;
    gameObject()->AddComponent<ScreenBufferCapture>()->Screen = this;
}

void ScreenBufferLoadingScreen::OnDestroy() {
    LoadingScreen::OnDestroy();
    _cameraInfo.clear();
}

void ScreenBufferLoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    // Busy is raised now, not in the delayed base call, so the flow already waits during the frame
    // in between.
    SetIsBusy(true);
    _isRenderingToTexture = true;
    if (Engine::Camera* camera = _camera.get()) camera->setEnabled(true);
    // The delayed call holds a reference that is checked when it runs: if the screen is gone by
    // then, nothing happens and onShown is not called.
    Engine::Ref<ScreenBufferLoadingScreen> self(this);
    Utilities::DelayCall::ByOneFrame([self, onShown = std::move(onShown), flowParameters] {
        if (ScreenBufferLoadingScreen* screen = self.get()) screen->LoadingScreen::Show(onShown, flowParameters);
    });
}

void ScreenBufferLoadingScreen::RenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    // The first image after Show goes to both the texture and the destination; later ones ignore
    // the source and draw the texture.
    if (_isRenderingToTexture) {
        if (_renderTexture) Engine::Graphics::Blit(source, _renderTexture.get());
        Engine::Graphics::Blit(source, destination);
        _isRenderingToTexture = false;
        return;
    }
    Engine::Graphics::Blit(_renderTexture ? static_cast<Engine::Texture*>(_renderTexture.get()) : source, destination);
}

void ScreenBufferLoadingScreen::OnShown() {
    _isBusy = false;
    RunOnce(ShowDelegate);
    if (_mode != LoadingScreenMode::Camera) return;
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        // The flags must be saved before they are overwritten below. The stored reference tells
        // OnHidden whether the camera still exists; the raw pointer serves just as the key.
        _cameraInfo[camera] = {Engine::Ref<Engine::Camera>(camera), camera->clearFlags};
        camera->setEnabled(false);
        camera->clearFlags = Engine::CameraClearFlags::Nothing;
        camera->Render();
    }
}

void ScreenBufferLoadingScreen::Hide(Callback onHidden) {
    if (Engine::Camera* camera = _camera.get()) camera->setEnabled(false);
    LoadingScreen::Hide(std::move(onHidden));
}

void ScreenBufferLoadingScreen::OnHidden() {
    LoadingScreen::OnHidden();
    if (_mode != LoadingScreenMode::Camera) return;
    auto remembered = std::move(_cameraInfo);
    _cameraInfo.clear();
    for (auto& [key, info] : remembered) {
        Engine::Camera* camera = info.first.get();
        if (camera == nullptr) continue;
        // Renders once more while the clear flags are still Nothing, before they are put back.
        camera->Render();
        camera->clearFlags = info.second;
        camera->setEnabled(true);
    }
}

void ScreenBufferLoadingScreen::DescribeFields(Engine::FieldTable<ScreenBufferLoadingScreen>& f) {
    f.Field("_mode", &ScreenBufferLoadingScreen::_mode);
    f.Field("_textureFormat", &ScreenBufferLoadingScreen::_textureFormat);
    f.Field("_textureSize", &ScreenBufferLoadingScreen::_textureSize);
}

}  // namespace Tamsel::Flow::LoadingScreens
