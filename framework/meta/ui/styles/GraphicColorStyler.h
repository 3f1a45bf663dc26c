// Colours one graphic from a style: the neutral, primary or text colour, or
// one of them inverted (red, green and blue each 255 minus the value, alpha
// kept).
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color32.h"
#include "framework/meta/ui/styles/ITUIStylable.h"

namespace Engine {
class Graphic;
}

namespace Tamsel::UI {

class GraphicColorStyler : public Engine::Behaviour, public ITUIStylable {
public:
#define TAMSEL_GRAPHIC_COLOR_TYPE(X) \
    X(Default, 0) X(Neutral, 1) X(NeutralInverted, 2) X(Primary, 3) X(PrimaryInverted, 4) X(Text, 5) X(TextInverted, 6)
    ENGINE_NESTED_ENUM(ColorType, int, TAMSEL_GRAPHIC_COLOR_TYPE)

    /// The colour of the style for a colour type (any other value: the text colour).
    static Engine::Color32 ColorOf(const TUIStyleResource& style, ColorType type);

    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    Engine::Graphic* Target() const { return _target.get(); }
    void SetTarget(Engine::Graphic* target) { _target = target; }
    void SetColorType(ColorType type) { _colorType = type; }

    static void DescribeFields(Engine::FieldTable<GraphicColorStyler>& f);

private:
    Engine::Ref<Engine::Graphic> _target;
    ColorType _colorType = ColorType::Default;
};

}  // namespace Tamsel::UI
