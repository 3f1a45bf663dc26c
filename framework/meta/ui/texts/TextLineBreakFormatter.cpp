/*
 * Keeps forbidden punctuation off line starts by adding line feeds and laying the text out again.
 * FormatText drives the loop: it generates a layout, hands the resulting lines to GenerateText,
 * and repeats while that reports an edit. GenerateText asks FindNextMostValidIndex where each
 * break should go. The outcome is written back into the text component, so its string then
 * contains the added line feeds.
 */
#include "framework/meta/ui/texts/TextLineBreakFormatter.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::UI {

namespace {

// One element per code point lets a layout's character index address the content directly; U+FF0C
// alone takes three bytes in UTF-8.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (const auto& point : Engine::Utf8::Decode(text)) out.push_back(point.code);
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Engine::Utf8::AppendTo(out, c);
    return out;
}

}  // namespace

bool TextLineBreakFormatter::AvoidsStartOfLine(char32_t c) {
    return std::find(s_avoidAtStartOfLine.begin(), s_avoidAtStartOfLine.end(), c) != s_avoidAtStartOfLine.end();
}

// A `from` past the end is clamped to the last character. With "ab,," and `from` 3, both commas
// are passed over and the answer is 1.
int TextLineBreakFormatter::FindNextMostValidIndex(int from, const std::u32string& content) {
    for (int index = std::min(from, static_cast<int>(content.size()) - 1); index >= 0; --index)
        if (!AvoidsStartOfLine(content[static_cast<std::size_t>(index)])) return index;
    return from;
}

// Take "abcd,ef" laid out with lines starting at 0 and 4. The second starts with a comma, so
// `from` is 3, where "d" may begin a line; the feed goes in at 3, giving "abc\nd,ef".
bool TextLineBreakFormatter::GenerateText(const std::vector<Engine::TextLineInfo>& lines, std::u32string& content) {
    // Starts and first characters are copied up front, because the insertions below shift the
    // content that the line indices refer to.
    std::vector<int> starts;
    std::vector<char32_t> leading;
    starts.reserve(lines.size());
    leading.reserve(lines.size());
    for (const auto& line : lines) {
        starts.push_back(line.startCharIdx);
        leading.push_back(line.startCharIdx >= 0 && line.startCharIdx < static_cast<int>(content.size())
                              ? content[static_cast<std::size_t>(line.startCharIdx)]
                              : U'\0');
    }
    int offset = 0;
    bool changed = false;
    for (std::size_t k = 1; k < starts.size(); ++k) {
        if (!AvoidsStartOfLine(leading[k])) continue;
        const int from = offset + starts[k] - 1;
        if (from < 0 || from >= static_cast<int>(content.size())) continue;
        const int index = FindNextMostValidIndex(from, content);
        // A break that would leave an empty line gains nothing: the run is the whole previous line.
        if (index == 0 || content[static_cast<std::size_t>(index) - 1] == U'\n') continue;
        content.insert(content.begin() + index, U'\n');
        offset += (from - index) + 1;
        changed = true;
    }
    return changed;
}

int TextLineBreakFormatter::FormatText(Engine::Text* text) {
    if (text == nullptr) {
        Engine::Debug::LogWarning("Cannot find text to reformat.");
        return 0;
    }
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::RectTransform* rect = text->rectTransform();
    const Engine::Vector2 extents = rect != nullptr ? rect->rect().size() : Engine::Vector2{0.0f, 0.0f};
    const Engine::TextGenerationSettings settings = text->GetGenerationSettings(extents);
    Engine::TextGenerator generator;
    std::u32string content = Decode(text->text());
    std::u32string laidOut;
    int passes = 0;
    int bound = -1;  // set from the first layout's line count
    bool settled = false;
    while (bound < 0 || passes < bound) {
        // Remembers the content exactly as this pass lays it out. If the limit is reached, the
        // last edit has not been laid out and is dropped in favour of this copy.
        laidOut = content;
        generator.Populate(Encode(content), settings);
        // A first layout of three lines allows at most four passes. The negative start value lets
        // the first pass run before any limit is known.
        if (bound < 0) bound = generator.lineCount() + 1;
        ++passes;
        if (!GenerateText(generator.lines(), content)) {
            settled = true;
            break;
        }
    }
    if (!settled) {
        Detamsel::LogWarningFormat(LogTag, "The line breaks of \"{0}\" did not settle after {1} passes.",
                                   text->gameObject()->name(), passes);
        content = std::move(laidOut);
    }
    text->setText(Encode(content));
    return passes;
}

}  // namespace Tamsel::UI
