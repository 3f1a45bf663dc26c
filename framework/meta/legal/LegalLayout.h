// Layout helpers of the legal popup: a rectangle that shortens on a portrait
// screen, one that keeps its share of its container's height, one that takes
// its parent's height, a link's underline that follows its label's width,
// and a text whose sizes change per locale and orientation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class LineRenderer;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tamsel::Hardware {
class IDisplay;
}
namespace Tamsel::UI {
class TUIText;
}

namespace Tamsel::Legal::UI {

/// On a portrait screen (aspect below 1) the rectangle's height shrinks by the aspect.
class AspectRatioHeightScaler : public Engine::UIBehaviour {
public:
    Engine::Ref<Engine::RectTransform> _rectTransform;

    void Awake() override;
    void OnDestroy() override;
    void ApplyAspectRatio(float aspectRatio);

    static void DescribeFields(Engine::FieldTable<AspectRatioHeightScaler>& f);

private:
    void OnAspectRatioChanged(Hardware::IDisplay* display);
    std::shared_ptr<Hardware::IDisplay> m_Display;
};

/// Keeps the rectangle's height at a share of its container's.
class RelativeHeightScaler : public Engine::UIBehaviour {
public:
    Engine::Ref<Engine::RectTransform> _containerRect;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _percentOfContainer = 1.0f;

    /// Takes the share the two heights have now (the editor's reset).
    void CaptureShare();
    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(Engine::FieldTable<RelativeHeightScaler>& f);
};

/// Takes its parent's height, keeping its own width.
class UIScaleToParent : public Engine::UIBehaviour {
public:
    Engine::Ref<Engine::RectTransform> _rectTransform;

    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(Engine::FieldTable<UIScaleToParent>& f);
};

/// A line under a label, as wide as the label's text (at most its width).
class UnderlineResizer : public Engine::UIBehaviour {
public:
    Engine::Ref<Tamsel::UI::TUIText> _text;
    Engine::Ref<Engine::LineRenderer> _underlineRenderer;

    void OnRectTransformDimensionsChange() override;
    /// The underline's width for the label as it stands.
    float UnderlineWidth() const;

    static void DescribeFields(Engine::FieldTable<UnderlineResizer>& f);
};

}  // namespace Tamsel::Legal::UI

namespace Tamsel::LegalRequirements::Popup {

#define TAMSEL_TEXT_ORIENTATION_OPTIONS(X) X(Landscape, 0) X(Portrait, 1)
ENGINE_ENUM(TextOrientationOptions, int, TAMSEL_TEXT_ORIENTATION_OPTIONS)

struct TextOverrideData {
    int FontSize = 0;
    int MinTextSize = 0;
    int MaxTextSize = 0;
    TextOrientationOptions Orientation = TextOrientationOptions::Landscape;
    std::string LocaleId;

    static void DescribeFields(Engine::FieldTable<TextOverrideData>& f);
};

/// Sets a text's sizes from the first override for the current locale and
/// the screen's orientation.
class AdjustTextBasedOnLocale : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _textToAdjust;
    std::vector<TextOverrideData> _overrideData;

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<AdjustTextBasedOnLocale>& f);
};

}  // namespace Tamsel::LegalRequirements::Popup
