// Re-breaks a laid-out text so that no line starts with one of the
// punctuation marks that may not begin a line in Chinese and Japanese (a
// comma, a full stop, a closing bracket, ...): a line that would start with
// one takes the previous line's last character with it (or the last run of
// characters that may begin a line) by a line feed put before it. The text
// is laid out again after each pass, until a pass changes nothing.
//
// A text that cannot settle (every character before an offending start is
// itself one, or a rectangle too narrow for two characters) stops after at
// most its first layout's line count plus one passes, keeps its last layout
// and says so once in the log. No line feed is put where it would leave an
// empty line (the run to move is the whole previous line: nothing gains).
// Each call keeps its work lists to itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/TextGenerator.h"

namespace Engine {
class Text;
}

namespace Tamsel::UI {

class TextLineBreakFormatter {
public:
    TextLineBreakFormatter() = delete;

    static constexpr std::string_view LogTag = "TextLineBreakFormatter";

    /// The characters that must not begin a line, in this order.
    static constexpr std::array<char32_t, 19> s_avoidAtStartOfLine{
        U'\uFF0C', U',',      U'\u3002', U'\uFF01', U'\uFF1F', U'\uFF1A', U';',      U'\u300D', U'\u300F', U'\uFF3D',
        U'\uFF5D', U'\uFF1E', U'\u300B', U'\u3009', U'\uFF0D', U'\u22EF', U'\uFF09', U'\uFF08', U'\u3001'};

    static bool AvoidsStartOfLine(char32_t c);

    /// Re-breaks the text in its rectangle; a missing text logs "Cannot find
    /// text to reformat." and does nothing. Answers how many passes ran.
    static int FormatText(Engine::Text* text);

    /// One pass over the laid-out lines of `content` (code points): puts a
    /// line feed before each offending line start's movable run. Answers
    /// whether it changed anything.
    static bool GenerateText(const std::vector<Engine::TextLineInfo>& lines, std::u32string& content);

    /// Walking back from `from`, the first index whose character may begin a
    /// line; `from` itself when every character down to the start may not.
    static int FindNextMostValidIndex(int from, const std::u32string& content);
};

}  // namespace Tamsel::UI
