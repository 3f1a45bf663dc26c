// The GUI pass of the frame loop. Once per frame after late update (the
// first step of the post-late-update phase) the engine starts a GUI frame:
// it feeds the pointer (the mouse, or the first touch) and the keys to
// Dear ImGui, calls OnGUI of every active behaviour that has one twice (a
// layout pass that measures, then a pass that draws and interacts), in a
// stable order (GUI depth, then wake order), ends the frame and keeps what it
// drew. The rendering step draws that over the screen buffer after the
// cameras and canvases, through the software rasteriser. A frame without any
// OnGUI behaviour costs nothing.
//
// One pointer press or release reaches the GUI per GUI frame (ImGui keeps
// state, not a queue): a press and a release that arrive in one frame are
// split over two GUI frames, so no click is lost. An OnGUI that throws, or
// that leaves groups, areas, scroll views or windows open, is logged and its
// scopes are closed, so the frame ends cleanly; ImGui's own checks never see
// an unbalanced frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/RenderPipeline.h"

namespace Engine {

class RenderTexture;

class GUISystem {
public:
    static constexpr std::string_view kGUIStepTag = "Engine.GUI";

    /// The frame step: one GUI frame when any behaviour has OnGUI.
    static void RunFrame();
    /// Draws the last GUI frame of this engine frame over the target (the
    /// screen buffer), counting its draws into `stats`; nothing when there is none.
    static void DrawInto(RenderTexture& target, RenderPipeline::Stats& stats);
    /// GUI frames run since start-up (or the last reset).
    static std::uint64_t frameCount();
};

}  // namespace Engine
