// The bounds a reader holds outside JSON text to before it parses it: a
// largest size and a deepest nesting of arrays and objects. The parser
// itself keeps its state on the heap, but whatever walks a parsed document
// (copies, writers, comparisons, the content model's readers) recurses once
// per level, so a document is refused before it is parsed when it nests
// deeper than its reader allows. Each reader keeps its own bounds as
// constants beside it and logs the refusal in its own words, naming the
// reason Check gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/StrictJsonScanner.h"

namespace Engine {

struct JsonBounds {
    /// The defaults: far above any document the game ships or saves (the
    /// largest are templates of tens of kilobytes nesting some 30 levels).
    static constexpr std::size_t MAX_BYTES = std::size_t(16) << 20;
    static constexpr int MAX_DEPTH = 512;

    /// Largest text read, in bytes.
    std::size_t maxBytes = MAX_BYTES;
    /// Deepest nesting of arrays and objects.
    int maxDepth = MAX_DEPTH;

    /// Why the text is refused ("it is 20000000 bytes, more than the 16777216
    /// allowed", "it nests deeper than 512 levels"), or nothing when it is
    /// within the bounds. Linear in the text, without recursion.
    std::optional<std::string> Check(std::string_view text) const;
    /// The size half of Check, for a file not read yet.
    std::optional<std::string> CheckSize(std::uintmax_t size) const;

    /// The deepest nesting of brackets outside strings in the text, counted
    /// up to `stopAfter` + 1 (the count stops there). Brackets of a malformed
    /// text are counted as they stand, which the parser then refuses anyway.
    static int NestingDepth(std::string_view text, int stopAfter);

    /// The parsed document, or nothing when the text is out of bounds (the
    /// reason in `refusal` when given) or is not JSON (`refusal` then says so).
    std::optional<nlohmann::json> Parse(std::string_view text, std::string* refusal = nullptr) const;

    /// The document of a text within the bounds that the quicker reader reads
    /// whole; nothing when it stops (the text may still be JSON the library
    /// reads, or out of bounds: Check says which). A text read here is one
    /// Check passes, so a reader asks Check only about a text refused here,
    /// and walks the text once where it is well formed.
    std::optional<nlohmann::json> ReadWithin(std::string_view text) const;
    /// The same reading with the sink's events: false where it stops.
    template <typename Sink>
    bool ScanWithin(std::string_view text, Sink& sink) const {
        return text.size() <= maxBytes && StrictJsonScanner<Sink>(text, sink, maxDepth).Run();
    }

    /// The document nlohmann::json::parse(text) gives, throwing its parse
    /// error where it throws one: read by the quicker StrictJsonScanner,
    /// and by the library itself only when that one stops (so a refused
    /// text is refused in the library's own words, with its byte position).
    static nlohmann::json ParseDocument(std::string_view text);
    /// The same without the library: nothing where the quicker reader stops.
    static std::optional<nlohmann::json> ReadQuickly(std::string_view text);
};

}  // namespace Engine
