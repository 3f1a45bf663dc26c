// The bounds a reader holds outside XML text to: a largest size and a
// deepest nesting of elements. The XML parser keeps its tree on the heap
// without recursion, and so does the walk here, which readers use in place
// of recursive descent; the depth bound keeps whatever else a reader does
// per level (and its log) in proportion. Each reader keeps its own bounds
// as constants beside it and logs the refusal in its own words, naming the
// reason Load gives.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace Tamsel::Xml {

struct XmlBounds {
    /// The defaults: far above any document the game ships (the flow graph,
    /// the largest, is tens of kilobytes nesting a few levels).
    static constexpr std::size_t MAX_BYTES = std::size_t(16) << 20;
    static constexpr int MAX_DEPTH = 256;

    /// Largest text read, in bytes.
    std::size_t maxBytes = MAX_BYTES;
    /// Deepest nesting of elements (a root element alone is 1).
    int maxDepth = MAX_DEPTH;

    /// Parses the text into `document` (pugixml's parse options, 0 for its
    /// defaults). Nothing when it is read and within the bounds; else why
    /// not ("it is 20000000 bytes, more than the 16777216 allowed", "it nests
    /// deeper than 256 levels", or the parser's description), and the
    /// document is left empty.
    std::optional<std::string> Load(pugi::xml_document& document, std::string_view text,
                                    unsigned int options = 0) const;
    /// The two halves of Load, for a reader that parses by itself: why the
    /// text is too long, and why a parsed tree nests too deep (or nothing).
    std::optional<std::string> CheckSize(std::string_view text) const;
    std::optional<std::string> CheckDepth(const pugi::xml_node& root) const;

    /// Calls `visit` for every element below `root` (not `root` itself) in
    /// document order, with its depth under `root` (1 for a child), without
    /// recursion. `visit` returns false to stop the walk.
    static void ForEachElement(const pugi::xml_node& root,
                               const std::function<bool(const pugi::xml_node&, int)>& visit);
};

}  // namespace Tamsel::Xml
