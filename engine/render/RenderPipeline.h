// When and how cameras render. A camera renders when asked (Camera::Render),
// when something reads the pixels of its target (a render texture, or the
// screen buffer for cameras without one) that nothing has written in the
// current frame, and in the frame step of the post-late-update phase (before
// the engine's end-of-frame step) when a frame was requested (a screen
// capture asks for one) or every-frame rendering is on. By default nothing
// renders per frame, so headless frames stay cheap. The step also writes the
// pending screen captures and frees pooled render textures left unused.
//
// Rendering a camera: culling and pre-render events and hooks, then the
// clear of its viewport by its clear flags, then the hooks that draw its
// background (a video on the camera's far plane), then every active, enabled
// renderer on a layer of its culling mask whose bounds meet its view (and
// whose level of detail is shown) drawn by queue (opaque near to far,
// transparent far to near), then the image hooks, then the post-render events.
//
// Over the cameras' pictures the step draws the screen overlays that the
// libraries above the renderer add with their types: the canvases, then the
// immediate-mode GUI.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Camera;
class RenderTexture;

class RenderPipeline {
public:
    static constexpr std::string_view kRenderStepTag = "Engine.Render";
    static constexpr std::string_view kParticleStepTag = "Engine.ParticleSystems";

    /// Puts the rendering and particle steps into the frame loop when missing
    /// (after a reset or a replaced loop).
    static void EnsureFrameSteps();

    /// Renders one camera now.
    static void RenderCamera(Camera& camera);

    /// The buffer cameras without a target draw into; it follows the screen size.
    static RenderTexture& ScreenBuffer();

    /// Called before pixels of `texture` are read: when no one wrote it in
    /// this frame, the enabled cameras that target it render first.
    static void PrepareForRead(RenderTexture* texture);

    /// Renders every enabled camera in this frame's step (once).
    static void RequestFrame();
    static bool frameRequested();
    static bool renderEveryFrame();
    static void setRenderEveryFrame(bool enabled);

    /// Counters since start-up (or ResetStats).
    struct Stats {
        std::uint64_t cameraRenders = 0;
        std::uint64_t drawCalls = 0;
        std::uint64_t triangles = 0;
        std::uint64_t vertices = 0;              // vertices of the meshes drawn
        std::uint64_t batches = 0;               // draws sent to the rasteriser (nothing is batched)
        std::uint64_t setPassCalls = 0;          // draws whose material differs from the one before
        std::uint64_t renderTextureChanges = 0;  // renders into another target than the one before
    };
    static const Stats& stats();
    static void ResetStats();

    /// Adds what the frame step draws over the cameras' pictures when it
    /// renders, in the order of `order` (equal orders: the first added first).
    /// Adding a tag again changes nothing; overlays are kept across resets.
    static void AddScreenOverlay(std::string tag, int order, std::function<void(Stats& stats)> draw);
    static constexpr int kCanvasOverlayOrder = 0;
    static constexpr int kGUIOverlayOrder = 1;

    /// The frame step itself.
    static void RunFrameStep();
};

}  // namespace Engine
