/*
 * Carries a style's background colour or grayscale material over to images. The overlay and the
 * background ignore a null style and keep the last one. Values are copied when a style is set, so
 * a later change inside the style shows only after another SetStyle.
 */
#include "framework/meta/ui/controls/TUIStyledImages.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

void TUIExpandableSectionOverlay::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    _style = style;
    SetColor(style->BackgroundColor());
}

// Leaves _style alone, so a colour set here lasts until the next SetStyle with a style replaces
// it.
void TUIExpandableSectionOverlay::SetColor(Engine::Color color) {
    _color = color;
    for (const auto& ref : _images)
        if (TUIImage* image = ref.get()) image->setColor(color);
}

void TUIExpandableSectionOverlay::DescribeFields(Engine::FieldTable<TUIExpandableSectionOverlay>& f) {
    f.Field("_images", &TUIExpandableSectionOverlay::_images);
    f.Field("_style", &TUIExpandableSectionOverlay::_style);
    f.Field("_color", &TUIExpandableSectionOverlay::_color);
}

// Needs both the image and the style, which can arrive in either order. SetStyle and Awake both
// call it, so whichever comes second does the colouring.
void TUIBackground::ApplyColor() {
    if (TUIImage* image = _image.get(); image != nullptr && _style) image->setColor(_style->BackgroundColor());
}

void TUIBackground::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    if (!style) return;
    _style = style;
    ApplyColor();
}

void TUIBackground::Awake() {
    if (Engine::GameObject* object = gameObject()) _image = object->GetComponent<TUIImage>();
    ApplyColor();
}

void TUIBackground::OnEnable() {
    if (TUIImage* image = _image.get()) image->setEnabled(enabled());
}

// Copies enabled() as OnEnable does, not a fixed false, so the image follows the component's own
// flag at the time of the call.
void TUIBackground::OnDisable() {
    if (TUIImage* image = _image.get()) image->setEnabled(enabled());
}

void TUIBackground::DescribeFields(Engine::FieldTable<TUIBackground>& f) { f.Field("_style", &TUIBackground::_style); }

// Unlike the other two classes this stores null as well. Without a grayscale material to set, the
// image keeps the material it already has.
void TUIGrayscaleImage::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    _style = style;
    if (style && style->GrayscaleMaterial()) setMaterial(style->GrayscaleMaterial());
}

void TUIGrayscaleImage::DescribeFields(Engine::FieldTable<TUIGrayscaleImage>& f) {
    f.Field("_style", &TUIGrayscaleImage::_style);
}

}  // namespace Tamsel::UI
