// The rich-text tags every text of the engine understands: <b>, <i>,
// <color=…>, <size=…> and their closings, and for the mesh text also
// <link="id"> and </link>. A tag takes no width and is not drawn; anything
// that is not one of these, well formed, is text (an unknown tag, an
// unclosed "<b", a colour that does not parse).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/text/Utf8.h"

namespace Engine {

struct RichTextTag {
    enum class Kind { Bold, BoldEnd, Italic, ItalicEnd, Color, ColorEnd, Size, SizeEnd, Link, LinkEnd };
    Kind kind = Kind::Bold;
    Color32 color;     // for Color
    float size = 0;    // for Size: a pixel size
    std::string link;  // for Link: the id
    int length = 0;    // characters from "<" to ">" inclusive

    /// The tag starting at `start` ("<"), if one is there.
    static std::optional<RichTextTag> Parse(const std::vector<Utf8::CodePoint>& text, std::size_t start, bool links);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Color32> ParseColor(const std::string& value);

    /// Tags longer than this (in characters) are taken as text.
    static constexpr int kMaxLength = 128;
};

}  // namespace Engine
