/*
 * Turns the engine slider's callbacks into the events of this class: value changes pass through a
 * handler hooked up while enabled, and drags through overrides that let the base act first.
 */
#include "framework/meta/ui/controls/TUISlider.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Tamsel::UI {

namespace {
// A null sprite leaves the present one in place, so the setters below cannot be used to clear an
// image.
void Replace(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image != nullptr && sprite) image->setSprite(sprite);
}
}  // namespace

void TUISlider::SetHandleImage(const std::shared_ptr<Engine::Sprite>& sprite) { Replace(_handle.get(), sprite); }
void TUISlider::SetBackgroundImage(const std::shared_ptr<Engine::Sprite>& sprite) {
    Replace(_background.get(), sprite);
}
void TUISlider::SetFillImage(const std::shared_ptr<Engine::Sprite>& sprite) { Replace(_fill.get(), sprite); }

void TUISlider::OnEnable() {
    Slider::OnEnable();
    onValueChanged.Add({this, &TUISlider::HandleValueChanged});
}

// Undoes OnEnable in reverse order; Remove must name the same object and method that Add was
// given.
void TUISlider::OnDisable() {
    onValueChanged.Remove({this, &TUISlider::HandleValueChanged});
    Slider::OnDisable();
}

// Listeners run after the base has handled the event, so they see the slider as the base left it.
void TUISlider::OnBeginDrag(Engine::PointerEventData& eventData) {
    Slider::OnBeginDrag(eventData);
    DragStarted.Invoke(eventData);
}

void TUISlider::OnEndDrag(Engine::PointerEventData& eventData) {
    Slider::OnEndDrag(eventData);
    DragEnded.Invoke(eventData);
}

void TUISlider::DescribeFields(Engine::FieldTable<TUISlider>& f) {
    f.Field("_background", &TUISlider::_background);
    f.Field("_handle", &TUISlider::_handle);
    f.Field("_fill", &TUISlider::_fill);
}

}  // namespace Tamsel::UI
