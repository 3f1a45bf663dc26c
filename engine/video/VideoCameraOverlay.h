// The camera side of a video player in a camera mode: a hook on the camera's
// object that draws the player's picture as the camera's background (far
// plane: right after the clear, before any geometry, so the whole scene,
// transparent parts too, is drawn over it) or over the finished image (near
// plane), blended by the camera alpha and fitted by the aspect ratio. The
// player adds it and keeps it up to date; it draws nothing without a picture.
#pragma once

#include <memory>

#include "engine/render/CameraRenderHook.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

class Texture2D;

class VideoCameraOverlay final : public CameraRenderHook {
public:
    std::shared_ptr<Texture2D> picture;
    bool nearPlane = false;
    float alpha = 1.0f;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;

    bool HasBackground() const override { return picture != nullptr && enabled() && !nearPlane; }
    void OnRenderBackground(RenderTexture& target, int x, int y, int width, int height) override;
    bool HasRenderImage() const override { return picture != nullptr && enabled() && nearPlane; }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    /// Blends the fitted picture into the target's rectangle.
    void DrawPicture(RenderTexture& target, int x, int y, int width, int height) const;
};

}  // namespace Engine
