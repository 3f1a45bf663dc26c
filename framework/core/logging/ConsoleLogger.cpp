/*
 * Filters log calls and forwards those that pass to the default engine logger. A tagged call has
 * its tag checked, then recorded through NoteTag, and then meets the filters, so a tag becomes
 * known even when its message is dropped. The tag sets and the settings share m_Mutex, which is
 * released before a message is forwarded or a tag event raised. Each set has a vector beside it
 * that keeps arrival order, and the two must change together under one lock.
 */
#include "framework/core/logging/ConsoleLogger.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/DefaultLogger.h"

namespace Tamsel::Debugging {

namespace {
// Folds ASCII letters alone, whatever the locale: 'b' is 98, so 98 - 97 + 65 gives 66, 'B'. Other
// bytes, including those of UTF-8 sequences, stay as they are.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Tests the pointer, not the length: an empty view made from a literal passes, while a
// default-constructed one throws.
void RequireTag(std::string_view tag) {
    if (tag.data() == nullptr) throw ArgumentNullException("tag");
}

const std::shared_ptr<ILogger>& DefaultOne() { return EngineLogger::Default(); }
}  // namespace

// Strict weak order for the two sets. Tags are the same when neither sorts before the other, as
// with "Net" and "NET"; a prefix sorts first, so "Net" comes before "network".
bool ConsoleLogger::NoCase::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return UpperAscii(x) < UpperAscii(y); });
}

// The three settings are copied from the default logger once, so later changes there do not reach
// these copies. Outside a development build m_LogEnabled starts false whatever the default logger
// says.
ConsoleLogger::ConsoleLogger(const std::vector<std::string>& tags, const std::vector<std::string>& disabledTags)
    : m_FilterLogType(DefaultOne()->filterLogType()),
      m_LogEnabled(DefaultOne()->logEnabled() && BuildInfo::IsDevelopmentBuild()),
      m_LogHandler(DefaultOne()->logHandler()) {
    // A repeat makes insert().second false, so "Net" followed by "NET" leaves one entry in both
    // set and vector, with the first spelling kept. No event is raised for tags given here.
    for (const auto& tag : tags)
        if (!tag.empty() && m_Tags.insert(tag).second) m_TagOrder.push_back(tag);
    for (const auto& tag : disabledTags)
        if (!tag.empty() && m_DisabledTags.insert(tag).second) m_DisabledOrder.push_back(tag);
}

// Returns a copy, so the caller can walk it while other threads add tags.
std::vector<std::string> ConsoleLogger::Tags() const {
    std::lock_guard lock(m_Mutex);
    return m_TagOrder;
}

std::vector<std::string> ConsoleLogger::DisabledTags() const {
    std::lock_guard lock(m_Mutex);
    return m_DisabledOrder;
}

std::shared_ptr<Engine::ILogHandler> ConsoleLogger::logHandler() const {
    std::lock_guard lock(m_Mutex);
    return m_LogHandler;
}
void ConsoleLogger::setLogHandler(std::shared_ptr<Engine::ILogHandler> handler) {
    std::lock_guard lock(m_Mutex);
    m_LogHandler = std::move(handler);
}
bool ConsoleLogger::logEnabled() const {
    std::lock_guard lock(m_Mutex);
    return m_LogEnabled;
}
void ConsoleLogger::setLogEnabled(bool enabled) {
    std::lock_guard lock(m_Mutex);
    m_LogEnabled = enabled;
}
Engine::LogType ConsoleLogger::filterLogType() const {
    std::lock_guard lock(m_Mutex);
    return m_FilterLogType;
}
void ConsoleLogger::setFilterLogType(Engine::LogType type) {
    std::lock_guard lock(m_Mutex);
    m_FilterLogType = type;
}

// The caller must hold m_Mutex. It is not recursive, so the fields are read directly; calling
// logEnabled() from here would lock it a second time.
bool ConsoleLogger::IsLogTypeAllowedLocked(Engine::LogType type) const {
    if (type == Engine::LogType::Exception) return true;
    // Types compare by number: with a filter of value 2, types 0 to 2 pass and 3 is stopped. The
    // default logger is asked afresh on each call, so it can still narrow what passes.
    return m_LogEnabled && DefaultOne()->IsLogTypeAllowed(type) &&
           static_cast<int>(m_FilterLogType) >= static_cast<int>(type);
}

bool ConsoleLogger::IsLogTypeAllowed(Engine::LogType type) const {
    std::lock_guard lock(m_Mutex);
    return IsLogTypeAllowedLocked(type);
}

void ConsoleLogger::NoteTag(std::string_view tag) {
    std::string added;
    {
        std::lock_guard lock(m_Mutex);
        std::string key(tag);
        if (m_Tags.find(key) != m_Tags.end()) return;
        m_Tags.insert(key);
        m_TagOrder.push_back(key);
        added = std::move(key);
    }
    // Raised after the lock is gone, so a handler may call back into this logger without deadlock.
    // The early return above keeps a known tag from raising it again.
    TagAdded.Invoke(this, added);
}

