/*
 * Turns each log call into one finished line and writes it to the output stream under a mutex.
 * LogFormat puts the frame and type in front, then passes the message and the context's name
 * through RenderRichText, which scans for tags with ReadRichTextTag and drops them or swaps them
 * for escape sequences from TerminalColour and TerminalStyle. LogException and LogFormat share
 * this path, while WriteMessage skips it and shares just the lock.
 */
#include "app/runner/RunnerLogHandler.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/Object.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kTerminalReset = "\x1b[0m";
// Resets the text colour alone, so closing a colour inside <b> leaves the bold on; kTerminalReset
// clears styles as well.
constexpr std::string_view kTerminalDefaultColour = "\x1b[39m";

// One rich-text tag: its name in lower case, whether it closes, and its
// value ("cyan" of <color=cyan>, without quotes).
struct RichTextTag {
    std::string name;
    bool closing = false;
    std::string value;
};

// The tags of the game's rich text; anything else in angle brackets is text.
constexpr std::array<std::string_view, 13> kRichTextTagNames = {
    "b", "i", "u", "s", "color", "size", "material", "quad", "mark", "alpha", "sup", "sub", "font"};

char RichTextLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Takes the text between the angle brackets. "/Color" gives a closing tag named "color"; a name
// outside kRichTextTagNames gives nothing, and the caller then keeps the brackets as text.
std::optional<RichTextTag> ReadRichTextTag(std::string_view body) {
    RichTextTag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < body.size() && body[end] != '=' && body[end] != ' ') tag.name += RichTextLowerAscii(body[end++]);
    bool known = false;
    for (std::string_view name : kRichTextTagNames) known = known || name == tag.name;
    if (!known) return std::nullopt;
    // A closing tag ends right after its name, so "</b x>" counts as text.
    if (tag.closing && end != body.size()) return std::nullopt;
    // A value is read when '=' directly follows the name. In "quad size=5" the name stops at the
    // space and the value stays empty.
    if (end < body.size() && body[end] == '=') {
        std::string_view value = body.substr(end + 1);
        // The size test keeps a lone quote from serving as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.value = std::string(value);
    }
    return tag;
}

struct NamedRichTextColour {
    std::string_view name;
    // Packed as 0xRRGGBB.
    std::uint32_t rgb;
};

// The colour names rich text knows.
constexpr std::array<NamedRichTextColour, 23> kRichTextColours = {{
    {"aqua", 0x00ffff},     {"cyan", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"magenta", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},
    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},    {"orange", 0xffa500},    {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},     {"white", 0xffffff},     {"yellow", 0xffff00},
}};

int RichTextHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = RichTextLowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Not 0, which is the value of a real digit.
    return -1;
}

// The terminal's escape sequence for a colour value: a name, #RGB, #RRGGBB
// or #RRGGBBAA; empty for a value that is none of these.
std::string TerminalColour(std::string_view value) {
    // Optional because black is 0x000000 and must differ from "no colour found".
    std::optional<std::uint32_t> rgb;
    std::string lower;
    for (char c : value) lower += RichTextLowerAscii(c);
    for (const auto& colour : kRichTextColours)
        if (colour.name == lower) rgb = colour.rgb;
    if (!rgb && !value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::uint32_t read = 0;
        bool digits = hex.size() == 3 || hex.size() == 6 || hex.size() == 8;
        for (char c : hex) digits = digits && RichTextHexDigit(c) >= 0;
        if (digits && hex.size() == 3) {
            // A short digit is doubled: f is 15, times 17 is 255 (0xff), so "#f80" reads as
            // 0xff8800.
            for (char c : hex) read = read << 8 | static_cast<std::uint32_t>(RichTextHexDigit(c) * 17);
            rgb = read;
        } else if (digits) {
            // Six digits are read even when there are eight, since the escape sequence has no
            // place for the alpha: "#ff8000cc" gives 0xff8000.
            for (std::size_t i = 0; i < 6; ++i) read = read << 4 | static_cast<std::uint32_t>(RichTextHexDigit(hex[i]));
            rgb = read;
        }
    }
    if (!rgb) return {};
    // The longest sequence, with 255 three times, takes 20 bytes with its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[38;2;%u;%u;%um", (*rgb >> 16) & 0xff, (*rgb >> 8) & 0xff, *rgb & 0xff);
    return text;
}

