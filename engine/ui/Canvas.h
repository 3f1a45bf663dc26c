// The root of a UI: marks the rectangle tree below it as one drawn interface.
// A canvas at the top of its rectangles (a root canvas) decides how its
// interface reaches the screen:
// - screen-space overlay: drawn over the screen after every camera; the root
//   rectangle covers the screen (its size in units is the screen's pixels
//   divided by the scale factor) and world space below it is screen pixels;
// - screen-space camera: the same rectangle, placed `planeDistance` in front
//   of `worldCamera` and drawn through it (without a camera it is an overlay);
// - world space: the rectangles are geometry in the scene, drawn by every
//   camera that sees the canvas's layer; the root rectangle is sized by its
//   own anchors and size delta.
// A reference size, where set on an axis, replaces the screen's size there.
// A canvas below another (a nested canvas) takes the root's mode and scale;
// with `overrideSorting` it is drawn at its own sorting order.
//
// Every frame, after the late updates and before rendering, the canvas
// update runs: scalers set their canvas's scale factor, root rectangles are
// placed, rectangles that changed tell their UI behaviours, and the queued
// layout and graphic rebuilds run (CanvasUpdateRegistry).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class Component;

#define ENGINE_RENDER_MODE(X) X(ScreenSpaceOverlay, 0) X(ScreenSpaceCamera, 1) X(WorldSpace, 2)
ENGINE_ENUM(RenderMode, int, ENGINE_RENDER_MODE)

class Canvas final : public Behaviour {
public:
    static constexpr std::string_view kCanvasStepTag = "Engine.CanvasUpdate";

    Vector2 referenceSize{0.0f, 0.0f};  // the root rectangle's size in units; zero on an axis follows the screen
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;                // the camera of a screen-space-camera canvas (and of world-space events)
    float planeDistance = 100.0f;           // how far in front of its camera a screen-space-camera canvas lies
    int sortingOrder = 0;                   // canvases draw in increasing order (root canvases and overriding ones)
    bool overrideSorting = false;           // a nested canvas drawn at its own sorting order
    bool pixelPerfect = false;              // screen-space graphics snap to whole pixels
    float referencePixelsPerUnit = 100.0f;  // sprite pixels that make one unit at scale 1

    /// The scale from units to screen pixels (the root's, for a nested canvas).
    float scaleFactor() const;
    /// Sets the root canvas's scale; a value that is not a finite number of
    /// zero or more is refused with an error.
    void setScaleFactor(float factor);

    /// True for a canvas with no canvas above it.
    bool isRootCanvas() const;
    /// The canvas at the top (this one for a root).
    Canvas* rootCanvas() const;
    /// The mode the canvas draws in: the root's, with a camera mode that has
    /// no usable camera counting as an overlay.
    RenderMode EffectiveRenderMode() const;
    /// The camera a screen-space-camera or world-space canvas uses, or null
    /// (an overlay, or no usable camera).
    Camera* RenderCamera() const;
    /// The order the canvas draws at (the root's unless it overrides sorting).
    int EffectiveSortingOrder() const;
    /// The screen pixels the root covers: the screen, or the camera's pixel
    /// rectangle for a camera canvas; a world-space canvas reports the screen.
    Rect pixelRect() const;

    /// The size the canvas gives its root rectangle: the reference size, or
    /// the screen's (or the camera's) pixels divided by the scale factor on an
    /// axis where it is zero (0 when the scale factor is 0).
    Vector2 size() const;
    /// True when the canvas decides its root rectangle's size (screen space).
    bool SizesRootRect() const;

    /// The nearest canvas on the component's object or above it (inactive
    /// ones included), or null.
    static Canvas* Of(const Component& component);
    /// True when the component's object is, or is below, a canvas.
    static bool IsUnderCanvas(const Component& component) { return Of(component) != nullptr; }

    /// Runs the canvas update now (see the top of this file).
    static void ForceUpdateCanvases();
    /// Raised at the start of every canvas update.
    static Tamsel::Event<> willRenderCanvases;
    /// The enabled canvases on active objects, in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();
    /// Puts the canvas update into the frame (after the late updates, before
    /// rendering) when it is missing.
    static void EnsureFrameStep();

    void OnEnable() override;
    void OnDisable() override;

    /// Engine use: places a screen-space root's transform over the screen
    /// or in front of its camera (the canvas update does it every frame).
    void PlaceRoot();

    static void DescribeFields(FieldTable<Canvas>& f);

private:
    float m_ScaleFactor = 1.0f;  // set by a scaler or by code; the root's counts
};

}  // namespace Engine
