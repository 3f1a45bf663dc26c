/*
 * Turns a JSON tree of credits into one string. LoadFromJsonFile finds the list, ReadCreditsNodes
 * copies it into plain nodes, and Parse walks these depth first, appending to a single text. The
 * stored text is replaced only after the walk is done.
 */
#include "framework/meta/settings/CreditsConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Settings::Configurations {

namespace {

// Deeper trees than this are not credits: the rest is left out rather than
// letting a document run the stack out.
constexpr int MaximumCreditsDepth = 32;

std::vector<CreditsConfiguration::CreditsNode> ReadCreditsNodes(const Json::JsonArray& list, int depth) {
    std::vector<CreditsConfiguration::CreditsNode> nodes;
    // The top list has depth 0, so lists at depths 0 to 32 are read; one at depth 33 comes back
    // empty while its parent node is kept.
    if (depth > MaximumCreditsDepth) return nodes;
    for (const Json::JsonValue& item : list) {
        const Json::JsonObject* object = item.TryObject();
        // An item that is not an object is dropped together with everything below it, whereas a
        // mistyped field only stays empty.
        if (object == nullptr) continue;
        CreditsConfiguration::CreditsNode node;
        if (const Json::JsonValue* name = object->Find("Name"))
            if (const std::string* text = name->TryString()) node.Name = *text;
        if (const Json::JsonValue* entries = object->Find("Entries"))
            if (const Json::JsonArray* lines = entries->TryArray())
                for (const Json::JsonValue& line : *lines)
                    if (const std::string* text = line.TryString()) node.Entries.push_back(*text);
        if (const Json::JsonValue* children = object->Find("Children"))
            if (const Json::JsonArray* groups = children->TryArray())
                node.Children = ReadCreditsNodes(*groups, depth + 1);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace

void CreditsConfiguration::Parse(std::string& text, const std::vector<CreditsNode>& nodes) {
    for (const CreditsNode& node : nodes) {
        if (!node.Name.empty()) {
            text += node.Name;
            text += '\n';
            // "Art" with a child "2D" holding the entry "Ann" gives "Art\n\n2D\nAnn\n\n\n": the
            // last two line feeds close the child and then its parent.
            if (!node.Children.empty()) text += '\n';
        }
        for (const std::string& entry : node.Entries) {
            text += entry;
            text += '\n';
        }
        Parse(text, node.Children);
        text += '\n';
    }
}

void CreditsConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    if (values == nullptr) return;
    const Json::JsonValue* credits = values->Find(KEY);
    const Json::JsonArray* list = credits != nullptr ? credits->TryArray() : nullptr;
    if (list == nullptr) return;
    // Parse only appends, so it starts from a fresh string; otherwise a second load would add to
    // the first.
    std::string text;
    Parse(text, ReadCreditsNodes(*list, 0));
    _content = std::move(text);
}

}  // namespace Tamsel::Settings::Configurations
