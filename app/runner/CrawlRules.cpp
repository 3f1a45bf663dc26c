/*
 * Turns the crawl's JSON rules into a CrawlRules object and answers the crawl's questions from it.
 * Read checks the document section by section and gives up at the first malformed one, with the
 * reason in `why`, so a caller gets either a complete set of rules or none. The queries then only
 * search the filled containers, comparing a control's path with the listed names or patterns. The
 * order of a view's tap-last list is kept from document to query, because a control's position
 * there is its rank.
 */
#include "app/runner/CrawlRules.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/runner/ScreenControls.h"
#include "engine/Resources.h"

namespace Tamsel::Racing {

namespace {

// Names are appended as they are checked, so after a false return `out` can already hold those
// before the bad entry; Read then drops the whole rules object. An empty list passes and adds
// nothing.
bool ReadNames(const nlohmann::json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return false;
    for (const nlohmann::json& name : list) {
        if (!name.is_string() || name.get<std::string>().empty()) return false;
        out.push_back(name.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<CrawlRules> CrawlRules::Read(std::string& why) {
    const std::optional<std::string> text = Engine::Resources::LoadText(RESOURCE);
    if (!text) {
        why = std::string("there is no ") + RESOURCE + ".json";
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
    // and so fails the next check instead of throwing.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    CrawlRules rules;
    // The object test has to come first: value() throws on any other JSON type.
    if (!document.is_object() ||
        !ReadNames(document.value("backControls", nlohmann::json::array()), rules.m_BackControls)) {
        why = std::string(RESOURCE) + ".json needs \"backControls\", a list of names";
        return std::nullopt;
    }
    if (const auto start = document.find("startView");
        start != document.end() && start->is_string() && !start->get<std::string>().empty()) {
        rules.m_StartView = start->get<std::string>();
    } else {
        why = std::string(RESOURCE) + ".json needs \"startView\", the flow view the crawl starts from";
        return std::nullopt;
    }
    // Each listed control says why: a tap on an inert one purposely changes
    // nothing; one tapped last leads where the crawl from that start ends.
    const auto readControls = [&](const char* key, std::map<std::string, std::vector<std::string>>& out) {
        const nlohmann::json lists = document.value(key, nlohmann::json::object());
        if (!lists.is_object()) {
            why = std::string(RESOURCE) + ".json: \"" + key + "\" must map views to lists of controls";
            return false;
        }
        for (const auto& [view, controls] : lists.items()) {
            // A missing key reads as null here and fails is_string(), so the c["control"] and
            // c["why"] lookups on a const object run only when the key exists. That order of tests
            // must stay.
            const bool listed = controls.is_array() && std::all_of(controls.begin(), controls.end(), [](const auto& c) {
                                    return c.is_object() && c.value("control", nlohmann::json()).is_string() &&
                                           !c["control"].template get<std::string>().empty() &&
                                           c.value("why", nlohmann::json()).is_string() &&
                                           !c["why"].template get<std::string>().empty();
                                });
            if (!listed) {
                why = std::string(RESOURCE) + ".json: the \"" + key + "\" controls of " + view +
                      " must be a list of {\"control\", \"why\"}";
                return false;
            }
            // Only the control's name is kept; the reason is demanded of whoever edits the rules
            // and then dropped.
            for (const nlohmann::json& control : controls) out[view].push_back(control["control"].get<std::string>());
        }
        return true;
    };
    if (!readControls("inert", rules.m_Inert) || !readControls("tapLast", rules.m_TapLast)) return std::nullopt;
    const nlohmann::json noWayBack = document.value("noWayBack", nlohmann::json::object());
    for (const auto& [start, views] : noWayBack.items()) {
        // Returns std::nullopt itself, which converts to Read's optional, so a failing check sets
        // the reason and leaves in one statement.
        const auto bad = [&] {
            why = std::string(RESOURCE) + ".json: \"noWayBack\" maps each start to its views and their reasons";
            return std::nullopt;
        };
        if (!views.is_object()) return bad();
        for (const auto& [view, reason] : views.items()) {
            if (!reason.is_string() || reason.get<std::string>().empty()) return bad();
            // Start and view are joined into one key, so start "new player" with view "Shop" is
            // stored as "new player/Shop". HasNoWayBack builds its key the same way, and the two
            // must change together.
            rules.m_NoWayBack[start + "/" + view] = reason.get<std::string>();
        }
    }
    const nlohmann::json expectedLog = document.value("expectedLog", nlohmann::json::array());
    // The text must not be empty, because IsExpectedLog looks for it as a substring and an empty
    // one would be found in every line.
    for (const nlohmann::json& expected : expectedLog) {
        if (!expected.is_object() || !expected.value("text", nlohmann::json()).is_string() ||
            expected["text"].get<std::string>().empty() || !expected.value("why", nlohmann::json()).is_string()) {
            why = std::string(RESOURCE) + ".json: each \"expectedLog\" entry needs a \"text\" and a \"why\"";
            return std::nullopt;
        }
        rules.m_ExpectedLog.push_back(expected["text"].get<std::string>());
    }
    const nlohmann::json played = document.value("playedStarts", nlohmann::json::array());
    if (!played.is_array()) {
        why = std::string(RESOURCE) + ".json: \"playedStarts\" must be a list";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : played) {
        PlayedStart start;
        const auto text = [&](const char* key) {
            return entry.is_object() && entry.value(key, nlohmann::json()).is_string() &&
                   !entry[key].get<std::string>().empty();
        };
        // A missing seed counts as 1. Negative and fractional seeds fail the unsigned test, and
        // the limit keeps the later cast exact: 4294967295 passes, while 4294967296 is refused
        // rather than wrapped to 0.
        const nlohmann::json seed = entry.is_object() ? entry.value("seed", nlohmann::json(1)) : nlohmann::json();
        // For an entry that is no object, text("start") is already false, so the entry.value()
        // call for "unlock" further along is never reached and cannot throw.
        if (!text("start") || !text("input") || !text("why") || !seed.is_number_unsigned() ||
            seed.get<std::uint64_t>() > UINT32_MAX ||
            !ReadNames(entry.value("unlock", nlohmann::json::array()), start.unlock)) {
            why = std::string(RESOURCE) +
                  ".json: each \"playedStarts\" entry needs a \"start\", an \"input\" and a \"why\" (a \"seed\" "
                  "and the cars to \"unlock\" may follow)";
            return std::nullopt;
        }
        start.start = entry["start"].get<std::string>();
        start.input = entry["input"].get<std::string>();
        start.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
        rules.m_PlayedStarts.push_back(std::move(start));
    }
    // The screens on the way home that a returning player passes by a control of theirs.
    const nlohmann::json ways = document.value("waysToStart", nlohmann::json::object());
    if (!ways.is_object()) {
        why = std::string(RESOURCE) + ".json: \"waysToStart\" must map views to a control and its reason";
        return std::nullopt;
    }
    for (const auto& [view, way] : ways.items()) {
        if (!way.is_object() || !way.value("control", nlohmann::json()).is_string() ||
            way["control"].get<std::string>().empty() || !way.value("why", nlohmann::json()).is_string() ||
            way["why"].get<std::string>().empty()) {
            why = std::string(RESOURCE) + ".json: each \"waysToStart\" entry needs a \"control\" and a \"why\"";
            return std::nullopt;
        }
        rules.m_WaysToStart[view] = way["control"].get<std::string>();
    }
    return rules;
}

// Takes no view, unlike the inert and tap-last questions: a listed name counts as a back control
// on whichever screen it is found.
bool CrawlRules::IsBackControl(const std::string& path) const {
    return std::any_of(m_BackControls.begin(), m_BackControls.end(),
                       [&](const std::string& name) { return ScreenControls::Names(path, name); });
}

bool CrawlRules::IsInert(const std::string& view, const std::string& path) const {
    const auto it = m_Inert.find(view);
    return it != m_Inert.end() && std::any_of(it->second.begin(), it->second.end(),
                                              [&](const std::string& name) { return Matches(path, name); });
}

int CrawlRules::TapLastRank(const std::string& view, const std::string& path) const {
    const auto it = m_TapLast.find(view);
    if (it == m_TapLast.end()) return -1;
    for (std::size_t i = 0; i < it->second.size(); ++i)
        if (Matches(path, it->second[i])) return static_cast<int>(i);
    return -1;
}

bool CrawlRules::Matches(const std::string& path, const std::string& pattern) {
    const auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        // The step expression searches from the `from` the body has just moved past the slash.
        // Text without a slash yields one part, and a trailing slash yields a last, empty part.
        for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', from)) {
            parts.push_back(text.substr(from, slash - from));
            from = slash + 1;
        }
        parts.push_back(text.substr(from));
        return parts;
    };
    const std::vector<std::string> parts = split(path);
    const std::vector<std::string> wanted = split(pattern);
    if (wanted.size() > parts.size()) return false;
    const std::size_t offset = parts.size() - wanted.size();
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] != "*" && wanted[i] != parts[offset + i]) return false;
    return true;
}

// A case-sensitive substring test, so a short text in the rules excuses every line that contains
// it.
bool CrawlRules::IsExpectedLog(const std::string& line) const {
    return std::any_of(m_ExpectedLog.begin(), m_ExpectedLog.end(),
                       [&](const std::string& text) { return line.find(text) != std::string::npos; });
}

}  // namespace Tamsel::Racing
