/*
 * Connects the console logger's tag events to the preference store, so tag choices survive a
 * restart. Install loads both sets, builds the logger, attaches the handlers and then makes it
 * current. Each handler wraps its change in a function and gives it to Persist, which runs it at
 * once on the main thread or queues it from another. A change rereads the stored list, edits it
 * and writes it back only if it differs, so queued changes build on one another.
 */
#include "framework/core/logging/ConsoleLoggerInitializer.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/ConsoleLogger.h"

namespace Tamsel::Debugging {

namespace {

char UpperAsciiForTags(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Must fold letters the same way as ConsoleLogger's comparator, or the store and the logger would
// disagree on which tags are equal. The size test comes first because this form of std::equal
// assumes the second range is as long as the first.
bool SameTag(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return UpperAsciiForTags(x) == UpperAsciiForTags(y);
           });
}

std::string Join(const std::vector<std::string>& set) {
    std::string text;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0) text += ';';
        text += set[i];
    }
    return text;
}

void AddTo(std::string_view key, const std::string& tag) {
    auto set = ConsoleLoggerInitializer::ReadSet(key);
    // A tag already stored in another letter case is left in its old spelling, and nothing is
    // written.
    if (std::any_of(set.begin(), set.end(), [&](const std::string& t) { return SameTag(t, tag); })) return;
    set.push_back(tag);
    Engine::PlayerPrefs::SetString(key, Join(set));
}

void RemoveFrom(std::string_view key, const std::string& tag) {
    auto set = ConsoleLoggerInitializer::ReadSet(key);
    const auto before = set.size();
    std::erase_if(set, [&](const std::string& t) { return SameTag(t, tag); });
    if (set.size() != before) Engine::PlayerPrefs::SetString(key, Join(set));
}

// The preference store belongs to the main thread: changes noted on another
// thread wait here until the next change on the main thread.
struct Persistence {
    std::mutex mutex;
    // Starts as whichever thread first reaches P(); Install then sets it to its own caller.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::function<void()>> deferred;
};

Persistence& P() {
    // Both statics are initialised once, even if threads race here, so the hook is registered a
    // single time. It drops changes still waiting at a reset.
    static Persistence s_Persistence;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.ConsoleLoggerInitializer", [] {
            std::lock_guard lock(s_Persistence.mutex);
            s_Persistence.deferred.clear();
        });
        return true;
    }();
    (void)s_Hook;
    return s_Persistence;
}

void Persist(std::function<void()> change) {
    auto& p = P();
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(p.mutex);
        // Even a main-thread change joins the queue first, which keeps the order: if a worker
        // queued A and B and the main thread brings C, they run as A, B, C.
        p.deferred.push_back(std::move(change));
        if (std::this_thread::get_id() != p.mainThread) return;
        ready.swap(p.deferred);
    }
    // Runs on the local list after unlocking, so preference calls do not hold up threads that are
    // queuing changes.
    for (auto& c : ready) c();
}

void Require(ConsoleLogger* logger, const std::string& tag) {
    if (logger == nullptr) throw ArgumentNullException("logger");
    (void)tag;
}

}  // namespace

std::vector<std::string> ConsoleLoggerInitializer::ReadSet(std::string_view key) {
    std::vector<std::string> out;
    const std::string text = Engine::PlayerPrefs::GetString(key, "");
    std::size_t start = 0;
    // The bound includes text.size() so that the last part is handled too. "A;;a;B" gives "A" and
    // "B": the empty part is dropped and "a" repeats "A". After the last part start becomes size +
    // 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        if (!part.empty() &&
            std::none_of(out.begin(), out.end(), [&](const std::string& t) { return SameTag(t, part); }))
            out.push_back(std::move(part));
        start = end + 1;
    }
    return out;
}

void ConsoleLoggerInitializer::OnTagAdded(ConsoleLogger* logger, const std::string& tag) {
    Require(logger, tag);
    // The tag is captured by value because the change may run long after the event's reference has
    // ended.
    Persist([tag] { AddTo(TagsKey, tag); });
}

void ConsoleLoggerInitializer::OnTagDisabled(ConsoleLogger* logger, const std::string& tag) {
    Require(logger, tag);
    Persist([tag] { AddTo(DisabledTagsKey, tag); });
}

void ConsoleLoggerInitializer::OnTagEnabled(ConsoleLogger* logger, const std::string& tag) {
    Require(logger, tag);
    Persist([tag] { RemoveFrom(DisabledTagsKey, tag); });
}

void ConsoleLoggerInitializer::OnTagRemoved(ConsoleLogger* logger, const std::string& tag) {
    Require(logger, tag);
    // Both removals form one change, so they are queued and run together.
    Persist([tag] {
        RemoveFrom(TagsKey, tag);
        RemoveFrom(DisabledTagsKey, tag);
    });
}

std::shared_ptr<ConsoleLogger> ConsoleLoggerInitializer::Install() {
    {
        // Call this on the main thread: the calling thread becomes the one allowed to touch the
        // store. Changes still queued from earlier are discarded.
        auto& p = P();
        std::lock_guard lock(p.mutex);
        p.mainThread = std::this_thread::get_id();
        p.deferred.clear();
    }
    auto logger = std::make_shared<ConsoleLogger>(ReadSet(TagsKey), ReadSet(DisabledTagsKey));
    // Handlers are attached after construction, so loaded tags are not written back, and before
    // the logger becomes current, so the first new tag is not missed.
    logger->TagAdded.Add(&ConsoleLoggerInitializer::OnTagAdded);
    logger->TagDisabled.Add(&ConsoleLoggerInitializer::OnTagDisabled);
    logger->TagEnabled.Add(&ConsoleLoggerInitializer::OnTagEnabled);
    logger->TagRemoved.Add(&ConsoleLoggerInitializer::OnTagRemoved);
    ConsoleLogger::SetEngineLogger(logger);
    return logger;
}

}  // namespace Tamsel::Debugging
