/*
 * Parses XML within a size and a depth limit. Load gives back nothing on success or the reason for
 * refusal, and leaves the document empty when it refuses.
 */
#include "framework/core/xml/XmlBounds.h"

#include <pugixml.hpp>

namespace Tamsel::Xml {

std::optional<std::string> XmlBounds::Load(pugi::xml_document& document, std::string_view text,
                                           unsigned int options) const {
    document.reset();
    // Size is checked before parsing, so an oversized text costs no parse; depth can only be
    // measured on the finished tree.
    if (auto refusal = CheckSize(text)) return refusal;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), options == 0 ? pugi::parse_default : options);
    std::optional<std::string> refusal = parsed ? CheckDepth(document) : std::string(parsed.description());
    // A failed parse can leave a partial tree behind, and a tree that is too deep is complete, so
    // both are cleared.
    if (refusal) document.reset();
    return refusal;
}

std::optional<std::string> XmlBounds::CheckSize(std::string_view text) const {
    if (text.size() <= maxBytes) return std::nullopt;
    return "it is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

std::optional<std::string> XmlBounds::CheckDepth(const pugi::xml_node& root) const {
    bool tooDeep = false;
    // Returning false ends the walk at the first element past the limit, which also keeps tooDeep
    // from being overwritten.
    ForEachElement(root, [&](const pugi::xml_node&, int depth) { return !(tooDeep = depth > maxDepth); });
    if (!tooDeep) return std::nullopt;
    return "it nests deeper than " + std::to_string(maxDepth) + " levels";
}

// Walks in document order with a loop instead of recursion, so deep nesting does not use up the
// call stack. The root's children have depth 1.
void XmlBounds::ForEachElement(const pugi::xml_node& root,
                               const std::function<bool(const pugi::xml_node&, int)>& visit) {
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element && !visit(node, depth)) return;
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling, but never past root. In
        // <a><b><c/></b><d/></a> it goes from c at depth 3 to b at 2, then on to d at 2.
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == root) return;
        node = node.next_sibling();
    }
}

}  // namespace Tamsel::Xml
