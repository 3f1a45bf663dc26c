/*
 * Ties one UI switch to one logger tag in both directions. SetTag, ClearTag, Awake and OnEnable go
 * through Refresh, which copies the tag to the label and the logger's state to the switch. While
 * the component is enabled, logger events move the switch and a flip of the switch calls
 * SetTagEnabled. Changes from the logger use SetIsOnWithoutNotify, so they don't return as flips.
 */
#include "tools/dashboard/LogConsoleTagToggle.h"

#include <cctype>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/DefaultLogger.h"
#include "framework/core/logging/ITagLogger.h"

namespace Tamsel::Debugging::Dashboard {

namespace {

// Ignores case byte by byte, so "Net" equals "NET". The cast to unsigned char matters because
// std::tolower is undefined for negative char values.
bool SameTag(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::shared_ptr<ConsoleLogger> TagToggleLogger() {
    return std::dynamic_pointer_cast<ConsoleLogger>(EngineLogger::Current());
}

}  // namespace

void LogConsoleTagToggle::SetTag(const std::string& tag) {
    // A tag that differs only in case keeps the old spelling on the label.
    if (SameTag(tag, _tag)) return;
    _tag = tag;
    Refresh();
}

// With an empty tag, Refresh blanks the label and returns early, so the switch keeps its last
// position.
void LogConsoleTagToggle::ClearTag() {
    _tag.clear();
    Refresh();
}

void LogConsoleTagToggle::Awake() { Refresh(); }

void LogConsoleTagToggle::Refresh() {
    if (Engine::Text* label = _label.get()) label->setText(_tag);
    auto* tagLogger = dynamic_cast<ITagLogger*>(EngineLogger::Current().get());
    if (tagLogger == nullptr || _tag.empty()) return;
    if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(tagLogger->IsTagEnabled(_tag));
}

void LogConsoleTagToggle::OnEnable() {
    Refresh();  // the tag may have been switched while the menu was hidden
    if (auto logger = TagToggleLogger()) {
        logger->TagDisabled.Add({this, &LogConsoleTagToggle::OnTagDisabled});
        logger->TagEnabled.Add({this, &LogConsoleTagToggle::OnTagEnabled});
        // OnDisable must unsubscribe from this same logger even if the current one has changed by
        // then; the weak pointer doesn't keep it alive.
        _listenedLogger = logger;
    }
    if (Engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.Add({this, &LogConsoleTagToggle::OnToggleChanged});
}

void LogConsoleTagToggle::OnDisable() {
    if (auto logger = _listenedLogger.lock()) {
        logger->TagDisabled.Remove({this, &LogConsoleTagToggle::OnTagDisabled});
        logger->TagEnabled.Remove({this, &LogConsoleTagToggle::OnTagEnabled});
    }
    _listenedLogger.reset();
    if (Engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.Remove({this, &LogConsoleTagToggle::OnToggleChanged});
}

void LogConsoleTagToggle::OnToggleChanged(bool isOn) {
    // A switch without a tag has nothing to change in the logger.
    if (_tag.empty()) return;
    if (auto* tagLogger = dynamic_cast<ITagLogger*>(EngineLogger::Current().get()))
        tagLogger->SetTagEnabled(_tag, isOn);
}

void LogConsoleTagToggle::OnTagDisabled(ConsoleLogger* logger, const std::string& tag) {
    if (logger == nullptr) throw ArgumentNullException("logger");
    // Events for other tags are ignored here.
    if (!SameTag(tag, _tag)) return;
    if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(false);
}

void LogConsoleTagToggle::OnTagEnabled(ConsoleLogger* logger, const std::string& tag) {
    if (logger == nullptr) throw ArgumentNullException("logger");
    if (!SameTag(tag, _tag)) return;
    if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(true);
}

void LogConsoleTagToggle::DescribeFields(Engine::FieldTable<LogConsoleTagToggle>& f) {
    f.Field("_label", &LogConsoleTagToggle::_label);
    f.Field("_toggle", &LogConsoleTagToggle::_toggle);
    f.Field("_tag", &LogConsoleTagToggle::_tag);
}

}  // namespace Tamsel::Debugging::Dashboard
