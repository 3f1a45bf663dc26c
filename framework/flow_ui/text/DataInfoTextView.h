// A small display of one value on a 3D text: numbers in their plain decimal
// form (invariant: a point for decimals, whatever the device's language),
// texts as they are. Subclasses change how a value is written.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace Engine {
class TextMesh;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {

class DataInfoTextView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextMesh> TextMesh;  // the text shown on

    virtual void UpdateView(int value) { UpdateText(FormatData(value)); }
    virtual void UpdateView(const std::string& value) { UpdateText(FormatData(value)); }
    virtual void UpdateView(float value) { UpdateText(FormatData(value)); }
    virtual std::string FormatData(int value);
    virtual std::string FormatData(const std::string& value) { return value; }
    /// The shortest decimal that reads back to the value ("0.5", "12", "1e-05").
    virtual std::string FormatData(float value);
    /// Shows the text as it is.
    void UpdateText(const std::string& text);

    static void DescribeFields(Engine::FieldTable<DataInfoTextView>& f);

protected:
    DataInfoTextView() = default;
};

}  // namespace Tamsel::UI::Components::Text
