/*
 * Fits the legal popup's rectangles, underline and text to the screen and the locale. The scalers
 * write only sizeDelta: one reacts to the display's aspect ratio, the others to their own
 * dimension callback, where they follow a container or the parent. The underline is measured again
 * on the same callback. The locale adjustment is different in that it runs once, in Awake, so a
 * later change of locale or orientation does not reach it.
 */
#include "framework/meta/legal/LegalLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::Legal::UI {

namespace {

// The assigned field wins; otherwise the component's own game object is searched. The result can
// still be null, so callers check it.
Engine::RectTransform* OwnRect(Engine::Component& component, const Engine::Ref<Engine::RectTransform>& field) {
    if (Engine::RectTransform* rect = field.get()) return rect;
    return component.gameObject()->GetComponent<Engine::RectTransform>();
}

// Width over height, so 1080 x 1920 gives 0.5625. A height of 0 yields 1.0, which ApplyAspectRatio
// ignores, and avoids a division by zero.
float ScreenAspect() {
    const float height = static_cast<float>(Engine::Screen::height());
    return height > 0.0f ? static_cast<float>(Engine::Screen::width()) / height : 1.0f;
}

}  // namespace

void AspectRatioHeightScaler::DescribeFields(Engine::FieldTable<AspectRatioHeightScaler>& f) {
    f.Field("_rectTransform", &AspectRatioHeightScaler::_rectTransform);
}

void AspectRatioHeightScaler::Awake() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (hardware && hardware->TryGetDevice<Hardware::IDisplay>(display) && display) {
        // Kept so that OnDestroy can unsubscribe from this same display.
        m_Display = display;
        display->AspectRatioChanged().Add({this, &AspectRatioHeightScaler::OnAspectRatioChanged});
        // Applies the present ratio directly, since the subscription only brings later changes.
        // Without a display device, the screen's own ratio is used once and no updates follow.
        ApplyAspectRatio(display->ContentAspectRatio());
    } else {
        ApplyAspectRatio(ScreenAspect());
    }
}

void AspectRatioHeightScaler::OnDestroy() {
    // Must name the same object and method as the subscription in Awake; otherwise the display
    // would go on calling a destroyed component.
    if (m_Display) m_Display->AspectRatioChanged().Remove({this, &AspectRatioHeightScaler::OnAspectRatioChanged});
    m_Display.reset();
}

void AspectRatioHeightScaler::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (display != nullptr) ApplyAspectRatio(display->ContentAspectRatio());
}

void AspectRatioHeightScaler::ApplyAspectRatio(float aspectRatio) {
    // Square and landscape content keeps its height.
    if (aspectRatio >= 1.0f) return;
    // The height is multiplied by the ratio: 800 at 0.5625 becomes 450. The x part of sizeDelta is
    // set to 0, whatever it was.
    if (Engine::RectTransform* rect = OwnRect(*this, _rectTransform))
        rect->sizeDelta = Engine::Vector2(0.0f, rect->sizeDelta.y * aspectRatio);
}

void RelativeHeightScaler::DescribeFields(Engine::FieldTable<RelativeHeightScaler>& f) {
    f.Field("_containerRect", &RelativeHeightScaler::_containerRect);
    f.Field("_rectTransform", &RelativeHeightScaler::_rectTransform);
    f.Field("_percentOfContainer", &RelativeHeightScaler::_percentOfContainer);
}

void RelativeHeightScaler::CaptureShare() {
    const Engine::RectTransform* container = _containerRect.get();
    const Engine::RectTransform* rect = OwnRect(*this, _rectTransform);
    // A container height of 0 would mean dividing by zero, so the earlier share is kept.
    if (container == nullptr || rect == nullptr || container->sizeDelta.y == 0.0f) return;
    // A height of 300 in a container of 1200 stores 0.25; if the container grows to 1600, the
    // dimension callback makes the height 400.
    _percentOfContainer = rect->sizeDelta.y / container->sizeDelta.y;
}

void RelativeHeightScaler::OnRectTransformDimensionsChange() {
    const Engine::RectTransform* container = _containerRect.get();
    Engine::RectTransform* rect = OwnRect(*this, _rectTransform);
    if (container == nullptr || rect == nullptr) return;
    const float height = container->sizeDelta.y * _percentOfContainer;
    // Written only when it differs: a size change can raise this callback again, and the repeat
    // then finds the same height and stops. The width is left alone.
    if (rect->sizeDelta.y != height) rect->sizeDelta = Engine::Vector2(rect->sizeDelta.x, height);
}

