/*
 * Drives a view's style, canvas and input from the flow's callbacks. Loading resolves one style,
 * spreads it over the child components and then applies the canvas parameters. Opening and focus
 * changes go through SetInputActive, which switches the canvas and the event system together. Both
 * references may be empty, so the code tests them before use.
 */
#include "framework/meta/ui/views/TUIView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/meta/ui/canvas/TUICanvas.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/styles/ITUIStylable.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

namespace {

using Debugging::Detamsel;

std::shared_ptr<TUIStyleResource> LoadStyle(std::string_view path) {
    // Testing for the path first turns an unknown one into a null result, from which ResolveStyle
    // can fall back.
    if (path.empty() || !Engine::Resources::Exists(path)) return nullptr;
    return Engine::Content::LoadAsset<TUIStyleResource>(path);
}

}  // namespace

TUIView::TUIView() = default;
TUIView::~TUIView() = default;

void TUIView::Awake() {
    if (TUIEventSystem* system = _eventSystem.get()) system->gameObject()->SetActive(false);
    View::Awake();
}

std::shared_ptr<TUIStyleResource> TUIView::ResolveStyle(const Flow::ParameterDictionary& parameters) const {
    std::shared_ptr<TUIStyleResource> style;
    if (const auto found = parameters.find(FlowParameterKeys::STYLE); found != parameters.end()) {
        const std::any& value = found->second;
        // The value is tried as a text first, then as a style pointer. An empty text fails both
        // tests, so it leads to the app-wide style without a warning.
        if (const std::string* path = std::any_cast<std::string>(&value); path != nullptr && !path->empty()) {
            style = LoadStyle(*path);
            if (!style) Detamsel::LogWarning(LogTag, "Failed to load TUIResource: \"" + *path + "\".");
        } else if (const auto* resource = std::any_cast<std::shared_ptr<TUIStyleResource>>(&value)) {
            style = *resource;
        }
        // Any other value (a number, another object) counts as empty.
    }
    // Also reached after a named style failed to load, so a wrong path costs a warning but the
    // view still gets the app-wide or built-in style.
    if (!style) {
        if (auto appStyle = TUIStyle::Instance()) style = appStyle->Style();
    }
    if (!style) style = LoadStyle(DefaultStylePath);
    if (!style) {
        Detamsel::LogError(LogTag, "No style for the view '" + gameObject()->name() + "': \"" +
                                       std::string(DefaultStylePath) +
                                       "\" is missing; the components keep their own colours.");
    }
    return style;
}

void TUIView::ApplyCanvasParameters(const Flow::ParameterDictionary& parameters) {
    TUICanvas* canvas = _canvas.get();
    if (canvas == nullptr) return;
    if (const auto found = parameters.find(FlowParameterKeys::DISABLE_CAMERA); found != parameters.end()) {
        if (const bool* disable = std::any_cast<bool>(&found->second)) {
            if (*disable) canvas->DestroyCamera();
        } else {
            Detamsel::LogError(LogTag, "The flow parameter DISABLE_CAMERA is not a boolean; the camera is kept.");
        }
    }
    if (const auto found = parameters.find(FlowParameterKeys::CANVAS_RENDER_MODE); found != parameters.end()) {
        const std::string* name = std::any_cast<std::string>(&found->second);
        if (name == nullptr) {
            Detamsel::LogError(LogTag, "The flow parameter CANVAS_RENDER_MODE is not a text; the mode is kept.");
        } else if (!name->empty()) {
            if (const auto mode = Engine::EnumTryParse<Engine::RenderMode>(*name))
                canvas->SetRenderMode(*mode);
            else
                Detamsel::LogError(LogTag, "\"" + *name + "\" is no canvas render mode; the mode is kept.");
        }
    }
}

void TUIView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Assigned here as well as in SetStyle, because SetStyle returns early for null and would
    // leave the style of an earlier load in place.
    _style = ResolveStyle(parameters);
    SetStyle(_style);
    ApplyCanvasParameters(parameters);
}

void TUIView::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    _style = style;
    for (ITUIStylable* stylable : gameObject()->GetComponentsInChildren<ITUIStylable>(true)) {
        // The view may itself be stylable, and its own SetStyle must not be called again from
        // here. The two pointers can refer to different base parts of one object, so casting to
        // void compares the addresses of the complete objects.
        if (dynamic_cast<const void*>(stylable) == dynamic_cast<const void*>(this)) continue;
        stylable->SetStyle(style);
    }
}

void TUIView::SetInputActive(bool active) {
    if (TUICanvas* canvas = _canvas.get()) canvas->SetIsTouchable(active);
    if (TUIEventSystem* system = _eventSystem.get()) system->gameObject()->SetActive(active);
}

void TUIView::OnViewOpened() {
    View::OnViewOpened();
    SetInputActive(true);
}

void TUIView::OnFocusGain() {
    // Both focus handlers switch the input before calling the base class, so whatever the base
    // class does already sees the new state; OnViewOpened does it the other way round.
    SetInputActive(true);
    View::OnFocusGain();
}

void TUIView::OnFocusLost() {
    SetInputActive(false);
    View::OnFocusLost();
}

void TUIView::DescribeFields(Engine::FieldTable<TUIView>& f) {
    f.Field("_style", &TUIView::_style);
    f.Field("_canvas", &TUIView::_canvas);
    f.Field("_eventSystem", &TUIView::_eventSystem);
}

}  // namespace Tamsel::UI
