// A fitted text that shows the localised text of a key, or DefaultText when
// the key has none. It reads the text when it starts and on SetKey and
// RefreshText; a LocalizedFontText on the same object refreshes it after a
// locale change.
#pragma once

#include <string>

#include "framework/flow_ui/text/BoundedText.h"

namespace Tamsel::UI::Components::Text {

class LocalizedText : public BoundedText {
public:
    std::string DefaultText;   // shown when the key has no text
    std::string LocalizedKey;  // the localisation key

    virtual void SetKey(const std::string& key);
    /// Shows the key's text, or DefaultText when the key has none (a lookup
    /// that answers empty or with the key itself).
    virtual void RefreshText();

    static void DescribeFields(Engine::FieldTable<LocalizedText>& f);

protected:
    void Start() override;
};

}  // namespace Tamsel::UI::Components::Text
