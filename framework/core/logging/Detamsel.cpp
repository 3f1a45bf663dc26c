/*
 * Static entry points through which code logs without holding a logger. Calls without a tag use
 * DefaultTag, and each call fetches the current logger anew, so a replacement takes effect at the
 * next message; with no current logger the message is dropped. Exceptions are first checked
 * against the tag switch here, since ILogger's LogException takes no tag. Native messages go to a
 * separate logger in its own guarded slot.
 */
#include "framework/core/logging/Detamsel.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/core/logging/DefaultLogger.h"
#include "framework/core/logging/ITagLogger.h"

namespace Tamsel::Debugging {

namespace {
struct NativeSlot {
    std::mutex mutex;
    std::shared_ptr<INativeLogger> logger;
};
NativeSlot& Native() {
    static NativeSlot s_Slot;
    // The initialiser registers the hook once, on first use of the slot. After a reset there is no
    // native logger until one is set again.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Detamsel.NativeLogger", [] {
            std::lock_guard lock(s_Slot.mutex);
            s_Slot.logger.reset();
        });
        return true;
    }();
    (void)s_Hook;
    return s_Slot;
}
}  // namespace

void Detamsel::Log(std::string_view message, const Engine::Object* context) { Log(DefaultTag, message, context); }
void Detamsel::Log(std::string_view tag, std::string_view message, const Engine::Object* context) {
    // The local shared_ptr keeps the logger alive until the call ends. Tag and type filtering are
    // left to the logger itself.
    if (auto logger = EngineLogger::Current()) logger->Log(tag, message, context);
}
void Detamsel::LogWarning(std::string_view message, const Engine::Object* context) {
    LogWarning(DefaultTag, message, context);
}
void Detamsel::LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context) {
    if (auto logger = EngineLogger::Current()) logger->LogWarning(tag, message, context);
}
void Detamsel::LogError(std::string_view message, const Engine::Object* context) {
    LogError(DefaultTag, message, context);
}
void Detamsel::LogError(std::string_view tag, std::string_view message, const Engine::Object* context) {
    if (auto logger = EngineLogger::Current()) logger->LogError(tag, message, context);
}

// Gives false when there is no current logger or when it is not an ITagLogger, as with
// DefaultLogger; dynamic_cast of a null pointer gives null, so one test covers both. With
// ConsoleLogger, a tag that was never switched off gives true.
bool Detamsel::IsExceptionTagEnabled(std::string_view tag) {
    auto logger = EngineLogger::Current();
    auto* tagLogger = dynamic_cast<ITagLogger*>(logger.get());
    return tagLogger != nullptr && tagLogger->IsTagEnabled(tag);
}

void Detamsel::WriteException(std::string_view text, const Engine::Object* context) {
    if (auto logger = EngineLogger::Current()) logger->LogException(text, context);
}

void Detamsel::LogException(const std::exception& exception, const Engine::Object* context) {
    LogException(DefaultTag, exception, context);
}
void Detamsel::LogException(std::string_view tag, const std::exception& exception, const Engine::Object* context) {
    // The tag decides only whether to write; it is not part of the text, which is just what().
    if (IsExceptionTagEnabled(tag)) WriteException(exception.what(), context);
}
void Detamsel::LogException(std::string_view message, const Engine::Object* context) {
    LogException(DefaultTag, message, context);
}
void Detamsel::LogException(std::string_view tag, std::string_view message, const Engine::Object* context) {
    if (IsExceptionTagEnabled(tag)) WriteException(message, context);
}

// Neither the current logger nor its tag switches are consulted. NativeLogger() returns a copy and
// releases its lock, so the slot is not locked while the message is written.
void Detamsel::LogNative(std::string_view tag, std::string_view message) {
    if (auto logger = NativeLogger()) logger->Log(tag, message);
}

std::shared_ptr<INativeLogger> Detamsel::NativeLogger() {
    std::lock_guard lock(Native().mutex);
    return Native().logger;
}

// Null is accepted and makes LogNative drop its messages.
void Detamsel::SetNativeLogger(std::shared_ptr<INativeLogger> logger) {
    std::lock_guard lock(Native().mutex);
    Native().logger = std::move(logger);
}

}  // namespace Tamsel::Debugging
