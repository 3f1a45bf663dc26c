// One crawl of the game's screens from one start: a run step that, once the
// flow has settled on a view, taps each control a finger can reach on it in
// turn (ScreenControls), waits for the flow to settle again, records where
// the tap led, and goes back (the screen's back control, else the back key)
// before the next; a new view reached is crawled the same way first. The
// crawl stops at its bounds of screens and taps, and ends the run. What it
// saw is its map; what it found wrong, its dead ends. A played crawl first
// lets the run's recorded input play to its end (the views it passes count
// as reached) and crawls on from the screen it leaves open.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/runner/CrawlRules.h"
#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "app/runner/ScreenShot.h"

namespace Tamsel::Racing {

class CrawlInput;
class CrawlLog;

struct CrawlBounds {
    int screens = 40;  // views crawled at most
    int taps = 200;    // control taps at most (back taps not counted)
};

class ScreenCrawl {
public:
    ScreenCrawl(std::string start, CrawlRules rules, CrawlBounds bounds, ContactSheet& sheet);
    ~ScreenCrawl();
    ScreenCrawl(const ScreenCrawl&) = delete;
    ScreenCrawl& operator=(const ScreenCrawl&) = delete;

    /// The step that runs the crawl in a run (it ends the run when done).
    RunnerStep Step();

    /// Makes this a played crawl: the run's input plays first (and the game
    /// runs on to frame `playUntil`, the recording's end), and the
    /// screen it ends on is where the crawl starts. A visit played to its
    /// end is not played back, so the crawl from it ends where a tap or a
    /// way back reaches one of the `known` views (crawled from the main menu
    /// by an earlier start, each with its way home).
    void SetPlayed(std::set<std::string> known, long playUntil = 0) {
        m_Played = m_Playing = true;
        m_Known = std::move(known);
        m_PlayUntil = playUntil;
    }

    /// The screens, their controls and where each led.
    nlohmann::ordered_json Map() const;
    const std::vector<std::string>& DeadEnds() const { return m_DeadEnds; }
    int Taps() const { return m_Taps; }
    /// The views the crawl reached, and every view of the flow's graph.
    /// The views crawled, and those only passed through on a way back (a race's pause popup).
    std::vector<std::string> Reached() const {
        std::vector<std::string> views = m_Order;
        views.insert(views.end(), m_PassedBack.begin(), m_PassedBack.end());
        views.insert(views.end(), m_PlayedThrough.begin(), m_PlayedThrough.end());
        return views;
    }
    const std::vector<std::string>& FlowViews() const { return m_FlowViews; }

private:
    struct Tap {
        std::string control;
        std::string led;      // the view the tap led to ("" for none)
        std::string outcome;  // "view", "state", "inert", "back", "lost"
    };
    struct Screen {
        std::string view;
        std::string scene;
        int sheetIndex = -1;
        double oneColourShare = 0;
        double brightness = 0;
        std::vector<std::string> controls;
        std::vector<Tap> taps;
        std::set<std::string> tapped;
        std::string back;  // how the crawl went back from it
    };
    enum class Phase { Settling, AfterTap, AwaitingBackControl, AfterBackControl, AfterBackKey, AwaitingLeave, Done };

    RunExitCode AfterFrame(long frame);
    void OnSettled();
    void EnterScreen(const std::string& view);
    void TapNext();
    void QueueTap(const ScreenControl& control);
    void GoBack(bool withKey);
    void AfterBack(bool withKey);
    void Finish();
    bool PlayedInputRuns();
    void EndOnKnownView(Screen& screen, const std::string& view, const std::string& how);
    void DeadEnd(const std::string& what);
    std::string Fingerprint() const;
    static std::vector<ScreenControl> TopControls();
    static std::string CurrentView();

    std::string m_Start;
    CrawlRules m_Rules;
    CrawlBounds m_Bounds;
    ContactSheet& m_Sheet;
    std::shared_ptr<CrawlInput> m_Input;
    std::shared_ptr<CrawlLog> m_Log;

    std::map<std::string, Screen> m_Screens;
    std::vector<std::string> m_Order;  // views in the order first reached
    std::vector<std::string> m_Path;   // the views from the first to the one crawled now
    std::vector<std::string> m_DeadEnds;
    std::vector<std::string> m_FlowViews;  // the graph's views, read when start-up has settled
    Phase m_Phase = Phase::Settling;
    Phase m_Then = Phase::Settling;  // what the settle was waiting for
    std::string m_Tapped;            // the control of the tap being settled
    std::string m_Before;            // the fingerprint before it
    std::uint64_t m_PictureBefore = 0;
    std::string m_LastFingerprint;
    std::string m_Leaving;                // the view the crawl is going back from
    std::string m_BackFrom;               // the crawled view the crawl set out to go back from
    std::string m_BackChain;              // the views off the path that back went through
    std::set<std::string> m_PassedBack;   // every view a way back went through off the path
    std::set<std::string> m_PassedOnWay;  // the views on the way home passed by their rules' control
    int m_BackSteps = 0;
    std::string m_BackWith;  // the back control tapped, or "the back key"
    long m_StableFrames = 0;
    long m_WaitedFrames = 0;
    long m_IdleFrames = 0;       // frames in a row with the flow idle and the touches on
    long m_Frame = 0;            // the frame last run
    long m_BackControlWait = 0;  // frames waited for a back control to come in
    int m_Taps = 0;
    bool m_WantPicture = false;
    bool m_Played = false;                  // the run's recorded input plays first
    bool m_Playing = false;                 // ... and it plays now
    long m_PlayUntil = 0;                   // the frame the recorded visit ends in
    bool m_AwaitedLeave = false;            // the played visit's first screen was given its time to move on
    long m_LeaveWait = 0;                   // frames waited for it
    std::set<std::string> m_Known;          // views crawled from the main menu by earlier starts
    std::set<std::string> m_PlayedThrough;  // the views the recorded input passed through
};

}  // namespace Tamsel::Racing