void UIScaleToParent::DescribeFields(Engine::FieldTable<UIScaleToParent>& f) {
    f.Field("_rectTransform", &UIScaleToParent::_rectTransform);
}

void UIScaleToParent::OnRectTransformDimensionsChange() {
    Engine::RectTransform* rect = OwnRect(*this, _rectTransform);
    // An object at the root has no parent to follow.
    if (rect == nullptr || rect->transform()->parent() == nullptr) return;
    const auto* parent = rect->transform()->parent()->gameObject()->GetComponent<Engine::RectTransform>();
    if (parent == nullptr) return;
    // Takes over the parent's height only, again writing just on a difference so that the callback
    // settles.
    if (rect->sizeDelta.y != parent->sizeDelta.y)
        rect->sizeDelta = Engine::Vector2(rect->sizeDelta.x, parent->sizeDelta.y);
}

void UnderlineResizer::DescribeFields(Engine::FieldTable<UnderlineResizer>& f) {
    f.Field("_text", &UnderlineResizer::_text);
    f.Field("_underlineRenderer", &UnderlineResizer::_underlineRenderer);
}

// Adds up the glyph advances, allows 15 percent more, and caps the sum at the text's preferred
// width. Advances of 200 allow 230: a preferred width of 220 gives 220, and one of 300 gives 230.
// Without a font the sum stays 0, so the result is not above 0.
float UnderlineResizer::UnderlineWidth() const {
    const Tamsel::UI::TUIText* text = _text.get();
    if (text == nullptr) return 0.0f;
    float advances = 0.0f;
    // Decoding first makes a multi-byte character count as one glyph rather than once for each
    // byte.
    if (const std::shared_ptr<Engine::Font>& font = text->font())
        for (const Engine::Utf8::CodePoint& point : Engine::Utf8::Decode(text->text()))
            advances += font->GetAdvance(point.code, text->fontSize(), text->fontStyle());
    return std::min(text->preferredWidth(), 1.15f * advances);
}

void UnderlineResizer::OnRectTransformDimensionsChange() {
    Engine::LineRenderer* line = _underlineRenderer.get();
    if (line == nullptr) return;
    const float width = UnderlineWidth();
    // Centred on x = 0: a width of 220 runs from -110 to 110. A width of 0 puts both ends on the
    // same point.
    line->SetPositions({Engine::Vector3(-width / 2.0f, 5.0f, -1.0f), Engine::Vector3(width / 2.0f, 5.0f, -1.0f)});
}

}  // namespace Tamsel::Legal::UI

namespace Tamsel::LegalRequirements::Popup {

void TextOverrideData::DescribeFields(Engine::FieldTable<TextOverrideData>& f) {
    f.Field("FontSize", &TextOverrideData::FontSize);
    f.Field("MinTextSize", &TextOverrideData::MinTextSize);
    f.Field("MaxTextSize", &TextOverrideData::MaxTextSize);
    f.Field("Orientation", &TextOverrideData::Orientation);
    f.Field("LocaleId", &TextOverrideData::LocaleId);
}

void AdjustTextBasedOnLocale::DescribeFields(Engine::FieldTable<AdjustTextBasedOnLocale>& f) {
    f.Field("_textToAdjust", &AdjustTextBasedOnLocale::_textToAdjust);
    f.Field("_overrideData", &AdjustTextBasedOnLocale::_overrideData);
}

void AdjustTextBasedOnLocale::Awake() {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    Engine::Text* text = _textToAdjust.get();
    // Without the service, the text or a locale, the text keeps the sizes it already has.
    if (!service || text == nullptr) return;
    const std::optional<Localization::Locale> locale = service->Locale();
    if (!locale) return;
    // A square screen counts as landscape, since portrait needs a width strictly below the height.
    const TextOrientationOptions orientation = Engine::Screen::width() < Engine::Screen::height()
                                                   ? TextOrientationOptions::Portrait
                                                   : TextOrientationOptions::Landscape;
    for (const TextOverrideData& data : _overrideData) {
        // Locale and orientation must both match. The first matching entry is applied and ends the
        // search, so the order of the list decides between duplicates; with no match nothing
        // changes.
        if (data.LocaleId != locale->ID || data.Orientation != orientation) continue;
        text->setFontSize(data.FontSize);
        text->setResizeTextMinSize(data.MinTextSize);
        text->setResizeTextMaxSize(data.MaxTextSize);
        return;
    }
}

}  // namespace Tamsel::LegalRequirements::Popup