// A style tag's terminal sequences, on and off; empty for tags without one.
std::pair<std::string_view, std::string_view> TerminalStyle(std::string_view name) {
    if (name == "b") return {"\x1b[1m", "\x1b[22m"};
    if (name == "i") return {"\x1b[3m", "\x1b[23m"};
    if (name == "u") return {"\x1b[4m", "\x1b[24m"};
    if (name == "s") return {"\x1b[9m", "\x1b[29m"};
    // Known tags such as <size=12> end up here and vanish from terminal output.
    return {};
}

std::string_view TerminalColourOfLogType(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
        case Engine::LogType::Assert:
        case Engine::LogType::Exception:
            return "\x1b[31m";
        case Engine::LogType::Warning:
            return "\x1b[33m";
        case Engine::LogType::Log:
            return {};
    }
    return {};
}

}  // namespace

std::string RunnerLogHandler::RenderRichText(std::string_view text, bool terminal) {
    std::string out;
    out.reserve(text.size());
    // An unreadable colour is pushed too, so that its closing tag pops its own entry and not the
    // enclosing colour.
    std::vector<std::string> colours;  // the open colour tags, innermost last ("" for an unreadable colour)
    bool styled = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t close = text[at] == '<' ? text.find('>', at + 1) : std::string_view::npos;
        const auto tag =
            close == std::string_view::npos ? std::nullopt : ReadRichTextTag(text.substr(at + 1, close - at - 1));
        if (!tag) {
            // Emits one character and scans on from the next, so a real tag after a stray '<' is
            // still found: in "a < b <b>c" the first '<' is text and <b> is a tag.
            out += text[at++];
            continue;
        }
        at = close + 1;
        if (!terminal) continue;
        if (tag->name == "color") {
            if (!tag->closing) {
                colours.push_back(TerminalColour(tag->value));
                out += colours.back();
            } else if (!colours.empty()) {
                colours.pop_back();
                // Goes back to the enclosing colour: in
                // "<color=red>a<color=cyan>b</color>c</color>" the c is red again, and the default
                // returns after it.
                out += colours.empty() || colours.back().empty() ? std::string(kTerminalDefaultColour) : colours.back();
            }
            styled = true;
        } else if (const auto [on, off] = TerminalStyle(tag->name); !on.empty()) {
            out += tag->closing ? off : on;
            styled = true;
        }
    }
    // Keeps a tag left open in the text from colouring what is printed next.
    if (styled) out += kTerminalReset;
    return out;
}

void RunnerLogHandler::LogFormat(Engine::LogType type, const Engine::Object* context, std::string_view message) {
    std::string line = "[frame " + std::to_string(m_Frame.load()) + "] ";
    const std::string_view typeColour = m_Terminal ? TerminalColourOfLogType(type) : std::string_view();
    line += typeColour;
    line += "[";
    line += Engine::ToString(type);
    line += "]";
    // Ends the type's colour before the message, which brings its own.
    if (!typeColour.empty()) line += kTerminalReset;
    line += " ";
    line += RenderRichText(message, m_Terminal);
    if (context != nullptr) line += " (" + RenderRichText(context->name(), m_Terminal) + ")";
    line += "\n";
    // The line is put together before the lock is taken, so threads wait for each other just while
    // writing.
    std::lock_guard lock(m_Mutex);
    m_Out << line << std::flush;
}

// Adds no frame, type or line break; the caller's text must bring its own newline.
void RunnerLogHandler::WriteMessage(std::string_view text) {
    std::lock_guard lock(m_Mutex);
    m_Out << text << std::flush;
}

void RunnerLogHandler::LogException(std::string_view exception, const Engine::Object* context) {
    LogFormat(Engine::LogType::Exception, context, exception);
}

}  // namespace Tamsel::Racing
