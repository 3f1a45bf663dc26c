/*
 * Holds the two parts of the console template's layout that need code: dropping the controls'
 * listeners and naming the fields for the field table.
 */
#include "tools/dashboard/ConsoleTabLayout.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace Tamsel::Debugging::Dashboard {

void ConsoleTabLayout::OnDisable() {
    // Clear drops the listeners of all owners. ConsoleTab adds its own in ConsoleSetup and does
    // not remove them itself, so it relies on this.
    if (Engine::Button* button = _clearButton.get()) button->onClick.Clear();
    if (Engine::InputField* field = _consoleContentLimit.get()) field->onEndEdit.Clear();
    if (Engine::Toggle* toggle = _receivesInputOnLaunchToggle.get()) toggle->onValueChanged.Clear();
}

void ConsoleTabLayout::DescribeFields(Engine::FieldTable<ConsoleTabLayout>& f) {
    f.Field("_clearButton", &ConsoleTabLayout::_clearButton);
    f.Field("_consoleContentLimit", &ConsoleTabLayout::_consoleContentLimit);
    f.Field("_receivesInputOnLaunchToggle", &ConsoleTabLayout::_receivesInputOnLaunchToggle);
    f.Field("_textParent", &ConsoleTabLayout::_textParent);
}

}  // namespace Tamsel::Debugging::Dashboard
