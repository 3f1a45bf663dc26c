// Colours a text field from a style: its background the neutral colour, its
// text the text colour.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/styles/ITUIStylable.h"

namespace Engine {
class Graphic;
}

namespace Tamsel::UI {

class TextFieldStyler : public Engine::Behaviour, public ITUIStylable {
public:
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    static void DescribeFields(Engine::FieldTable<TextFieldStyler>& f);

private:
    Engine::Ref<Engine::Graphic> _background;
    Engine::Ref<Engine::Graphic> _text;
};

}  // namespace Tamsel::UI
