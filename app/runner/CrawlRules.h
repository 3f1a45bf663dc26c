// What the screen crawl knows of the game beyond what it finds on the
// screens (resources/Crawl/CrawlRules.json): the names of the controls that
// go back, per view the controls that purposely change nothing the crawl
// can see and those it taps last, the log lines a run on this host purposely
// writes, and the played starts: recorded inputs a crawl plays first (a
// finger's whole visit, from the main menu to a payoff) and crawls on from
// where they leave the game.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Racing {

class CrawlRules {
public:
    /// A recorded visit the crawl plays on a returning player's data folder
    /// (its first launch raced for a moment with the same seed and cars)
    /// before it crawls on from the screen the visit ends on.
    struct PlayedStart {
        std::string start;  // the start's name in the map
        std::string input;  // the recorded input, a resource path ("Input/StadiumVisit")
        std::uint32_t seed = 1;
        std::vector<std::string> unlock;  // cars unlocked as the recording's runs unlock them
    };

    static constexpr const char* RESOURCE = "Crawl/CrawlRules";

    /// The shipped rules; nothing (with the reason in `why`) when they are
    /// missing or malformed.
    static std::optional<CrawlRules> Read(std::string& why);

    /// The view every crawl starts from once start-up has settled on it.
    const std::string& StartView() const { return m_StartView; }
    /// True when the control (its path in its scene) is a back control.
    bool IsBackControl(const std::string& path) const;
    /// True when the view lists the control as purposely inert.
    bool IsInert(const std::string& view, const std::string& path) const;
    /// True when the view lists the control as one to tap after all its
    /// others: it leads where the crawl from a start ends (a screen left by
    /// no back), so the screen's other controls are crawled first.
    bool IsTappedLast(const std::string& view, const std::string& path) const { return TapLastRank(view, path) >= 0; }
    /// Where the control comes among the view's controls tapped last (their
    /// order in the rules), or -1 when it is not one of them.
    int TapLastRank(const std::string& view, const std::string& path) const;

    /// True when the pattern names the path's last parts, a "*" part standing
    /// for any one part ("List/*/Card" names "Screen/List/Item3/Card").
    static bool Matches(const std::string& path, const std::string& pattern);
    /// True when, from that start, the view is purposely left by no back
    /// (the rules say why).
    bool HasNoWayBack(const std::string& start, const std::string& view) const {
        return m_NoWayBack.count(start + "/" + view) > 0;
    }
    /// The control that moves a screen on the way home on towards the start
    /// view (the landing page's play button), or null for any other view.
    const std::string* WayToStart(const std::string& view) const {
        const auto way = m_WaysToStart.find(view);
        return way != m_WaysToStart.end() ? &way->second : nullptr;
    }
    /// True when the logged line is one the rules expect of this host (a
    /// desktop is in no device table), which is no dead end.
    bool IsExpectedLog(const std::string& line) const;
    const std::vector<PlayedStart>& PlayedStarts() const { return m_PlayedStarts; }

private:
    std::string m_StartView;
    std::vector<std::string> m_BackControls;
    std::map<std::string, std::vector<std::string>> m_Inert;
    std::map<std::string, std::vector<std::string>> m_TapLast;
    std::map<std::string, std::string> m_NoWayBack;    // "start/view" -> why
    std::map<std::string, std::string> m_WaysToStart;  // view -> the control that passes it
    std::vector<std::string> m_ExpectedLog;            // parts of the expected lines
    std::vector<PlayedStart> m_PlayedStarts;
};

}  // namespace Tamsel::Racing
