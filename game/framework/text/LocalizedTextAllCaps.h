// A localised text in capitals, between two symbol strings ("- ", " -").
// A key without text shows DefaultText in capitals, without the symbols.
// Capitals follow the invariant case mapping, whatever the device's
// language ("ß" is written "SS").
#pragma once

#include <string>

#include "framework/flow_ui/text/LocalizedText.h"

namespace Tamsel::Racing::Utilities {

class LocalizedTextAllCaps : public UI::Components::Text::LocalizedText {
public:
    std::string m_PreTextSymbols;   // put before the text
    std::string m_PostTextSymbols;  // put after the text

    void RefreshText() override;

    static void DescribeFields(Engine::FieldTable<LocalizedTextAllCaps>& f);
};

}  // namespace Tamsel::Racing::Utilities
