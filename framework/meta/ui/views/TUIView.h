// The base of the styled screens: a flow view with a styled canvas and a UI
// event system of its own. When it loads it resolves its style from the
// flow parameter "STYLE" (a resource path or a style resource; else the
// app-wide style, else "UI/Styles/DefaultStyle") and hands it to every
// stylable component below it; "DISABLE_CAMERA" removes the canvas's own
// camera and "CANVAS_RENDER_MODE" switches the canvas's render mode. Its
// event system is off until the view opens and then follows the focus, as
// does the canvas's touchability.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::UI {

class TUICanvas;
class TUIEventSystem;
class TUIStyleResource;

class TUIView : public Flow::View {
public:
    static constexpr std::string_view LogTag = "TUIView";
    /// The built-in style used when neither the parameters nor the app name one.
    static constexpr std::string_view DefaultStylePath = "UI/Styles/DefaultStyle";

    struct FlowParameterKeys {
        static constexpr std::string_view STYLE = "STYLE";
        static constexpr std::string_view DISABLE_CAMERA = "DISABLE_CAMERA";
        static constexpr std::string_view CANVAS_RENDER_MODE = "CANVAS_RENDER_MODE";
    };

    TUIView();
    ~TUIView() override;

    void Awake() override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    const std::shared_ptr<TUIStyleResource>& Style() const { return _style; }
    /// Styles every stylable component below the view (inactive ones too);
    /// an empty style changes nothing.
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style);

    TUICanvas* Canvas() const { return _canvas.get(); }
    TUIEventSystem* EventSystem() const { return _eventSystem.get(); }

    /// The typed value of a flow parameter: the type's default when the key
    /// is empty or missing or there are no parameters (or, for a shared
    /// pointer, the value is empty); InvalidCastException for a value of
    /// another type.
    template <typename T>
    T GetParameterValue(std::string_view key) const {
        if (key.empty()) return T{};
        const std::any* value = GetParameter(key);
        if (value == nullptr || !value->has_value()) return T{};
        if (const T* typed = std::any_cast<T>(value)) return *typed;
        throw InvalidCastException("The flow parameter '" + std::string(key) + "' is not of the requested type.");
    }

    static void DescribeFields(Engine::FieldTable<TUIView>& f);

private:
    /// The style the parameters name, else the fall-backs; null (logged) when
    /// even the built-in default is missing.
    std::shared_ptr<TUIStyleResource> ResolveStyle(const Flow::ParameterDictionary& parameters) const;
    void ApplyCanvasParameters(const Flow::ParameterDictionary& parameters);
    void SetInputActive(bool active);

    std::shared_ptr<TUIStyleResource> _style;
    Engine::Ref<TUICanvas> _canvas;
    Engine::Ref<TUIEventSystem> _eventSystem;
};

}  // namespace Tamsel::UI
