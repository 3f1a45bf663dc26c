/*
 * Turns a value into text through the virtual FormatData overloads and hands it to UpdateText,
 * which does nothing while no text mesh is set.
 */
#include "framework/flow_ui/text/DataInfoTextView.h"

#include <charconv>

#include "engine/content/FieldCodecs.h"
#include "engine/text/TextMesh.h"

namespace Tamsel::UI::Components::Text {

void DataInfoTextView::DescribeFields(Engine::FieldTable<DataInfoTextView>& f) {
    f.Field("TextMesh", &DataInfoTextView::TextMesh);
}

std::string DataInfoTextView::FormatData(int value) { return std::to_string(value); }

std::string DataInfoTextView::FormatData(float value) {
    char buffer[32];
    // to_chars writes no terminating null, so the string is cut at the returned end pointer; the
    // shortest form of a float fits easily in 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void DataInfoTextView::UpdateText(const std::string& text) {
    if (TextMesh) TextMesh->setText(text);
}

}  // namespace Tamsel::UI::Components::Text
