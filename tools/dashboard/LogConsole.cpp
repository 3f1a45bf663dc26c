/*
 * Runs an on-screen log in its own additively loaded scene, showing only messages whose leading
 * tag is known to the console logger and enabled. Static functions request the scene's load and
 * unload; the component registers itself as the instance in Awake, builds one toggle per suitable
 * tag and listens to the engine's log while enabled. An accepted message takes a pooled or new
 * line, pushes out the oldest lines at capacity and appears first among its siblings. Lines go
 * back to the pool inactive and blank.
 */
#include "tools/dashboard/LogConsole.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/DefaultLogger.h"
#include "tools/dashboard/LogConsoleTagToggle.h"

namespace Tamsel::Debugging::Dashboard {

namespace {

// Records the request, not the finished load: it turns true before the asynchronous load starts,
// so a second Load in the meantime does nothing.
bool s_LoadRequested = false;

Engine::Ref<LogConsole>& LogConsoleInstanceRef() {
    static Engine::Ref<LogConsole> s_Instance;
    return s_Instance;
}

// Null when the current logger is of another kind; callers then skip all tag work.
std::shared_ptr<ConsoleLogger> CurrentConsoleLogger() {
    return std::dynamic_pointer_cast<ConsoleLogger>(EngineLogger::Current());
}

Engine::Color LineColour(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
        case Engine::LogType::Exception:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case Engine::LogType::Warning:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

bool LogConsole::IsLoaded() { return s_LoadRequested; }

void LogConsole::Load() {
    if (IsLoaded()) return;
    if (!Engine::SceneManager::SceneExists(SceneName)) {
        Engine::Debug::LogException("The log console's scene \"" + std::string(SceneName) + "\" does not exist.");
        return;
    }
    s_LoadRequested = true;
    Engine::SceneManager::LoadSceneAsync(SceneName, Engine::LoadSceneMode::Additive);
}

void LogConsole::Unload() {
    if (!IsLoaded()) return;
    s_LoadRequested = false;
    Engine::SceneManager::UnloadSceneAsync(SceneName);
}

LogConsole* LogConsole::Instance() { return LogConsoleInstanceRef().get(); }

// Clears the bookkeeping only; it does not unload the scene.
void LogConsole::ResetStatics() {
    s_LoadRequested = false;
    LogConsoleInstanceRef() = nullptr;
}

void LogConsole::Awake() {
    LogConsoleInstanceRef() = this;
    _textPool.reserve(PoolCapacity);
    _togglePool.reserve(PoolCapacity);
    auto logger = CurrentConsoleLogger();
    if (!logger) return;
    std::vector<std::string> tags = logger->Tags();
    // All tags start switched off, including those that get no toggle below, so the console shows
    // nothing until a tag is enabled.
    for (const std::string& tag : tags) logger->SetTagEnabled(tag, false);
    std::sort(tags.begin(), tags.end());
    // Empty tags and tags with a space get no toggle. The sort compares characters by value, so
    // "Zoom" comes before "audio".
    for (const std::string& tag : tags)
        if (!tag.empty() && tag.find(' ') == std::string::npos) AddTagToggle(tag);
}

void LogConsole::Start() { MeasureCapacity(); }

// Works out how many lines fit in the template's parent. A parent 400 high with lines of 18 gives
// 22.2, floored to 22. A missing parent rectangle or a line height of 0 gives 0, while a missing
// template leaves the count as it was.
void LogConsole::MeasureCapacity() {
    Engine::Text* prefab = _linePrefab.get();
    if (prefab == nullptr) return;
    Engine::Transform* parent = prefab->transform()->parent();
    auto* parentRect = parent != nullptr ? parent->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    if (parentRect == nullptr) {
        _maxLineCount = 0;
        return;
    }
    Engine::GameObject* object = prefab->gameObject();
    // The template is active only while its height is measured, then hidden again so that it does
    // not appear as a line.
    object->SetActive(true);
    const float lineHeight = prefab->preferredHeight();
    object->SetActive(false);
    const float height = parentRect->rect().height;
    _maxLineCount = lineHeight > 0.0f ? static_cast<int>(std::floor(height / lineHeight)) : 0;
}

void LogConsole::OnEnable() {
    Engine::Application::logMessageReceived().Add({this, &LogConsole::OnLogMessageReceived});
    if (Engine::Button* button = _clearButton.get()) button->onClick.Add({this, &LogConsole::OnClearButtonClicked});
    if (Engine::Button* button = _tagsMenuButton.get())
        button->onClick.Add({this, &LogConsole::OnTagsMenuButtonClicked});
}

void LogConsole::OnDisable() {
    Engine::Application::logMessageReceived().Remove({this, &LogConsole::OnLogMessageReceived});
    if (Engine::Button* button = _clearButton.get()) button->onClick.Remove({this, &LogConsole::OnClearButtonClicked});
    if (Engine::Button* button = _tagsMenuButton.get())
        button->onClick.Remove({this, &LogConsole::OnTagsMenuButtonClicked});
}

void LogConsole::OnLogMessageReceived(std::string_view message, std::string_view /*stackTrace*/, Engine::LogType type) {
    if (message.data() == nullptr) throw ArgumentNullException("message");
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splits at colons and drops empty parts: "Net:up" gives "Net" and "up", while "Net:" gives
    // one part and is ignored below. A start equal to the size is still a valid substr position
    // and yields an empty part.
    while (start <= message.size()) {
        const std::size_t colon = message.find(':', start);
        const std::string_view part = message.substr(start, colon == std::string_view::npos ? colon : colon - start);
        if (!part.empty()) parts.push_back(part);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    // A tag needs some text after it, so a message without a colon never reaches the console.
    if (parts.size() < 2) return;
    auto logger = CurrentConsoleLogger();
    if (!logger) return;
    const std::vector<std::string> tags = logger->Tags();
    const std::string tag(parts.front());
    // Tags match regardless of case. The cast to unsigned char is needed because tolower is
    // undefined for negative char values.
    const bool known = std::any_of(tags.begin(), tags.end(), [&](const std::string& t) {
        return t.size() == tag.size() && std::equal(t.begin(), t.end(), tag.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
    if (!known || !logger->IsTagEnabled(tag)) return;
    AddLine(message, type);
}

Engine::Text* LogConsole::TakeLine() {
    // Pooled references can be null once their object is gone; those are discarded until a live
    // line turns up or the pool is empty, and then a new one is made from the template.
    while (!_textPool.empty()) {
        Engine::Text* line = _textPool.back().get();
        _textPool.pop_back();
        if (line != nullptr) return line;
    }
    Engine::Text* prefab = _linePrefab.get();
    return prefab != nullptr ? Engine::Instantiate(prefab, _linesParent.get() ? _linesParent->transform() : nullptr)
                             : nullptr;
}

void LogConsole::ReleaseLine(Engine::Text* line) {
    if (line == nullptr) return;
    // A line pooled twice could be handed out for two messages at once, so a repeat is reported
    // and ignored.
    if (std::any_of(_textPool.begin(), _textPool.end(), [line](const auto& ref) { return ref.get() == line; })) {
        Engine::Debug::LogError("A log console line was returned to its pool twice.");
        return;
    }
    line->setText("");
    line->gameObject()->SetActive(false);
    if (static_cast<int>(_textPool.size()) < PoolMaxSize)
        _textPool.emplace_back(line);
    else
        Engine::Object::Destroy(line->gameObject());
}

void LogConsole::AddLine(std::string_view message, Engine::LogType type) {
    Engine::Text* line = TakeLine();
    if (line == nullptr) return;
    // Makes room before adding: with a capacity of 3 and 3 lines shown, one is released and the
    // new line brings the count back to 3. With a capacity of 0 the list is emptied and the new
    // message stands alone.
    while (!_lines.empty() && static_cast<int>(_lines.size()) >= _maxLineCount) {
        Engine::Text* oldest = _lines.front().get();
        _lines.pop_front();
        ReleaseLine(oldest);
    }
    line->setColor(LineColour(type));
    line->setText(std::string(message));
    line->gameObject()->SetActive(true);
    if (Engine::RectTransform* parent = _linesParent.get()) line->transform()->SetParent(parent->transform(), false);
    // The newest line is the first sibling, while _lines keeps the oldest at its front; the two
    // orders run opposite ways.
    line->transform()->SetSiblingIndex(0);
    _lines.emplace_back(line);
}

LogConsoleTagToggle* LogConsole::TakeToggle() {
    while (!_togglePool.empty()) {
        LogConsoleTagToggle* toggle = _togglePool.back().get();
        _togglePool.pop_back();
        if (toggle != nullptr) return toggle;
    }
    LogConsoleTagToggle* prefab = _togglePrefab.get();
    return prefab != nullptr ? Engine::Instantiate(prefab, _togglesParent.get() ? _togglesParent->transform() : nullptr)
                             : nullptr;
}

void LogConsole::AddTagToggle(const std::string& tag) {
    LogConsoleTagToggle* toggle = TakeToggle();
    if (toggle == nullptr) return;
    // The object is named, tagged and only then activated, so a reused toggle never becomes active
    // with its former tag.
    toggle->gameObject()->setName(tag);
    toggle->SetTag(tag);
    toggle->gameObject()->SetActive(true);
    if (Engine::RectTransform* parent = _togglesParent.get())
        toggle->transform()->SetParent(parent->transform(), false);
    _toggles.emplace_back(toggle);
}

void LogConsole::OnClearButtonClicked() {
    while (!_lines.empty()) {
        Engine::Text* line = _lines.front().get();
        // The entry leaves the list before its line is released, so no line is both listed as
        // shown and pooled.
        _lines.pop_front();
        ReleaseLine(line);
    }
}

void LogConsole::OnTagsMenuButtonClicked() {
    Engine::RectTransform* menu = _tagsMenuParent.get();
    if (menu == nullptr) return;
    const bool wasVisible = menu->gameObject()->activeSelf();
    menu->gameObject()->SetActive(!wasVisible);
    // The label names what the next click will do: a menu that was visible is now hidden, so it
    // gets the show text.
    if (Engine::Button* button = _tagsMenuButton.get())
        if (auto* label = button->gameObject()->GetComponentInChildren<Engine::Text>(true))
            label->setText(std::string(wasVisible ? ShowTagsText : HideTagsText));
}

void LogConsole::Update() {
    Engine::EventSystem* own = _eventSystem.get();
    if (own == nullptr) return;
    Engine::EventSystem* current = Engine::EventSystem::current();
    if (current == nullptr)
        own->setEnabled(true);
    else if (own->enabled() && current != own)
        own->setEnabled(false);
}

void LogConsole::OnDestroy() {
    // Shown lines are released first, while the pool can still take them; the pool's references
    // are dropped afterwards.
    OnClearButtonClicked();
    _textPool.clear();
    for (const auto& toggle : _toggles)
        if (toggle.get() != nullptr) Engine::Object::Destroy(toggle->gameObject());
    _toggles.clear();
    _togglePool.clear();
    // Only the registered console clears the reference, so destroying an older one leaves a newer
    // instance in place.
    if (LogConsoleInstanceRef().get() == this) LogConsoleInstanceRef() = nullptr;
}

void LogConsole::DescribeFields(Engine::FieldTable<LogConsole>& f) {
    f.Field("_clearButton", &LogConsole::_clearButton);
    f.Field("_eventSystem", &LogConsole::_eventSystem);
    f.Field("_linePrefab", &LogConsole::_linePrefab);
    f.Field("_linesParent", &LogConsole::_linesParent);
    f.Field("_tagsMenuParent", &LogConsole::_tagsMenuParent);
    f.Field("_tagsMenuButton", &LogConsole::_tagsMenuButton);
    f.Field("_togglePrefab", &LogConsole::_togglePrefab);
    f.Field("_togglesParent", &LogConsole::_togglesParent);
}

}  // namespace Tamsel::Debugging::Dashboard
