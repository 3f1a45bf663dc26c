// The "Credits" document: a tree of named groups under "Credits", each with
// its lines ("Entries") and sub-groups ("Children"), flattened into one text.
// A document without a "Credits" array leaves the text it had.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Settings::Configurations {

class CreditsConfiguration final : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "Credits";

    struct CreditsNode {
        std::string Name;
        std::vector<CreditsNode> Children;
        std::vector<std::string> Entries;
    };

    std::string_view Key() const override { return KEY; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    const std::string& Content() const { return _content; }
    void SetContent(std::string content) { _content = std::move(content); }

    /// Appends the nodes: a name line (and an empty line before sub-groups),
    /// the entries, the sub-groups, then one empty line per node.
    static void Parse(std::string& text, const std::vector<CreditsNode>& nodes);

    static void DescribeFields(Engine::FieldTable<CreditsConfiguration>& f) { (void)f; }

private:
    std::string _content;
};

}  // namespace Tamsel::Settings::Configurations