bool ConsoleLogger::IsDisabled(std::string_view tag) const {
    std::lock_guard lock(m_Mutex);
    return m_DisabledTags.find(std::string(tag)) != m_DisabledTags.end();
}

void ConsoleLogger::Log(std::string_view message) {
    if (IsLogTypeAllowed(Engine::LogType::Log)) DefaultOne()->Log(Engine::LogType::Log, message);
}

void ConsoleLogger::Log(Engine::LogType type, std::string_view message, const Engine::Object* context) {
    if (IsLogTypeAllowed(type)) DefaultOne()->Log(type, message, context);
}

void ConsoleLogger::Log(Engine::LogType type, std::string_view tag, std::string_view message,
                        const Engine::Object* context) {
    RequireTag(tag);
    NoteTag(tag);
    if (!IsDisabled(tag)) DefaultOne()->Log(type, tag, message, context);
}

// The two filter tests each take and release the lock themselves, so none is held while the
// default logger writes. LogWarning and LogError follow the same steps.
void ConsoleLogger::Log(std::string_view tag, std::string_view message, const Engine::Object* context) {
    RequireTag(tag);
    NoteTag(tag);
    if (IsLogTypeAllowed(Engine::LogType::Log) && !IsDisabled(tag))
        DefaultOne()->Log(Engine::LogType::Log, tag, message, context);
}

void ConsoleLogger::LogWarning(std::string_view tag, std::string_view message, const Engine::Object* context) {
    RequireTag(tag);
    NoteTag(tag);
    if (IsLogTypeAllowed(Engine::LogType::Warning) && !IsDisabled(tag))
        DefaultOne()->Log(Engine::LogType::Warning, tag, message, context);
}

void ConsoleLogger::LogError(std::string_view tag, std::string_view message, const Engine::Object* context) {
    RequireTag(tag);
    NoteTag(tag);
    if (IsLogTypeAllowed(Engine::LogType::Error) && !IsDisabled(tag))
        DefaultOne()->Log(Engine::LogType::Error, tag, message, context);
}

void ConsoleLogger::LogFormat(Engine::LogType type, std::string_view message) {
    if (IsLogTypeAllowed(Engine::LogType::Log)) DefaultOne()->LogFormat(type, message);
}

void ConsoleLogger::LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) {
    if (!IsLogTypeAllowed(Engine::LogType::Log)) return;
    if (auto handler = DefaultOne()->logHandler()) handler->LogFormat(type, context, message);
}

void ConsoleLogger::LogException(std::string_view exception, const Engine::Object* context) {
    // No filter is consulted on either path. With a context the text skips the default logger and
    // goes to its handler, if it has one.
    if (context == nullptr) {
        DefaultOne()->LogException(exception);
    } else if (auto handler = DefaultOne()->logHandler()) {
        handler->LogException(exception, context);
    }
}

// A tag never seen counts as enabled, and asking does not record it.
bool ConsoleLogger::IsTagEnabled(std::string_view tag) const {
    RequireTag(tag);
    return !IsDisabled(tag);
}

// The tag is noted first, so switching off a new tag raises TagAdded and then TagDisabled.
void ConsoleLogger::SetTagEnabled(std::string_view tag, bool isEnabled) {
    RequireTag(tag);
    NoteTag(tag);
    bool changed = false;
    std::string key(tag);
    {
        std::lock_guard lock(m_Mutex);
        if (isEnabled) {
            auto it = m_DisabledTags.find(key);
            if (it != m_DisabledTags.end()) {
                m_DisabledTags.erase(it);
                // The stored spelling may differ from the caller's, so the vector is matched with
                // the set's own rule; plain equality could leave "NET" behind after "net" left the
                // set.
                std::erase_if(m_DisabledOrder,
                              [&](const std::string& t) { return !NoCase{}(t, key) && !NoCase{}(key, t); });
                changed = true;
            }
        } else if (m_DisabledTags.insert(key).second) {
            m_DisabledOrder.push_back(key);
            changed = true;
        }
    }
    // Switching a tag to the state it already has raises nothing.
    if (!changed) return;
    (isEnabled ? TagEnabled : TagDisabled).Invoke(this, key);
}

// Forgets the tag and its switched-off state together, without raising TagEnabled. If the tag is
// logged again later, it counts as new and enabled.
void ConsoleLogger::RemoveTag(std::string_view tag) {
    RequireTag(tag);
    std::string key(tag);
    bool known = false;
    {
        std::lock_guard lock(m_Mutex);
        auto same = [&](const std::string& t) { return !NoCase{}(t, key) && !NoCase{}(key, t); };
        m_DisabledTags.erase(key);
        std::erase_if(m_DisabledOrder, same);
        known = m_Tags.erase(key) > 0;
        std::erase_if(m_TagOrder, same);
    }
    if (known) TagRemoved.Invoke(this, key);
}

void ConsoleLogger::SetEngineLogger(std::shared_ptr<ILogger> logger) {
    if (!logger) throw ArgumentNullException("logger");
    EngineLogger::SetCurrent(std::move(logger));
}

void ConsoleLogger::ResetEngineLogger() { EngineLogger::SetCurrent(EngineLogger::Default()); }

}  // namespace Tamsel::Debugging
