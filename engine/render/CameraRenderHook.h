// A behaviour on a camera's object that takes part in that camera's
// rendering: it is told before culling, before and after the camera renders,
// may draw the camera's background (right after the clear, before any
// geometry, so the whole scene is drawn over it) and, when it claims the
// image step, receives the rendered image (source) and where the result must
// go (destination; null means the screen). Hooks run in component order;
// only enabled hooks on active objects take part.
#pragma once

#include "engine/Behaviour.h"

namespace Engine {

class RenderTexture;

class CameraRenderHook : public Behaviour {
public:
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    /// True when this hook draws the camera's background (OnRenderBackground).
    virtual bool HasBackground() const { return false; }
    /// The background step: draws into the target's viewport (x, y, width,
    /// height in pixels) after the camera's clear and before its geometry.
    virtual void OnRenderBackground(RenderTexture& /*target*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    /// True when this hook processes the camera's image (OnRenderImage).
    virtual bool HasRenderImage() const { return false; }
    /// The image step; the default copies the source to the destination.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination);
};

}  // namespace Engine
