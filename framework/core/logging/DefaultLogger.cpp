/*
 * Adapts the engine's logger to ILogger and holds the slot for the current logger. DefaultLogger
 * has no state: its settings are read from and written to Engine::Debug::logger() directly, and
 * its tagged calls fold tag and message into one text before reaching the typed Log. EngineLogger
 * keeps one permanent default instance and a mutex-guarded pointer to the current one, which
 * returns to the default on a reset.
 */
#include "framework/core/logging/DefaultLogger.h"

#include <mutex>
#include <string>

#include "engine/Application.h"

namespace Tamsel::Debugging {

namespace {
// The 2 is for ": ", so "Net" and "down" reserve 3 + 2 + 4 = 9 characters and give "Net: down"
// without a second allocation.
std::string Tagged(std::string_view tag, std::string_view message) {
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    return text;
}

struct CurrentSlot {
    std::mutex mutex;
    // Creating the slot also creates the default logger, so Current() has something to return
    // before SetCurrent is ever called.
    std::shared_ptr<ILogger> logger = EngineLogger::Default();
    bool resetHookAdded = false;
};

CurrentSlot& Slot() {
    static CurrentSlot s_Slot;
    return s_Slot;
}
}  // namespace

std::shared_ptr<Engine::ILogHandler> DefaultLogger::logHandler() const { return Engine::Debug::logger().logHandler(); }
void DefaultLogger::setLogHandler(std::shared_ptr<Engine::ILogHandler> handler) {
    Engine::Debug::logger().setLogHandler(std::move(handler));
}
bool DefaultLogger::logEnabled() const { return Engine::Debug::logger().logEnabled(); }
// This changes the engine's own logger, so code that logs through Engine::Debug is affected as
// well.
void DefaultLogger::setLogEnabled(bool enabled) { Engine::Debug::logger().setLogEnabled(enabled); }
Engine::LogType DefaultLogger::filterLogType() const { return Engine::Debug::logger().filterLogType.load(); }
void DefaultLogger::setFilterLogType(Engine::LogType type) { Engine::Debug::logger().filterLogType = type; }
bool DefaultLogger::IsLogTypeAllowed(Engine::LogType type) const {
    return Engine::Debug::logger().IsLogTypeAllowed(type);
}

void DefaultLogger::Log(std::string_view message) { Engine::Debug::logger().Log(Engine::LogType::Log, message); }
void DefaultLogger::Log(Engine::LogType type, std::string_view message, const Engine::Object* context) {
    // Exceptions take the engine's separate exception call; the other types go through its
    // ordinary Log.
    if (type == Engine::LogType::Exception)
        Engine::Debug::logger().LogException(message, context);
    else
        Engine::Debug::logger().Log(type, message, context);
}
void DefaultLogger::Log(Engine::LogType type, std::string_view tag, std::string_view message,
                        const Engine::Object* context) {
    // The view points into a temporary string that lives until this call returns, so it is valid
    // only during the call.
    Log(type, std::string_view(Tagged(tag, message)), context);
}
void DefaultLogger::Log(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Log(Engine::LogType::Log, tag, message, context);
}
void DefaultLogger::LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Log(Engine::LogType::Warning, tag, message, context);
}
void DefaultLogger::LogError(std::string_view tag, std::string_view message, const Engine::Object* context) {
    Log(Engine::LogType::Error, tag, message, context);
}
// The message is taken as finished text; no placeholders are filled in here.
void DefaultLogger::LogFormat(Engine::LogType type, std::string_view message) { Log(type, message, nullptr); }
void DefaultLogger::LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) {
    Log(type, message, context);
}
void DefaultLogger::LogException(std::string_view exception, const Engine::Object* context) {
    Engine::Debug::logger().LogException(exception, context);
}

const std::shared_ptr<ILogger>& EngineLogger::Default() {
    static const std::shared_ptr<ILogger> s_Default = std::make_shared<DefaultLogger>();
    return s_Default;
}

// Returns a shared_ptr copy, so the logger stays alive for the caller even if another thread
// replaces it in the middle of a call.
std::shared_ptr<ILogger> EngineLogger::Current() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.logger;
}

void EngineLogger::SetCurrent(std::shared_ptr<ILogger> logger) {
    auto& slot = Slot();
    bool addHook = false;
    {
        std::lock_guard lock(slot.mutex);
        slot.logger = std::move(logger);
        // The flag is read and set under the lock, so when several threads call this at once just
        // one of them registers the hook.
        addHook = !slot.resetHookAdded;
        slot.resetHookAdded = true;
    }
    // Registered with the mutex released. At a reset the hook calls SetCurrent again, which finds
    // the flag set and does not add another hook.
    if (addHook) Engine::Application::AddResetHook("Tamsel.EngineLogger", [] { SetCurrent(Default()); });
}

}  // namespace Tamsel::Debugging
