/*
 * Redirects a camera's rendering through a reduced texture and stretches the result over the
 * screen. Awake picks the scale and creates the texture once; after that each frame is a pair of
 * calls, OnPreRender pointing the camera at the texture and OnPostRender detaching it and copying.
 * OnDestroy undoes a redirection still in place.
 */
#include "game/stadium/sandbox/cameras/CameraDownScaler.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/content/configurations/ConfigurationManager.h"

namespace KOVA {

namespace {

constexpr int kDepthBits = 24;

}  // namespace

CameraDownScaler::CameraDownScaler() = default;

CameraDownScaler::~CameraDownScaler() = default;

float CameraDownScaler::Scale() {
    const bool retina = Engine::Screen::dpi() >= RETINA_MIN_DPI;
    const char* key = retina ? RETINA_SCALE_KEY : LOW_END_SCALE_KEY;
    const float fallback = retina ? DEFAULT_RETINA_SCALE : DEFAULT_LOW_END_SCALE;
    using Tamsel::Configurations::ConfigurationManager;
    // Without a configuration manager the default applies. A screen of exactly 300 dpi already
    // counts as retina.
    if (ConfigurationManager::IsInstanceNull()) return fallback;
    return ConfigurationManager::Instance().GetFloatValue(key, fallback);
}

void CameraDownScaler::Awake() {
    m_Camera = gameObject()->GetComponent<Engine::Camera>();
    if (m_Camera.get() == nullptr) {
        setEnabled(false);
        return;
    }
    const float scale = Scale();
    // The cast drops fractions: 1920 by 1080 at 0.75 gives 1440 by 810, while a width of 1125
    // gives 843.
    const int width = static_cast<int>(scale * static_cast<float>(Engine::Screen::width()));
    const int height = static_cast<int>(scale * static_cast<float>(Engine::Screen::height()));
    m_RenderTexture =
        std::make_shared<Engine::RenderTexture>(width, height, kDepthBits, Engine::RenderTextureFormat::ARGB32);
    m_RenderTexture->setUseMipMap(false);
}

void CameraDownScaler::OnPreRender() {
    if (Engine::Camera* camera = m_Camera.get()) camera->targetTexture = m_RenderTexture;
}

void CameraDownScaler::OnPostRender() {
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr || !m_RenderTexture) return;
    // Detached before the copy, so the camera is left without a target until the next OnPreRender.
    camera->targetTexture = nullptr;
    Engine::Graphics::Blit(m_RenderTexture.get(), static_cast<Engine::RenderTexture*>(nullptr));  // to the screen
}

void CameraDownScaler::OnDestroy() {
    // A target set by someone else is left alone.
    if (Engine::Camera* camera = m_Camera.get(); camera != nullptr && camera->targetTexture == m_RenderTexture)
        camera->targetTexture = nullptr;
    m_RenderTexture.reset();
    m_Camera.reset();
}

}  // namespace KOVA
