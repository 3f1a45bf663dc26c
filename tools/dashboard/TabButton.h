// One button of the dashboard's tab row: its activator opens the content,
// its close button takes the tab out of the row. Disabling it drops every
// listener of both.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class TabButton : public Engine::Behaviour {
public:
    Engine::Button* TabActivatorButton() const { return _tabActivatorButton.get(); }
    Engine::Button* TabCloseButton() const { return _tabCloseButton.get(); }
    const std::string& TabName() const { return _tabName; }
    /// Also writes the label.
    void SetTabName(std::string name);

    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TabButton>& f);

private:
    Engine::Ref<Engine::Button> _tabActivatorButton;
    Engine::Ref<Engine::Button> _tabCloseButton;
    Engine::Ref<Engine::Text> _text;
    std::string _tabName;
};

}  // namespace Tamsel::Debugging::Dashboard
