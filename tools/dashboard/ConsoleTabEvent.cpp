/*
 * Keeps an entry's message and its line in step: storing either one sends the current message
 * through the virtual SetTextContent, which writes nothing while no line is held.
 */
#include "tools/dashboard/ConsoleTabEvent.h"

#include "engine/ui/Text.h"

namespace Tamsel::Debugging::Dashboard {

ConsoleTabEvent::ConsoleTabEvent(std::string message, Engine::Text* text) : _message(std::move(message)), _text(text) {}

void ConsoleTabEvent::SetMessage(std::string message) {
    _message = std::move(message);
    SetTextContent(_message);
}

void ConsoleTabEvent::SetText(Engine::Text* text) {
    _text = text;
    SetTextContent(_message);
}

void ConsoleTabEvent::SetTextContent(const std::string& message) {
    if (Engine::Text* text = _text.get()) text->setText(message);
}

}  // namespace Tamsel::Debugging::Dashboard
