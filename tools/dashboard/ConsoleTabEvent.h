// One entry of a console tab: the text it shows and the line showing it, if
// any. An entry dropped from its console is marked destroyed, so that a
// line arriving later is not given to it.
#pragma once

#include <string>

#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Tamsel::Debugging::Dashboard {

class ConsoleTabEvent {
public:
    ConsoleTabEvent(std::string message, Engine::Text* text);
    virtual ~ConsoleTabEvent() = default;

    const std::string& Message() const { return _message; }
    /// Stores the message and shows it.
    void SetMessage(std::string message);
    Engine::Text* Text() const { return _text.get(); }
    /// Stores the line and shows the current message on it.
    void SetText(Engine::Text* text);
    /// Writes the message to the line when there is one.
    virtual void SetTextContent(const std::string& message);

    bool IsDestroyed = false;

private:
    std::string _message;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Tamsel::Debugging::Dashboard
