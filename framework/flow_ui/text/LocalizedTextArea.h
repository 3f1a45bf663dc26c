// A text area filled from a localisation key; an empty text falls back to
// DefaultText (logged), while a key without text shows the key itself.
#pragma once

#include <string>

#include "framework/flow_ui/text/TextArea.h"

namespace Tamsel::UI::Components::Text {

class LocalizedTextArea : public TextArea {
public:
    std::string LocalizedKey;

    void LoadDefaultText() override;

    static void DescribeFields(Engine::FieldTable<LocalizedTextArea>& f);
};

}  // namespace Tamsel::UI::Components::Text
