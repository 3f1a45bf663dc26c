/*
 * Draws the download debug window and its open button in immediate mode, and carries out what
 * their buttons ask for. Awake sets the scale and starts collecting log lines; OnGUI then draws
 * either the window or the button in a virtual screen scaled to the real one. DrawWindow picks the
 * tab, and DrawOverview and DrawManifest read the manifests and the bulk request from
 * ManifestManager. Buttons do not act while drawing: they queue actions with Later, and OnGUI runs
 * them at its end. What must last between passes sits in one shared WindowState, not in the
 * component.
 */
#include "framework/device/downloads/debug/DebugWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/requests/BulkRequest.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads::Debug {

namespace {

namespace fs = std::filesystem;
using Engine::GUI;
using Engine::GUILayout;
using Manifest::ManifestManager;
using Settings::AssetDownloaderEditorAnchor;

// Kept apart from the component, so the static methods work without an instance and the console
// lines outlive one. The styles and textures start null and are made when first drawn.
struct WindowState {
    float buttonWidth = 102.4f;
    Engine::Rect screenRect;
    // Each predicate is stored with its owner's address, which serves only as a key for replacing
    // or removing it.
    std::vector<std::pair<const void*, DebugWindow::ButtonPredicate>> shouldShowDebugButton;
    bool isShowing = false;
    bool keepAtBottom = false;
    TabType activeTab = TabType::Overview;
    std::unique_ptr<Engine::GUIStyle> headerStyle, labelStyle, transparentBoxStyle, barTextStyle;
    std::map<std::string, float> pendingDelete;  // path to the time its confirmation ends
    Engine::Vector2 scroll;
    Engine::Vector3 guiScale{1.0f, 1.0f, 1.0f};
    std::deque<std::string> consoleLog;
    std::shared_ptr<Engine::Texture2D> black, blue;
    /// What the pass's buttons asked for, done once the pass has drawn all it
    /// measured (a change halfway would make the two passes differ).
    std::vector<std::function<void()>> deferred;
};

WindowState& State() {
    static WindowState s_State;
    static const bool s_Hooked = [] {
        // Assigning a fresh WindowState also drops the styles, textures, predicates and queued
        // actions. BuildStyles and ProgressBar make theirs again on the next draw.
        Engine::Application::AddResetHook("Tamsel.Downloads.DebugWindow", [] { s_State = WindowState(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

bool IsDevelopment() { return Engine::Application::isDevelopmentBuild(); }

// The action runs after the drawing method has returned, so it must capture by value whatever it
// needs from there.
void Later(std::function<void()> action) { State().deferred.push_back(std::move(action)); }

// One pixel is enough for a plain fill, since the style's background is drawn over the whole box.
std::shared_ptr<Engine::Texture2D> Solid(Engine::Color color) {
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

// Makes the styles from copies of the skin's, so changes here do not reach other windows that
// share the skin.
void BuildStyles() {
    auto& state = State();
    // headerStyle stands for all four, which are built together. A new style must be added below
    // this test, or it is not built.
    if (state.headerStyle) return;
    state.headerStyle = std::make_unique<Engine::GUIStyle>(GUI::skin().label);
    state.headerStyle->alignment = Engine::TextAnchor::MiddleCenter;
    state.headerStyle->fontSize = 26;
    state.labelStyle = std::make_unique<Engine::GUIStyle>(GUI::skin().label);
    state.labelStyle->richText = true;
    state.transparentBoxStyle = std::make_unique<Engine::GUIStyle>(GUI::skin().box);
    // Takes the background from the copy only, which leaves the open button without a box.
    state.transparentBoxStyle->normal.background.reset();
    state.barTextStyle = std::make_unique<Engine::GUIStyle>(GUI::skin().label);
    state.barTextStyle->alignment = Engine::TextAnchor::MiddleCenter;
    state.barTextStyle->fontSize = 16;
    state.barTextStyle->normal.textColor = Engine::Color::white;
}

// A rectangle of four zeros counts as not set and gives the full virtual screen.
Engine::Rect ScreenRect() {
    const auto& rect = State().screenRect;
    if (rect.width == 0.0f && rect.height == 0.0f && rect.x == 0.0f && rect.y == 0.0f)
        return {0.0f, 0.0f, DebugWindow::ScreenWidth, DebugWindow::ScreenHeight};
    return rect;
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }
// The tags turn bold only in a style with rich text on, such as labelStyle; in others they could
// show as plain characters.
std::string Line(const std::string& name, const std::string& value) { return "<b>" + name + ":</b> " + value; }

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Draws a black row with a blue box over part of it and the text on top. The row takes a
// twenty-fifth of the height: 40 for a height of 1000.
void ProgressBar::Draw(float ratio, std::string_view text, float screenWidth, float screenHeight) {
    auto& state = State();
    // Needed for barTextStyle, should a bar be drawn before OnGUI has built the styles.
    BuildStyles();
    if (!state.black) state.black = Solid(Engine::Color::black);
    if (!state.blue) state.blue = Solid(Engine::Color::blue);
    const float height = screenHeight / 25.0f;
    // Keeps the blue box within the row for a ratio below 0 or above 1.
    const float clamped = std::clamp(ratio, 0.0f, 1.0f);
    Engine::GUIStyle row(GUI::skin().box);
    row.normal.background = state.black;
    GUILayout::BeginHorizontal(row, {GUILayout::Height(height)});
    Engine::GUIStyle bar(GUI::skin().box);
    bar.normal.background = state.blue;
    // A full bar takes a little less than the given width: at a ratio of 0.5 and a width of 1000
    // it is 484.375 wide.
    GUILayout::Box("", bar, {GUILayout::Width(screenWidth * 0.96875f * clamped), GUILayout::Height(height)});
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // Must follow EndHorizontal directly, as another control in between would make its rectangle
    // the last one.
    const Engine::Rect last = Engine::GUILayoutUtility::GetLastRect();
    // Placed by rectangle and not by layout, so the text lies over the bar and takes no room of
    // its own.
    GUI::Label(last, std::string(text), *state.barTextStyle);
}

void DebugWindow::Show() {
    if (IsDevelopment()) State().isShowing = true;
}
void DebugWindow::Hide() {
    if (IsDevelopment()) State().isShowing = false;
}
// Without the development test of Show and Hide; in a release build the flag may change, but OnGUI
// still draws nothing.
void DebugWindow::SetWindowVisibility(bool isVisible) { State().isShowing = isVisible; }
bool DebugWindow::IsShowing() { return State().isShowing; }
TabType DebugWindow::ActiveTab() { return State().activeTab; }

void DebugWindow::AddShouldShowDebugButton(const void* key, ButtonPredicate predicate) {
    // One predicate for each key: adding again replaces the earlier one and puts the new one at
    // the end.
    RemoveShouldShowDebugButton(key);
    State().shouldShowDebugButton.emplace_back(key, std::move(predicate));
}

void DebugWindow::RemoveShouldShowDebugButton(const void* key) {
    auto& list = State().shouldShowDebugButton;
    list.erase(std::remove_if(list.begin(), list.end(), [key](const auto& entry) { return entry.first == key; }),
               list.end());
}

// With nothing outdated, the manager raises its completion event at once.
void DebugWindow::UpdateAllOutdatedFiles() { ManifestManager::UpdateFiles(ManifestManager::OutdatedFiles(), nullptr); }

const std::deque<std::string>& DebugWindow::ConsoleLog() { return State().consoleLog; }
Engine::Vector3 DebugWindow::GuiScale() { return State().guiScale; }

void DebugWindow::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    // In a release build the object only stays alive across scenes: it sets no scale and listens
    // to no log.
    if (!IsDevelopment()) return;
    // The smaller ratio fits the whole virtual screen in: 2.0 across and 1.5 down gives 1.5. One
    // factor for both axes keeps the proportions.
    const float k = std::min(static_cast<float>(Engine::Screen::width()) / ScreenWidth,
                             static_cast<float>(Engine::Screen::height()) / ScreenHeight);
    State().guiScale = {k, k, 1.0f};
    Engine::Application::logMessageReceived().Add(
        {this, [](std::string_view message, std::string_view, Engine::LogType) {
             auto& log = State().consoleLog;
             log.emplace_back(message);
             while (log.size() > MaxConsoleLines) log.pop_front();
         }});
}

void DebugWindow::OnDestroy() {
    // Without this the log event would keep a handler whose target is gone.
    Engine::Application::logMessageReceived().RemoveTarget(this);
    SingletonComponent::OnDestroy();
}

void DebugWindow::OnGUI() {
    if (!IsDevelopment()) return;
    BuildStyles();
    // In front of the other development overlays.
    GUI::setDepth(-100);
    // Kept so that whatever is drawn after this window gets its own matrix back.
    const Engine::Matrix4x4 unscaled = GUI::matrix();
    GUI::setMatrix(
        Engine::Matrix4x4::TRS(Engine::Vector3(0.0f, 0.0f, 0.0f), Engine::Quaternion::identity, State().guiScale));
    if (State().isShowing) {
        DrawWindow();
    } else {
        // A single predicate that says no hides the button; with none registered it is shown.
        // Empty predicates are passed over.
        bool show = true;
        for (const auto& [key, predicate] : State().shouldShowDebugButton)
            if (predicate && !predicate()) show = false;
        if (show) DrawOpenButton();
    }
    GUI::setMatrix(unscaled);
    // Taken out of the state before running, so an action that calls Later adds to a fresh list
    // for the next pass and does not disturb this loop.
    auto actions = std::move(State().deferred);
    State().deferred.clear();
    for (auto& action : actions) action();
}

// Places the button with flexible spaces: each side that is not an anchor gets one, which pushes
// the button away from it. Top and Left together put it in the top left corner, and no flag at all
// centres it.
void DebugWindow::DrawOpenButton() {
    const auto configuration = Settings::AssetDownloaderConfiguration::Instance();
    if (!configuration || !configuration->ShowButton()) return;
    const int anchor = static_cast<int>(configuration->ButtonAnchor());
    auto has = [anchor](AssetDownloaderEditorAnchor flag) { return (anchor & static_cast<int>(flag)) != 0; };
    auto& state = State();
    GUILayout::BeginArea({0.0f, 0.0f, ScreenWidth, ScreenHeight});
    GUILayout::BeginVertical();
    if (!has(AssetDownloaderEditorAnchor::Top)) GUILayout::FlexibleSpace();
    GUILayout::BeginHorizontal();
    if (!has(AssetDownloaderEditorAnchor::Left)) GUILayout::FlexibleSpace();
    if (GUILayout::Button(Labels::OpenButton, *state.transparentBoxStyle,
                          {GUILayout::Width(state.buttonWidth), GUILayout::Height(ButtonHeight)}))
        Later([] { State().isShowing = true; });
    if (!has(AssetDownloaderEditorAnchor::Right)) GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    if (!has(AssetDownloaderEditorAnchor::Bottom)) GUILayout::FlexibleSpace();
    GUILayout::EndVertical();
    GUILayout::EndArea();
}

void DebugWindow::DrawWindow() {
    auto& state = State();
    const Engine::Rect rect = ScreenRect();
    GUI::Box(rect, "");
    GUILayout::BeginArea(rect);
    GUILayout::BeginHorizontal();
    GUILayout::Label(Labels::Title, *state.headerStyle);
    if (GUILayout::Button(Labels::Hide, {GUILayout::Width(state.buttonWidth), GUILayout::Height(ButtonHeight)}))
        Later([] { State().isShowing = false; });
    GUILayout::EndHorizontal();

    GUILayout::BeginHorizontal();
    const std::pair<TabType, const char*> tabs[] = {{TabType::Overview, Labels::Overview},
                                                    {TabType::Server, Labels::Server},
                                                    {TabType::Local, Labels::Local},
                                                    {TabType::Console, Labels::Console}};
    const auto toolbar = GUILayout::Height(ToolbarButtonHeight);
    for (const auto& [tab, label] : tabs) {
        // The open tab's button is disabled, which both marks it and keeps it from being pressed
        // again.
        GUI::setEnabled(state.activeTab != tab);
        if (GUILayout::Button(label, {toolbar})) Later([tab] { State().activeTab = tab; });
    }
    // The enabled state holds for all controls that follow, so it is set back before the next
    // ones.
    GUI::setEnabled(true);
    if (GUILayout::Button(Labels::Update, {toolbar})) Later([] { UpdateAllOutdatedFiles(); });
    if (GUILayout::Button(Labels::DownloadAll, {toolbar})) Later([] { ManifestManager::DownloadAll(); });
    // Of the two scroll buttons just the one that would change the mode can be pressed.
    GUI::setEnabled(state.keepAtBottom);
    if (GUILayout::Button(Labels::FreeScroll, {toolbar})) Later([] { State().keepAtBottom = false; });
    GUI::setEnabled(!state.keepAtBottom);
    if (GUILayout::Button(Labels::FixedScroll, {toolbar})) Later([] { State().keepAtBottom = true; });
    GUI::setEnabled(true);
    GUILayout::EndHorizontal();

    // An offset far beyond the content, set again in each pass, keeps the view at the end while
    // new lines come in.
    if (state.keepAtBottom) state.scroll.y = 1e9f;
    // The returned offset is stored, or the user's scrolling would be lost with the next pass.
    state.scroll = GUILayout::BeginScrollView(state.scroll);
    switch (state.activeTab) {
        case TabType::Console: {
            std::string text;
            for (const auto& line : state.consoleLog) text += line + "\n";
            GUILayout::Label(text, *state.labelStyle);
            break;
        }
        case TabType::Overview:
            DrawOverview();
            break;
        case TabType::Server:
            DrawManifest(true);
            break;
        case TabType::Local:
            DrawManifest(false);
            break;
    }
    GUILayout::EndScrollView();
    GUILayout::EndArea();
}

// Shows two bars for the bulk request, the whole batch and then the file in hand, followed by the
// general buttons and a line for each local entry. Without a bulk request the bars are left out.
void DebugWindow::DrawOverview() {
    const auto& bulk = ManifestManager::BulkRequest();
    const auto& local = ManifestManager::LocalManifest();
    if (bulk) {
        const int downloading = local ? local->ActiveDownloadCount() : 0;
        // The number counts from the files still marked: with 10 requests and 4 marked, it reads
        // file 7 of 10. With none marked the batch is called complete.
        const std::string text = downloading == 0 ? std::string(Labels::Complete)
                                                  : "Downloading file " +
                                                        std::to_string(bulk->ChildRequestCount() - downloading + 1) +
                                                        " of " + std::to_string(bulk->ChildRequestCount());
        ProgressBar::Draw(ManifestManager::UpdateProgress(), text, ScreenWidth, ScreenHeight);
        const auto& active = bulk->ActiveRequest();
        if (active && !bulk->IsComplete())
            ProgressBar::Draw(active->Progress(), active->RelativePath(), ScreenWidth, ScreenHeight);
        else
            ProgressBar::Draw(0.0f, Labels::None, ScreenWidth, ScreenHeight);
    }
    GUILayout::BeginHorizontal();
    auto& pause = Pausing::PauseManager::Instance();
    GUI::setEnabled(bulk != nullptr);
    if (GUILayout::Button(pause.IsPaused() ? Labels::Resume : Labels::Pause, {GUILayout::Height(ButtonHeight)}))
        Later([] {
            auto& manager = Pausing::PauseManager::Instance();
            // Asked again when the action runs, so it goes by the state at that moment and not by
            // the label that was drawn.
            if (manager.IsPaused())
                manager.Resume();
            else
                manager.Pause();
        });
    std::error_code error;
    // With the error code, a missing or unreadable folder gives false instead of an exception, and
    // the button is disabled.
    GUI::setEnabled(fs::is_directory(FileIO::Files::PersistentAssets.Path(), error));
    if (GUILayout::Button(Labels::ClearAll, {GUILayout::Height(ButtonHeight)}))
        Later([this] { ClearAllDownloadedAssets(); });
    // This blocks a refresh only while the first initialisation has a bulk request in progress;
    // InitializeManifest itself ignores a call during a run.
    GUI::setEnabled(!ManifestManager::IsUpdating());
    if (GUILayout::Button(Labels::Refresh, {GUILayout::Height(ButtonHeight)}))
        Later([] { ManifestManager::InitializeManifest(); });
    GUI::setEnabled(true);
    GUILayout::EndHorizontal();

    // The local entries at a glance.
    if (local)
        for (const auto& path : local->GetEnumerator())
            if (const auto entry = local->Item(path))
                GUILayout::Label(Bold(path) + "  " +
                                     (entry->Downloading() ? "Downloading."
                                      : entry->Exists()    ? "Present."
                                                           : "Waiting to download."),
                                 *State().labelStyle);
}

// Draws one box for each entry. The server's side offers adding to and removing from the local
// manifest; the local side shows the status, an update button and progress.
void DebugWindow::DrawManifest(bool server) {
    auto& state = State();
    const auto& local = ManifestManager::LocalManifest();
    const Manifest::Manifest* manifest =
        server ? static_cast<const Manifest::Manifest*>(ManifestManager::ServerManifest().get()) : local.get();
    if (manifest == nullptr) return;
    const float now = Engine::Time::unscaledTime();
    // Drops confirmations whose time has come, so the button falls back to its first label. erase
    // returns the next element, and the iterator is not advanced a second time.
    for (auto it = state.pendingDelete.begin(); it != state.pendingDelete.end();)
        it = it->second <= now ? state.pendingDelete.erase(it) : std::next(it);
    // Worked out once before the loop, as it goes through the whole local manifest; the server's
    // side does not use it.
    const std::vector<std::string> outdated = server ? std::vector<std::string>() : ManifestManager::OutdatedFiles();
    const auto& bulk = ManifestManager::BulkRequest();

    for (const auto& path : manifest->GetEnumerator()) {
        const auto data = manifest->Item(path);
        if (!data) continue;
        const bool forThisPlatform = ManifestManager::IsFileForCurrentPlatform(path);
        // On the server's side, entries for other platforms are greyed out and get no buttons.
        GUI::setEnabled(!server || forThisPlatform);
        GUILayout::BeginVertical(GUI::skin().box);
        GUILayout::Label(Bold(path), *state.labelStyle);
        GUILayout::Label(Line("Hash", data->Hash()), *state.labelStyle);
        GUILayout::Label(Line("Date", data->Date()), *state.labelStyle);
        if (server && forThisPlatform && local) {
            if (local->Contains(path)) {
                const bool confirming = state.pendingDelete.count(path) != 0;
                const Engine::Color previous = GUI::backgroundColor();
                GUI::setBackgroundColor(Engine::Color::red);
                Engine::GUIStyle style(GUI::skin().button);
                if (confirming) style.fontStyle = Engine::FontStyle::Bold;
                if (GUILayout::Button(confirming ? Labels::ConfirmRemove : Labels::Remove, style,
                                      {GUILayout::Height(ButtonHeight)})) {
                    // Captured by value, since the action runs after the loop. The copied pointer
                    // also keeps this manifest alive if another takes its place. The first press
                    // only notes when the confirmation ends; a second press before then removes
                    // the entry.
                    Later([path, confirming, now, local] {
                        if (confirming) {
                            State().pendingDelete.erase(path);
                            local->Remove(path, true);
                        } else {
                            State().pendingDelete[path] = now + ConfirmSeconds;
                        }
                    });
                }
                // Like the enabled state, the colour would otherwise carry over to the controls
                // below.
                GUI::setBackgroundColor(previous);
            } else {
                const Engine::Color previous = GUI::backgroundColor();
                GUI::setBackgroundColor(Engine::Color::green);
                if (GUILayout::Button(Labels::Add, {GUILayout::Height(ButtonHeight)}))
                    Later([path, data, local] {
                        // Tested again, because the manifest may have changed between the press
                        // and the action.
                        if (!local->Contains(path)) local->Add(path, *data, true);
                    });
                GUI::setBackgroundColor(previous);
            }
        } else if (!server) {
            const auto entry = local->Item(path);
            const bool isOutdated = Contains(outdated, path);
            // The first match counts: an entry that is downloading says so even when it is also
            // out of date.
            const char* status = entry && entry->Downloading() ? "Downloading."
                                 : isOutdated                  ? "Out of Date."
                                 : entry && entry->Exists()    ? "Up To Date."
                                                               : "Waiting to download.";
            GUILayout::Label(Line("Status", status), *state.labelStyle);
            // Not offered during a download, so the same file is not asked for again.
            if (isOutdated && !(entry && entry->Downloading()) &&
                GUILayout::Button(Labels::Update, {GUILayout::Height(ButtonHeight)}))
                Later([path] { ManifestManager::UpdateFile(path, nullptr); });
            if (entry && entry->Downloading() && bulk && bulk->IsDownloading()) {
                // Full unless found otherwise: a path that comes before the active one in the
                // queue, or is not in it, keeps this value.
                float ratio = 1.0f;
                const auto& active = bulk->ActiveRequest();
                if (active && active->RelativePath() == path) {
                    ratio = active->Progress();
                } else {
                    // Still queued behind the active path: nothing yet.
                    const auto& queue = bulk->RequestQueue();
                    const auto at = std::find(queue.begin(), queue.end(), path);
                    const auto current =
                        active ? std::find(queue.begin(), queue.end(), active->RelativePath()) : queue.begin();
                    // With a queue of a, b, c and b active, c at position 2 is behind position 1
                    // and shows 0, while a at position 0 stays full.
                    if (at != queue.end() && std::distance(queue.begin(), at) > std::distance(queue.begin(), current))
                        ratio = 0.0f;
                }
                // In the default rounding mode, 0.125 gives 12.5 and shows 12%, while 0.375 gives
                // 37.5 and shows 38%.
                const long percent = std::lrint(static_cast<double>(ratio) * 100.0);  // halves to even
                ProgressBar::Draw(ratio, std::to_string(percent) + "%", ScreenWidth, ScreenHeight);
            }
        }
        GUILayout::EndVertical();
        // Undoes the greying of this row before the next one, and after the last row for whatever
        // follows.
        GUI::setEnabled(true);
    }
}

void DebugWindow::ClearAllDownloadedAssets() {
    std::error_code error;
    // The error code keeps a failed deletion from throwing, and the local entries are removed even
    // then. The server manifest in memory is not touched, so its files can be added again.
    fs::remove_all(FileIO::Files::PersistentAssets.Path(), error);
    if (const auto& local = ManifestManager::LocalManifest())
        for (const auto& path : local->GetEnumerator()) local->Remove(path, false);
}

}  // namespace Tamsel::Downloads::Debug
