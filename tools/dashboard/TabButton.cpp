/*
 * Stores a tab's name and shows it on the label; nothing here adds click handlers, so users of the
 * two button getters supply them.
 */
#include "tools/dashboard/TabButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamsel::Debugging::Dashboard {

void TabButton::SetTabName(std::string name) {
    _tabName = std::move(name);
    // Without a label the name is still stored.
    if (Engine::Text* text = _text.get()) text->setText(_tabName);
}

void TabButton::OnDisable() {
    // Clear drops handlers whoever added them, so they must be added again after re-enabling.
    if (Engine::Button* button = _tabActivatorButton.get()) button->onClick.Clear();
    if (Engine::Button* button = _tabCloseButton.get()) button->onClick.Clear();
}

void TabButton::DescribeFields(Engine::FieldTable<TabButton>& f) {
    f.Field("_tabActivatorButton", &TabButton::_tabActivatorButton);
    f.Field("_tabCloseButton", &TabButton::_tabCloseButton);
    f.Field("_text", &TabButton::_text);
    f.Field("_tabName", &TabButton::_tabName);
}

}  // namespace Tamsel::Debugging::Dashboard
