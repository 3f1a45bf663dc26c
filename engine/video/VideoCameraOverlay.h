// The camera side of a video player in a camera mode: a hook on the camera's
// object that lays the player's picture behind the rendered scene (far
// plane: where nothing was drawn) or over it (near plane), blended by the
// camera alpha and fitted by the aspect ratio. The player adds it and keeps
// it up to date; it draws nothing without a picture.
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

    bool HasRenderImage() const override { return picture != nullptr && enabled(); }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

}  // namespace Engine
