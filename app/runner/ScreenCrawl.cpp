#include "app/runner/ScreenCrawl.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>

#include <nlohmann/json.hpp>

#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

namespace {

constexpr long kSettleFrames = 20;  // frames the screen must stay the same to count as settled
constexpr long kMostSettle = 600;   // frames after which a screen still busy (or its touches off) counts as settled
constexpr long kMostIdle = 90;  // frames with the flow idle and the touches on after which a moving screen is settled
constexpr long kMostStart = 3000;           // frames start-up may take to settle on the start view
constexpr int kHeldFrames = 2;              // frames a tapping finger stays down between its press and its lift
constexpr int kMostBackSteps = 3;           // views off the path back goes through before it counts as lost
constexpr long kMostBackControlWait = 240;  // frames a settled screen may take to bring in its back control

// Flow messages that are dead ends whatever their level.
constexpr std::string_view kFlowDeadEnds[] = {"isn't defined in the view", "left no view open", "isn't defined"};

}  // namespace

// The crawl's finger and back key: frames queued by the crawl, played one a
// frame, nothing pressed once they are played.
class CrawlInput final : public Engine::IInputSource {
public:
    void Queue(Engine::InputFrame frame) { m_Frames.push_back(std::move(frame)); }
    bool Busy() const { return !m_Frames.empty(); }
    void ReadFrame(Engine::InputFrame& frame) override {
        if (m_Frames.empty()) {
            frame.ClearMomentary();
            return;
        }
        frame = std::move(m_Frames.front());
        m_Frames.pop_front();
    }
    std::optional<bool> IsDesktop() const override { return false; }

private:
    std::deque<Engine::InputFrame> m_Frames;
};

// Sees every message of the crawl (the logger lets all through while it is
// in place) and hands on those the run's own level shows; keeps the errors,
// the exceptions and the flow's refusals for the crawl to report.
class CrawlLog final : public Engine::ILogHandler {
public:
    CrawlLog(std::shared_ptr<Engine::ILogHandler> next, Engine::LogType shown)
        : m_Next(std::move(next)), m_Shown(shown) {}

    void LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) override {
        const bool flowDeadEnd = std::any_of(std::begin(kFlowDeadEnds), std::end(kFlowDeadEnds), [&](auto text) {
            return message.find(text) != std::string_view::npos && message.find("action") != std::string_view::npos;
        });
        if (type == Engine::LogType::Error || type == Engine::LogType::Assert || flowDeadEnd) {
            const std::lock_guard lock(m_Mutex);
            m_Kept.push_back(std::string(type == Engine::LogType::Error ? "[Error] " : "") + std::string(message));
        }
        if (m_Next && static_cast<int>(type) <= static_cast<int>(m_Shown)) m_Next->LogFormat(type, context, message);
    }
    void LogException(std::string_view exception, const Engine::Object* context) override {
        {
            const std::lock_guard lock(m_Mutex);
            m_Kept.push_back("[Exception] " + std::string(exception));
        }
        if (m_Next) m_Next->LogException(exception, context);
    }
    std::vector<std::string> Take() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Kept, {});
    }
    const std::shared_ptr<Engine::ILogHandler>& Next() const { return m_Next; }
    Engine::LogType Shown() const { return m_Shown; }

private:
    std::shared_ptr<Engine::ILogHandler> m_Next;
    Engine::LogType m_Shown;
    std::mutex m_Mutex;
    std::vector<std::string> m_Kept;
};

ScreenCrawl::ScreenCrawl(std::string start, CrawlRules rules, CrawlBounds bounds, ContactSheet& sheet)
    : m_Start(std::move(start)),
      m_Rules(std::move(rules)),
      m_Bounds(bounds),
      m_Sheet(sheet),
      m_Input(std::make_shared<CrawlInput>()) {}

ScreenCrawl::~ScreenCrawl() = default;

