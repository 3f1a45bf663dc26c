/*
 * Collects the ad code's console lines in one shared list and shows them as coloured rows on a
 * panel and as text in an immediate-mode window. LogMessage appends a line, writes it to the
 * tagged log and, when a panel exists, calls RefreshConsole, which makes the missing rows and
 * scrolls down. The state sits behind Console(), so lines can be logged before there is a panel;
 * Awake then gives them their rows. The panel's clear destroys rows and lines, while the window's
 * clear swaps in a new list and leaves the rows for the next refresh to gather.
 */
#include "framework/crosspromo/ads/AdvertisementConsole.h"

#include <algorithm>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/crosspromo/ads/ToggleAdvertisementConsoleButton.h"
#include "framework/crosspromo/network/BuildInfo.h"

namespace Tamsel::Advertisement {

RALLUX_CONTENT_NAMES(Template, AdvertisementConsole::TEMPLATE_PATH);

namespace {

using Level = AdvertisementConsole::eLevel;
using EventList = AdvertisementConsole::EventList;

// Both list pointers name the same list until the window's clear replaces contents. That
// difference is how RefreshConsole learns that rows without a kept line are still on the panel.
struct ConsoleState {
    // The lines, shared by the panel and the window; the list the panel last
    // refreshed; rows left on the panel by the window's clear.
    std::shared_ptr<EventList> contents = std::make_shared<EventList>();
    // Must stay declared after contents: default member initializers run in declaration order, so
    // the other way round this would copy a pointer that is not built yet.
    std::shared_ptr<EventList> refreshed = contents;
    std::vector<Engine::Ref<Engine::GameObject>> strayRows;
    Engine::Vector2 scrollPosition;
    float scrollBarWidth = 0.0f;
    Engine::Ref<AdvertisementConsole> instance;
    bool showGUIConsole = false;
};

// The first call builds the state and registers the reset hook once. The hook assigns a fresh
// ConsoleState, so both list pointers, the stray rows and the panel reference start over, while
// references to the state object itself stay good.
ConsoleState& Console() {
    static ConsoleState s_Console;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementConsole",
                                          [] { s_Console = ConsoleState(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Console;
}

bool IsDevelopment() { return Network::BuildInfo::IsDevelopmentBuild(); }

// SUCCESS and INFO share the plain log call, so the bracketed level name is what tells them apart
// there: "[SUCCESS] Register AdService X".
void WriteToLog(Level level, const std::string& text) {
    const std::string line = "[" + std::string(AdvertisementConsole::LevelName(level)) + "] " + text;
    switch (level) {
        case Level::WARNING:
            Debugging::Detamsel::LogWarning(AdvertisementConsole::LogTag, line);
            break;
        case Level::ERROR:
            Debugging::Detamsel::LogError(AdvertisementConsole::LogTag, line);
            break;
        default:
            Debugging::Detamsel::Log(AdvertisementConsole::LogTag, line);
            break;
    }
}

// The reference is emptied even when the object is already gone. That makes a second pass over the
// same line harmless, which ClearConsole relies on when both its list pointers name one list.
void DestroyRow(Engine::Ref<Engine::GameObject>& row) {
    if (Engine::GameObject* object = row.get()) Engine::Object::Destroy(object);
    row = Engine::Ref<Engine::GameObject>();
}

}  // namespace

std::string_view AdvertisementConsole::LevelName(eLevel level) {
    switch (level) {
        case eLevel::SUCCESS:
            return "SUCCESS";
        case eLevel::INFO:
            return "INFO";
        case eLevel::WARNING:
            return "WARNING";
        case eLevel::ERROR:
            return "ERROR";
    }
    // Reached only by a value outside the enum, such as a cast integer; it is then treated as
    // INFO, and LevelColor gives the matching white.
    return "INFO";
}

Engine::Color AdvertisementConsole::LevelColor(eLevel level) {
    switch (level) {
        case eLevel::SUCCESS:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case eLevel::INFO:
            return {1.0f, 1.0f, 1.0f, 1.0f};
        case eLevel::WARNING:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case eLevel::ERROR:
            return {1.0f, 0.0f, 0.0f, 1.0f};
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void AdvertisementConsole::DescribeFields(Engine::FieldTable<AdvertisementConsole>& f) {
    f.Field("m_GridTemplate", &AdvertisementConsole::m_GridTemplate);
    f.Field("m_GridParent", &AdvertisementConsole::m_GridParent);
    f.Field("m_ConsoleScrollRect", &AdvertisementConsole::m_ConsoleScrollRect);
    f.Field("m_ClearButton", &AdvertisementConsole::m_ClearButton);
    f.Field("m_Toggles", &AdvertisementConsole::m_Toggles);
    f.Field("m_ToggleButton", &AdvertisementConsole::m_ToggleButton);
}

// ---- the sink ----

void AdvertisementConsole::Load() {
    // The instance is recorded by the panel's Awake, not here, so the once-only check holds from
    // the moment that Awake has run.
    if (!IsDevelopment() || Console().instance) return;
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(TEMPLATE_PATH);
    if (original == nullptr) {
        Debugging::Detamsel::LogError(MISSING_TEMPLATE_ERROR);
        return;
    }
    Engine::Object::DontDestroyOnLoad(Engine::Instantiate(original));
}

void AdvertisementConsole::LogMessage(eLevel level, std::string_view text) {
    if (!IsDevelopment()) return;
    ConsoleState& console = Console();
    // The empty row reference marks the line as not yet on the panel; MakeRows looks for exactly
    // that.
    console.contents->push_back({std::string(text), level, {}});
    WriteToLog(level, console.contents->back().log);
    if (console.instance) {
        RefreshConsole();
        return;
    }
    // Without a panel nothing refreshes: the list keeps the latest lines.
    if (console.contents->size() > MAX_LINES) {
        // With 201 lines extra is 1, so the oldest line goes. Its row has to be destroyed before
        // the erase, because the line holds the reference to it.
        const auto extra = static_cast<std::ptrdiff_t>(console.contents->size() - MAX_LINES);
        for (auto it = console.contents->begin(); it != console.contents->begin() + extra; ++it)
            DestroyRow(it->logObject);
        console.contents->erase(console.contents->begin(), console.contents->begin() + extra);
    }
}

void AdvertisementConsole::LogServiceResponse(eLevel level, std::string_view text) {
    LogMessage(level, "|-> SDK response: " + std::string(text));
}

void AdvertisementConsole::ToggleGUIConsole(bool show) { Console().showGUIConsole = show; }
bool AdvertisementConsole::ShowGUIConsole() { return Console().showGUIConsole; }
const EventList& AdvertisementConsole::Contents() { return *Console().contents; }
AdvertisementConsole* AdvertisementConsole::Instance() { return Console().instance.get(); }

void AdvertisementConsole::SetToggleButtonVisibility(bool visible) {
    if (!IsDevelopment()) return;
    if (AdvertisementConsole* panel = Console().instance.get())
        if (ToggleAdvertisementConsoleButton* button = panel->m_ToggleButton.get()) button->SetVisible(visible);
}

// ---- the panel ----

void AdvertisementConsole::Awake() {
    GUIWindow::Awake();
    ConsoleState& console = Console();
    // A twentieth of the screen width: 1080 pixels give 54.
    console.scrollBarWidth = static_cast<float>(Engine::Screen::width()) * 0.05f;
    // Has to come before RefreshConsole below, which is static and finds the panel through this
    // reference.
    console.instance = Engine::Ref<AdvertisementConsole>(this);
    if (IsDevelopment())
        if (ToggleAdvertisementConsoleButton* button = m_ToggleButton.get()) button->SetVisible(false);
    for (const Engine::Ref<Engine::Toggle>& ref : m_Toggles)
        if (Engine::Toggle* toggle = ref.get())
            toggle->onValueChanged.Add(
                Tamsel::Delegate<void(bool)>(toggle, [this, toggle](bool isOn) { OnFilterChanged(toggle, isOn); }));
    // Registered as a plain function pointer so that OnDestroy can remove this one handler again.
    // The toggle handlers above capture this panel, and OnDestroy clears them from the toggles so
    // that no later change calls into a destroyed panel.
    if (Engine::Button* clear = m_ClearButton.get()) clear->onClick.Add(&AdvertisementConsole::ClearConsole);
    RefreshConsole();
}

void AdvertisementConsole::OnEnable() { ScrollToBottom(); }

void AdvertisementConsole::OnDestroy() {
    GUIWindow::OnDestroy();
    for (const Engine::Ref<Engine::Toggle>& ref : m_Toggles)
        if (Engine::Toggle* toggle = ref.get()) toggle->onValueChanged.Clear();
    if (Engine::Button* clear = m_ClearButton.get()) clear->onClick.Remove(&AdvertisementConsole::ClearConsole);
    ConsoleState& console = Console();
    // Another panel may have taken the place since this one awoke; its reference must survive this
    // panel's end.
    if (console.instance.get() == this) console.instance = Engine::Ref<AdvertisementConsole>();
}

void AdvertisementConsole::RefreshConsole() {
    ConsoleState& console = Console();
    AdvertisementConsole* panel = console.instance.get();
    if (panel == nullptr || panel->m_ConsoleScrollRect.get() == nullptr) return;
    // ClearConsole calls back into this method, but with an empty list, so the recursion stops
    // after one level. With 201 lines the newest one, which crossed the limit, is cleared with the
    // others.
    if (console.contents->size() > MAX_LINES) ClearConsole();
    // The pointers differ only after the window's clear. The rows of the old list are moved to
    // strayRows before refreshed lets go of that list, since otherwise nothing would refer to them
    // and ClearConsole could not destroy them.
    if (console.refreshed != console.contents) {
        // The window's clear left these rows on the panel; the panel's clear still takes them.
        for (AdvertisementEvent& line : *console.refreshed)
            if (line.logObject) console.strayRows.push_back(line.logObject);
        console.refreshed = console.contents;
    }
    panel->MakeRows();
    ScrollToBottom();
}

// Skips lines that already have a row, so a refresh after one new line makes one row. A line whose
// row could not be made stays without one and is tried again at the next refresh.
void AdvertisementConsole::MakeRows() {
    Engine::GameObject* rowTemplate = m_GridTemplate.get();
    Engine::Transform* parent = m_GridParent.get();
    for (AdvertisementEvent& line : *Console().contents) {
        if (line.logObject) continue;
        Engine::GameObject* row = rowTemplate != nullptr ? Engine::Instantiate(rowTemplate, parent) : nullptr;
        Engine::Text* text = row != nullptr ? row->GetComponent<Engine::Text>() : nullptr;
        if (text == nullptr) {
            if (row != nullptr) Engine::Object::Destroy(row);
            // Logged directly and not through LogMessage, which would append to the list this loop
            // is walking and start another refresh.
            Debugging::Detamsel::LogError(ROW_ERROR);
            continue;
        }
        text->setText(line.log);
        // Activated explicitly, so a template object kept inactive still yields visible rows.
        row->SetActive(true);
        text->setColor(LevelColor(line.level));
        line.logObject = Engine::Ref<Engine::GameObject>(row);
    }
}

// Rows can be held in three places: the current list, the list last refreshed and the stray rows.
// The references are used to destroy the rows before the containers are emptied. When both
// pointers name one list, the second loop finds the references already cleared.
void AdvertisementConsole::ClearConsole() {
    ConsoleState& console = Console();
    for (AdvertisementEvent& line : *console.contents) DestroyRow(line.logObject);
    for (AdvertisementEvent& line : *console.refreshed) DestroyRow(line.logObject);
    for (Engine::Ref<Engine::GameObject>& row : console.strayRows) DestroyRow(row);
    console.strayRows.clear();
    console.contents->clear();
    console.refreshed->clear();
    RefreshConsole();
}

void AdvertisementConsole::ScrollToBottom() {
    AdvertisementConsole* panel = Console().instance.get();
    Engine::ScrollRect* scroll = panel != nullptr ? panel->m_ConsoleScrollRect.get() : nullptr;
    if (scroll == nullptr) return;
    // Lays out newly added rows first, so that the position is set against the full content
    // height. A normalized position of 0 is the bottom; the second update applies it at once.
    Engine::Canvas::ForceUpdateCanvases();
    scroll->setVerticalNormalizedPosition(0.0f);
    Engine::Canvas::ForceUpdateCanvases();
}

// Hides the rows of the kept lines, then shows the matching ones if the toggle was turned on. The
// toggle's object name is the filter and must equal a level name exactly: with INFO, WARNING and
// ERROR lines, a toggle named "WARNING" brings back one row. Turning a toggle off shows nothing by
// itself.
void AdvertisementConsole::OnFilterChanged(const Engine::Toggle* toggle, bool isOn) {
    for (const AdvertisementEvent& line : *Console().contents)
        if (Engine::GameObject* row = line.logObject.get()) row->SetActive(false);
    if (isOn) {
        const std::string& name = toggle->gameObject()->name();
        for (const AdvertisementEvent& line : *Console().contents)
            if (Engine::GameObject* row = line.logObject.get())
                if (name == ALL_FILTER || name == LevelName(line.level)) row->SetActive(true);
    }
    RefreshConsole();
}

// ---- the window ----

bool AdvertisementConsole::IsWindowShown() const { return Console().showGUIConsole; }

void AdvertisementConsole::DrawConsoleWindow(int id) {
    GUIWindow::DrawConsoleWindow(id);
    if (!IsDevelopment()) return;
    ConsoleState& console = Console();
    const Engine::Rect window = ConsoleWindowRect();
    Engine::GUILayout::BeginHorizontal(
        {Engine::GUILayout::MaxWidth(window.width), Engine::GUILayout::MaxHeight(window.height / 10.0f)});
    // Swapped rather than cleared: the old list lives on through refreshed, and with it the row
    // references that the next refresh collects.
    if (Engine::GUILayout::Button(std::string(CLEAR_CONSOLE), ButtonStyle()))
        console.contents = std::make_shared<EventList>();
    Engine::GUILayout::EndHorizontal();
    console.scrollPosition = Engine::GUILayout::BeginScrollView(console.scrollPosition);
    // A copy, so the font size and the colour set for each line do not alter the shared label
    // style.
    Engine::GUIStyle line = LabelStyle();
    line.fontSize = static_cast<int>(FontSize());
    for (const AdvertisementEvent& event : *console.contents) {
        line.normal.textColor = LevelColor(event.level);
        Engine::GUILayout::Label(event.log, line);
    }
    Engine::GUILayout::EndScrollView();
    // Comes last so that the button and the scroll view get mouse input first; the dragging takes
    // what they leave.
    Engine::GUI::DragWindow();
}

}  // namespace Tamsel::Advertisement
