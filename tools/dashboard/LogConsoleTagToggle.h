// One tag switch of the log console: its label shows the tag, it follows the
// console logger's switch for that tag (also when someone else flips it),
// and flipping it switches the tag in the logger.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace Tamsel::Debugging {
class ConsoleLogger;
}

namespace Tamsel::Debugging::Dashboard {

class LogConsoleTagToggle : public Engine::Behaviour {
public:
    const std::string& Tag() const { return _tag; }
    /// A different tag (ignoring case) is stored and the switch refreshed.
    void SetTag(const std::string& tag);
    /// Stores the tag whatever it was (used when the switch goes back to its pool).
    void ClearTag();
    Engine::Toggle* Toggle() const { return _toggle.get(); }
    Engine::Text* Label() const { return _label.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<LogConsoleTagToggle>& f);

private:
    void Refresh();
    void OnToggleChanged(bool isOn);
    void OnTagDisabled(ConsoleLogger* logger, const std::string& tag);
    void OnTagEnabled(ConsoleLogger* logger, const std::string& tag);

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Toggle> _toggle;
    std::string _tag;
    std::weak_ptr<ConsoleLogger> _listenedLogger;
};

}  // namespace Tamsel::Debugging::Dashboard
