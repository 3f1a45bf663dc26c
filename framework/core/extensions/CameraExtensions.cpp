/*
 * Converts points with the camera's normalized rect and the current screen size. Viewport space is
 * the meeting point: two linear conversions here undo each other, and the world and ray methods
 * chain one of them with the camera's own viewport methods. Reading the pixel rectangle works
 * differently, by briefly changing the camera.
 */
#include "framework/core/extensions/CameraExtensions.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/core/extensions/ObjectArguments.h"

namespace Tamsel::Extensions {

Engine::Rect CameraExtensions::GetPixelRectInvariant(Engine::Camera* self) {
    RequireObject(self, "self");
    // The local keeps the texture referenced while the camera has none. The rectangle must be read
    // before the texture goes back, or it would describe the texture.
    std::shared_ptr<Engine::RenderTexture> target = std::move(self->targetTexture);
    self->targetTexture = nullptr;
    const Engine::Rect rect = self->pixelRect();
    self->targetTexture = std::move(target);
    return rect;
}

float CameraExtensions::GetAspectInvariant(Engine::Camera* self) {
    const Engine::Rect rect = GetPixelRectInvariant(self);
    return rect.width / rect.height;
}

Engine::Vector3 CameraExtensions::ScreenToViewportPointInvariant(const Engine::Camera* self, Engine::Vector3 position) {
    RequireObject(self, "self");
    const Engine::Rect r = self->rect;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // On a 1920 pixel wide screen with r.x and r.width both 0.5, x = 1440 gives (1440 - 960) / 960
    // = 0.5; z passes through.
    return {(position.x - r.x * w) / (r.width * w), (position.y - r.y * h) / (r.height * h), position.z};
}

Engine::Vector3 CameraExtensions::ViewportToScreenPointInvariant(const Engine::Camera* self, Engine::Vector3 position) {
    RequireObject(self, "self");
    const Engine::Rect r = self->rect;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The inverse: with the same numbers, 0.5 gives 960 + 0.5 * 0.5 * 1920 = 1440.
    return {r.x * w + position.x * r.width * w, r.y * h + position.y * r.height * h, position.z};
}

Engine::Vector3 CameraExtensions::ScreenToWorldPointInvariant(const Engine::Camera* self, Engine::Vector3 position) {
    RequireObject(self, "self");
    return self->ViewportToWorldPoint(ScreenToViewportPointInvariant(self, position));
}

Engine::Vector3 CameraExtensions::WorldToScreenPointInvariant(const Engine::Camera* self, Engine::Vector3 position) {
    RequireObject(self, "self");
    return ViewportToScreenPointInvariant(self, self->WorldToViewportPoint(position));
}

Engine::Ray CameraExtensions::ScreenPointToRayInvariant(const Engine::Camera* self, Engine::Vector2 position) {
    RequireObject(self, "self");
    return self->ViewportPointToRay(ScreenToViewportPointInvariant(self, {position.x, position.y, 0.0f}));
}

}  // namespace Tamsel::Extensions
