// Colours a styled button from a style: its background block from the
// style's button colours and its label's block from the button text
// colours, each when asked for, and only when the button's style mask takes
// the background.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/styles/ITUIStylable.h"

namespace Tamsel::UI {

class TUIButton;

class ButtonStyler : public Engine::Behaviour, public ITUIStylable {
public:
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    /// Finds the button of the same object when none is set.
    void Awake() override;

    static void DescribeFields(Engine::FieldTable<ButtonStyler>& f);

private:
    Engine::Ref<TUIButton> _button;
    bool _isBackgroundStyled = true;
    bool _isForegroundStyled = true;
};

}  // namespace Tamsel::UI
