// The check of every declared content name (framework/core/naming): each
// name the code declares, each value a document gives a declared field and
// each name a declared pattern expands to is resolved against the resources
// by its kind (a text key in every shipped locale, a voice-over's clip and
// its words in every voice-over locale; a flow view's scene and an action's
// view), and each one nothing answers is reported with what referred to it.
// Part of rallux --check-content.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tamsel::Racing {

struct ContentNameReport {
    std::map<std::string, int> checked;  // names resolved, by kind
    std::vector<std::string> problems;   // "<kind>: <name> (<referrer>)"
    bool ok() const { return problems.empty(); }
    /// The counts by kind, then one line a problem.
    std::string ToString() const;
};

namespace ContentNameCheck {
ContentNameReport Run();
}

}  // namespace Tamsel::Racing
