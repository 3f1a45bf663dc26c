// The styled slider: the engine's slider reporting the start and the end
// of a drag and each value change, with setters for the sprites of its
// handle, background and fill. A value that is not a finite number (from
// data or a drag) is refused, with a logged error, and the value stays.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Slider.h"
#include "framework/meta/ui/controls/ITUIElement.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tamsel::UI {

class TUISlider : public Engine::Slider, public Interfaces::ITUIElement {
public:
    Tamsel::Event<Engine::PointerEventData&> DragStarted;
    Tamsel::Event<Engine::PointerEventData&> DragEnded;
    Tamsel::Event<float> ValueUpdated;

    /// Each replaces its image's sprite when both the image and the sprite exist.
    void SetHandleImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetBackgroundImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetFillImage(const std::shared_ptr<Engine::Sprite>& sprite);

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void DescribeFields(Engine::FieldTable<TUISlider>& f);

private:
    void HandleValueChanged(float value) { ValueUpdated.Invoke(value); }

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _handle;
    Engine::Ref<Engine::Image> _fill;
};

}  // namespace Tamsel::UI
