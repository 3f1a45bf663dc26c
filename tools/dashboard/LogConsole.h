// The tagged log console: an overlay scene of its own, loaded additively
// over whatever shows, that lists the app's tagged log lines (newest on top,
// as many as fit) and offers one switch per tag the console logger knows.
// Opening it switches every known tag off in the logger (which keeps that
// for the next launch); its switches turn tags on again, for the console
// and for the app's log alike.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class EventSystem;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class LogConsoleTagToggle;

class LogConsole : public Engine::Behaviour {
public:
    static constexpr std::string_view SceneName = "LogConsole";
    static constexpr std::string_view ShowTagsText = "Show Tags";
    static constexpr std::string_view HideTagsText = "Hide Tags";
    static constexpr std::string_view ToggleObjectName = "LogConsoleTagToggle";
    static constexpr int PoolCapacity = 10;
    static constexpr int PoolMaxSize = 10000;

    /// The scene is loaded or loading.
    static bool IsLoaded();
    static void Load();
    static void Unload();
    /// The live console, or null.
    static LogConsole* Instance();
    /// Forgets the statics (engine reset).
    static void ResetStatics();

    /// One message of the engine's log: shown when it reads "tag:text" with a
    /// known, enabled tag of the console logger.
    void OnLogMessageReceived(std::string_view message, std::string_view stackTrace, Engine::LogType type);
    void AddLine(std::string_view message, Engine::LogType type);
    void AddTagToggle(const std::string& tag);
    void OnClearButtonClicked();
    void OnTagsMenuButtonClicked();

    int MaxLineCount() const { return _maxLineCount; }
    const std::deque<Engine::Ref<Engine::Text>>& Lines() const { return _lines; }
    const std::deque<Engine::Ref<LogConsoleTagToggle>>& Toggles() const { return _toggles; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<LogConsole>& f);

private:
    void MeasureCapacity();
    Engine::Text* TakeLine();
    void ReleaseLine(Engine::Text* line);
    LogConsoleTagToggle* TakeToggle();

    Engine::Ref<Engine::Button> _clearButton;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Ref<Engine::Text> _linePrefab;
    Engine::Ref<Engine::RectTransform> _linesParent;
    Engine::Ref<Engine::RectTransform> _tagsMenuParent;
    Engine::Ref<Engine::Button> _tagsMenuButton;
    Engine::Ref<LogConsoleTagToggle> _togglePrefab;
    Engine::Ref<Engine::RectTransform> _togglesParent;

    std::deque<Engine::Ref<Engine::Text>> _lines;
    int _maxLineCount = 0;
    std::vector<Engine::Ref<Engine::Text>> _textPool;
    std::vector<Engine::Ref<LogConsoleTagToggle>> _togglePool;
    std::deque<Engine::Ref<LogConsoleTagToggle>> _toggles;
};

}  // namespace Tamsel::Debugging::Dashboard