RunnerStep ScreenCrawl::Step() {
    RunnerStep step;
    step.beforeFrames = [this] {
        auto& logger = Engine::Debug::logger();
        m_Log = std::make_shared<CrawlLog>(logger.logHandler(), logger.filterLogType.load());
        logger.setLogHandler(m_Log);
        logger.filterLogType = Engine::LogType::Log;
        // A played crawl's finger takes over once the recorded one is done.
        if (!m_Playing) Engine::Input::SetSource(m_Input);
        return RunExitCode::Ok;
    };
    step.afterFrame = [this](long frame) { return AfterFrame(frame); };
    step.afterRun = [this] {
        for (const std::string& line : m_Log->Take())
            if (!m_Rules.IsExpectedLog(line)) DeadEnd("logged while the app quit: " + line);
        if (m_Phase != Phase::Done)
            DeadEnd(Engine::Application::quitRequested() ? "the app quit before the crawl was done"
                                                         : "the crawl ran out of frames before it was done");
        auto& logger = Engine::Debug::logger();
        logger.setLogHandler(m_Log->Next());
        logger.filterLogType = m_Log->Shown();
        return RunExitCode::Ok;
    };
    return step;
}

std::string ScreenCrawl::CurrentView() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

// The view, the depth of the stack and which objects are active: what a tap
// that acts changes, and what settles once the flow is done.
std::string ScreenCrawl::Fingerprint() const {
    std::string print = CurrentView();
    using Tamsel::Flow::FlowManager;
    if (!FlowManager::IsInstanceNull()) {
        print += "#" + std::to_string(FlowManager::Instance()->Stack().Count());
        if (FlowManager::Instance()->IsBusy()) print += "#busy";
    }
    std::uint64_t hash = 1469598103934665603ull;
    std::function<void(const Engine::Transform&)> walk = [&](const Engine::Transform& t) {
        const Engine::GameObject& object = *t.gameObject();
        if (!object.activeSelf()) return;
        for (const char c : object.name()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(t.childCount())) * 1099511628211ull;
        for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
    };
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (const Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            walk(*root->transform());
    return print + "#" + std::to_string(hash);
}

void ScreenCrawl::DeadEnd(const std::string& what) {
    const std::string where = m_Path.empty() ? std::string("before the first screen") : "on " + m_Path.back();
    // While the crawl goes back, what happens is the way back's doing, not the last tap's.
    const bool goingBack =
        m_Then == Phase::AwaitingBackControl || m_Then == Phase::AfterBackControl || m_Then == Phase::AfterBackKey;
    const std::string how = goingBack          ? " (going back from " + m_Leaving + " by " + m_BackWith + ")"
                            : m_Tapped.empty() ? std::string()
                                               : " (tap on " + m_Tapped + ")";
    m_DeadEnds.push_back(m_Start + ": " + where + how + ": " + what);
}

RunExitCode ScreenCrawl::AfterFrame(long frame) {
    m_Frame = frame;
    if (m_Phase == Phase::Done) return RunExitCode::Ok;
    for (const std::string& line : m_Log->Take())
        if (!m_Rules.IsExpectedLog(line)) DeadEnd(line);
    if (m_Input->Busy() || PlayedInputRuns()) return RunExitCode::Ok;
    // A screen may settle before its panels slide in (a builder whose
    // interface follows its pieces): its back control gets a while to come.
    if (m_Then == Phase::AwaitingBackControl) {
        const std::vector<ScreenControl> controls = TopControls();
        const bool found = std::any_of(controls.begin(), controls.end(),
                                       [&](const ScreenControl& c) { return m_Rules.IsBackControl(c.path); });
        if (found || ++m_BackControlWait >= kMostBackControlWait) GoBack(!found);
        return RunExitCode::Ok;
    }
    if (m_Then == Phase::AwaitingLeave) {
        if (CurrentView() == m_Path.back()) {
            if (++m_LeaveWait >= kMostSettle) Finish();
            return RunExitCode::Ok;
        }
        // It moved on: where it led is the last tap's doing, settled as a tap's.
        m_Then = Phase::AfterTap;
        m_StableFrames = m_IdleFrames = m_WaitedFrames = 0;
    }
    const std::string print = Fingerprint();
    // A view that is coming in (or waiting on something) holds the touches off.
    const bool touchesOff =
        !Tamsel::Input::TouchManager::IsInstanceNull() && !Tamsel::Input::TouchManager::Instance()->IsHandlingTouches();
    const bool busy = print.find("#busy") != std::string::npos || CurrentView().empty() || touchesOff;
    m_StableFrames = (!busy && print == m_LastFingerprint) ? m_StableFrames + 1 : 0;
    m_IdleFrames = busy ? 0 : m_IdleFrames + 1;
    m_LastFingerprint = print;
    ++m_WaitedFrames;
    // A lesson holds the touches off for seconds (a theme card's reveal takes
    // four): wait for them; a screen that only keeps moving (a pulse, a
    // scrolling tray) is ready once the flow has been idle a while.
    // A way back may take its time before it moves the flow (the showroom
    // lowers its car first): after a back only a still screen counts.
    const bool afterBack = m_Then == Phase::AfterBackControl || m_Then == Phase::AfterBackKey;
    const bool idleLongEnough = !afterBack && m_IdleFrames >= kMostIdle;
    if (m_StableFrames < kSettleFrames && !idleLongEnough && m_WaitedFrames < kMostSettle) return RunExitCode::Ok;
    m_WaitedFrames = 0;
    m_StableFrames = 0;
    m_IdleFrames = 0;
    OnSettled();
    return RunExitCode::Ok;
}

void ScreenCrawl::OnSettled() {
    const std::string view = CurrentView();
    switch (m_Then) {
        case Phase::Settling:
            if (m_Played && view.empty()) {
                DeadEnd("the played input left no view open");
                Finish();
                return;
            }
            if (!m_Played && view != m_Rules.StartView()) {
                if (const std::string* way = m_Rules.WayToStart(view);
                    way != nullptr && m_PassedOnWay.insert(view).second)
                    for (const ScreenControl& control : TopControls())
                        if (CrawlRules::Matches(control.path, *way)) {
                            QueueTap(control);
                            m_Then = Phase::Settling;
                            return;
                        }
                if (m_Frame < kMostStart) return;
                DeadEnd("start-up settled on " + (view.empty() ? std::string("no view") : view) + ", not on " +
                        m_Rules.StartView());
                Finish();
                return;
            }
            m_FlowViews = Tamsel::Flow::FlowManager::Instance()->Views.Keys();
            EnterScreen(view);
            TapNext();
            return;
        case Phase::AfterTap: {
            Screen& origin = m_Screens[m_Path.back()];
            Tap tap{m_Tapped, view, "view"};
            if (view.empty()) {
                tap.outcome = "lost";
                origin.taps.push_back(tap);
                DeadEnd("the tap left no view open");
                GoBack(true);
                return;
            }
            if (view != origin.view) {
                origin.taps.push_back(tap);
                // A control that leads back along the path (a home button) is a way back.
                if (const auto on = std::find(m_Path.begin(), m_Path.end(), view); on != m_Path.end()) {
                    if (origin.back.empty()) origin.back = m_Tapped;
                    m_Path.erase(on + 1, m_Path.end());
                    TapNext();
                    return;
                }
                if (m_Played && m_Known.count(view) > 0) {
                    EndOnKnownView(m_Screens[m_Path.front()], view, "a tap on " + m_Tapped);
                    return;
                }
                if (m_Screens.count(view) == 0 && static_cast<int>(m_Screens.size()) < m_Bounds.screens) {
                    EnterScreen(view);
                    TapNext();
                } else {
                    GoBack(false);
                }
                return;
            }
            const bool changed = Fingerprint() != m_Before || ScreenShot::Capture().hash != m_PictureBefore;
            tap.led = view;
            tap.outcome = changed ? "state" : m_Rules.IsInert(view, m_Tapped) ? "inert (listed)" : "inert";
            origin.taps.push_back(tap);
            if (tap.outcome == "inert") DeadEnd("the tap changed nothing (no view, no state, no picture)");
            TapNext();
            return;
        }
        case Phase::AfterBackControl:
        case Phase::AfterBackKey:
            AfterBack(m_Then == Phase::AfterBackKey);
            return;
        case Phase::AwaitingBackControl:
        case Phase::AwaitingLeave:
            return;
        case Phase::Done:
            return;
    }
}

void ScreenCrawl::EnterScreen(const std::string& view) {
    Screen screen;
    screen.view = view;
    if (const Tamsel::Flow::View* open = Tamsel::Flow::FlowManager::Instance()->CurrentView())
        screen.scene = open->gameObject()->scene().name();
    const ScreenShot shot = ScreenShot::Capture();
    screen.sheetIndex = m_Sheet.Add(shot);
    screen.oneColourShare = shot.oneColourShare;
    screen.brightness = shot.brightness;
    m_Screens[view] = screen;
    m_Order.push_back(view);
    m_Path.push_back(view);
    m_Tapped.clear();
    if (shot.IsBlack())
        DeadEnd("the screen is black (mean brightness " + std::to_string(shot.brightness) + ")");
    else if (shot.IsNearlyOneColour())
        DeadEnd("the screen is nearly one colour (" + std::to_string(shot.oneColourShare * 100) + "% of its pixels)");
}

void ScreenCrawl::TapNext() {
    Screen& screen = m_Screens[m_Path.back()];
    if (CurrentView() != screen.view) {
        DeadEnd("the crawl expected " + screen.view + " but " + CurrentView() + " is open");
        Finish();
        return;
    }
    const std::vector<ScreenControl> controls = TopControls();
    for (const ScreenControl& control : controls)
        if (std::find(screen.controls.begin(), screen.controls.end(), control.path) == screen.controls.end())
            screen.controls.push_back(control.path);
    if (m_Taps >= m_Bounds.taps) {
        Finish();
        return;
    }
    // The controls the rules name to tap last go after every other one, in
    // the rules' order.
    std::vector<const ScreenControl*> order;
    for (const ScreenControl& control : controls) order.push_back(&control);
    std::stable_sort(order.begin(), order.end(), [&](const ScreenControl* a, const ScreenControl* b) {
        return m_Rules.TapLastRank(screen.view, a->path) < m_Rules.TapLastRank(screen.view, b->path);
    });
    for (const ScreenControl* next : order) {
        const ScreenControl& control = *next;
        if (screen.tapped.count(control.path) > 0 || m_Rules.IsBackControl(control.path)) continue;
        screen.tapped.insert(control.path);
        ++m_Taps;
        QueueTap(control);
        return;
    }
    if (m_Path.size() == 1) {
        // A played visit's screen with nothing left to tap may still move on
        // by itself (a payoff whose tap first sends its wheels flying).
        if (m_Played && !m_AwaitedLeave && !m_Tapped.empty()) {
            m_AwaitedLeave = true;
            m_LeaveWait = 0;
            m_Then = Phase::AwaitingLeave;
            return;
        }
        Finish();
        return;
    }
    GoBack(false);
}

void ScreenCrawl::QueueTap(const ScreenControl& control) {
    m_Tapped = control.path;
    m_Before = Fingerprint();
    m_PictureBefore = ScreenShot::Capture().hash;
    Engine::InputFrame frame;
    frame.touches.push_back({0, control.point, 1, Engine::TouchPhase::Began, {}});
    m_Input->Queue(frame);
    frame.touches.front().phase = Engine::TouchPhase::Stationary;
    for (int i = 0; i < kHeldFrames; ++i) m_Input->Queue(frame);
    frame.touches.front().phase = Engine::TouchPhase::Ended;
    m_Input->Queue(frame);
    m_Then = Phase::AfterTap;
}

// The controls of the top view's screen: on a popup over another view, the
// controls of the views below it are theirs, crawled on their own screens.
std::vector<ScreenControl> ScreenCrawl::TopControls() {
    std::vector<ScreenControl> controls = ScreenControls::Find();
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return controls;
    const FlowManager::ViewStack& stack = FlowManager::Instance()->Stack();
    const Tamsel::Flow::View* top = FlowManager::Instance()->CurrentView();
    if (top == nullptr) return controls;
    std::set<std::string> below;
    for (int i = 0; i < stack.Count(); ++i)
        if (const Tamsel::Flow::View* view = stack.At(i); view != nullptr && view != top)
            below.insert(view->gameObject()->scene().name());
    below.erase(top->gameObject()->scene().name());
    std::erase_if(controls, [&](const ScreenControl& control) {
        return control.object && below.count(control.object->scene().name()) > 0;
    });
    return controls;
}

void ScreenCrawl::GoBack(bool withKey) {
    m_Leaving = CurrentView();
    if (m_BackFrom.empty()) {
        m_BackFrom = m_Leaving;
        m_BackSteps = 0;
        m_BackChain.clear();
    }
    if (!withKey) {
        for (const ScreenControl& control : TopControls())
            if (m_Rules.IsBackControl(control.path)) {
                m_BackWith = control.path;
                Engine::InputFrame frame;
                frame.touches.push_back({0, control.point, 1, Engine::TouchPhase::Began, {}});
                m_Input->Queue(frame);
                frame.touches.front().phase = Engine::TouchPhase::Ended;
                m_Input->Queue(frame);
                m_Then = Phase::AfterBackControl;
                return;
            }
    }
    // No back control on the screen yet: wait for one before the back key.
    if (!withKey && m_Then != Phase::AwaitingBackControl) {
        m_BackControlWait = 0;
        m_Then = Phase::AwaitingBackControl;
        return;
    }
    m_BackWith = "the back key";
    Engine::InputFrame frame;
    frame.back = true;
    m_Input->Queue(frame);
    m_Input->Queue(Engine::InputFrame{});
    m_Then = Phase::AfterBackKey;
}

// Back lands toward the main menu when it lands on a view of the path that
// led here. A view off that path (the pause popup a race opens on back, a
// prompt) is left by its own back in turn, a few steps at most.
void ScreenCrawl::AfterBack(bool withKey) {
    const std::string view = CurrentView();
    const std::string step = m_Leaving + " by " + m_BackWith;
    for (std::size_t i = m_Path.size(); i-- > 0;) {
        if (m_Path[i] == m_BackFrom || view.empty() || m_Path[i] != view) continue;
        if (auto it = m_Screens.find(m_BackFrom); it != m_Screens.end() && it->second.back.empty())
            it->second.back = m_BackChain.empty() ? m_BackWith : m_BackChain + ", then " + step;
        m_Path.resize(i + 1);
        m_BackFrom.clear();
        TapNext();
        return;
    }
    if (m_Played && m_Known.count(view) > 0 && view != m_Leaving) {
        if (auto it = m_Screens.find(m_BackFrom); it != m_Screens.end() && it->second.back.empty())
            it->second.back = m_BackChain.empty() ? m_BackWith : m_BackChain + ", then " + step;
        m_BackFrom.clear();
        EndOnKnownView(m_Screens[m_Path.front()], view, "the way back from " + m_Leaving);
        return;
    }
    if (!withKey && view == m_Leaving) {
        GoBack(true);
        return;
    }
    // A view the way back opens (a race's pause popup) is a screen of its own
    // the first time: it is crawled, and back is tried again from the view
    // it was opened over once the crawl returns there.
    if (!view.empty() && view != m_Leaving && m_Screens.count(view) == 0 && m_PassedBack.count(view) == 0 &&
        static_cast<int>(m_Screens.size()) < m_Bounds.screens) {
        m_BackFrom.clear();
        EnterScreen(view);
        TapNext();
        return;
    }
    if (!view.empty() && view != m_Leaving && m_BackSteps < kMostBackSteps) {
        ++m_BackSteps;
        m_PassedBack.insert(view);
        m_BackChain = m_BackChain.empty() ? step : m_BackChain + ", then " + step;
        GoBack(false);
        return;
    }
    if (!withKey) {
        GoBack(true);
        return;
    }
    // A screen that purposely leads on rather than back (the rules say why),
    // or one whose lesson lets only its own controls take touches: the crawl
    // from this start ends on it.
    const bool lesson = !Tamsel::Input::TouchManager::IsInstanceNull() &&
                        !Tamsel::Input::TouchManager::Instance()->AllowedTouchHandlers().empty();
    if ((m_Rules.HasNoWayBack(m_Start, m_BackFrom) || lesson) && view == m_BackFrom) {
        if (auto it = m_Screens.find(m_BackFrom); it != m_Screens.end())
            it->second.back = lesson ? "none (a lesson holds the touches)" : "none (listed)";
        m_BackFrom.clear();
        Finish();
        return;
    }
    DeadEnd("neither its back control nor the back key returns from " + m_BackFrom + " toward the main menu (" +
            (view.empty() ? std::string("no view is open") : view + " is open") +
            (m_BackChain.empty() ? std::string() : "; went back from " + m_BackChain) + ")");
    if (auto it = m_Screens.find(m_BackFrom); it != m_Screens.end()) it->second.back = "none";
    m_BackFrom.clear();
    Finish();
}

// While a played crawl's recorded input plays, the crawl only notes the views
// it passes; once it is done the crawl's own finger takes over and waits for
// the screen to settle.
bool ScreenCrawl::PlayedInputRuns() {
    if (!m_Playing) return false;
    if (const std::string view = CurrentView(); !view.empty()) m_PlayedThrough.insert(view);
    if (const auto& source = Engine::Input::source(); (source && !source->IsFinished()) || m_Frame < m_PlayUntil)
        return true;
    m_Playing = false;
    Engine::Input::SetSource(m_Input);
    m_LastFingerprint.clear();
    m_StableFrames = m_IdleFrames = m_WaitedFrames = 0;
    return true;
}

// A played visit is not played back: a screen reached from the main menu by
// an earlier start (whose way home that crawl checked) ends this one.
void ScreenCrawl::EndOnKnownView(Screen& screen, const std::string& view, const std::string& how) {
    if (screen.back.empty())
        screen.back = "none (a played visit's end: its crawl ended where " + how + " led to " + view +
                      ", crawled from the main menu)";
    Finish();
}

void ScreenCrawl::Finish() {
    m_Phase = Phase::Done;
    if (!Engine::Application::quitRequested()) Engine::Application::Quit();
}

nlohmann::ordered_json ScreenCrawl::Map() const {
    nlohmann::ordered_json screens = nlohmann::ordered_json::array();
    for (const std::string& view : m_Order) {
        const Screen& s = m_Screens.at(view);
        nlohmann::ordered_json taps = nlohmann::ordered_json::array();
        for (const Tap& tap : s.taps)
            taps.push_back({{"control", tap.control}, {"led", tap.led}, {"outcome", tap.outcome}});
        screens.push_back({{"view", s.view},
                           {"scene", s.scene},
                           {"sheet", s.sheetIndex},
                           {"oneColourShare", s.oneColourShare},
                           {"brightness", s.brightness},
                           {"controls", s.controls},
                           {"taps", taps},
                           {"back", s.back}});
    }
    return nlohmann::ordered_json{{"start", m_Start}, {"taps", m_Taps}, {"screens", screens}, {"deadEnds", m_DeadEnds}};
}

}  // namespace Tamsel::Racing
