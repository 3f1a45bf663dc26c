/*
 * Turns composite format texts into fmt's syntax in one pass: plain text is copied, stray braces
 * are doubled so that fmt prints them, and each placeholder body is rebuilt separately. Nothing is
 * validated here; a bad index or width shows up only when fmt reads the result.
 */
#include "engine/Format.h"

#include <cctype>

namespace Tamsel {

namespace {

// Translates one placeholder body ("0", "0:F2", "1,-5") into fmt's form.
std::string TranslatePlaceholder(std::string_view body) {
    std::string_view index = body;
    std::string_view alignment;
    std::string_view specifier;
    // The colon is split off before the comma, so a comma inside the specifier is not taken for an
    // alignment. Example: "1,-5:F2" gives index 1, alignment -5 and specifier F2, and becomes
    // "{1:<5.2f}".
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
        specifier = body.substr(colon + 1);
        index = body.substr(0, colon);
    }
    if (auto comma = index.find(','); comma != std::string_view::npos) {
        alignment = index.substr(comma + 1);
        index = index.substr(0, comma);
    }
    std::string out = "{";
    out += index;
    std::string fmtSpec;
    if (!alignment.empty()) {
        // The direction is always written out, because fmt by default aligns numbers right but
        // strings left.
        if (alignment.front() == '-') {
            fmtSpec += "<";
            alignment.remove_prefix(1);
        } else {
            fmtSpec += ">";
        }
        fmtSpec += alignment;
    }
    if (!specifier.empty()) {
        char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier.front())));
        std::string_view digits = specifier.substr(1);
        switch (kind) {
            case 'F':
            case 'N':
                fmtSpec += ".";
                fmtSpec += digits.empty() ? std::string_view("2") : digits;
                fmtSpec += "f";
                break;
            case 'D':
                // The digits become a zero-padded width: "0:D3" gives "{0:03d}", which prints 7 as
                // 007.
                if (!digits.empty()) {
                    fmtSpec += "0";
                    fmtSpec += digits;
                }
                fmtSpec += "d";
                break;
            case 'X':
                if (!digits.empty()) {
                    fmtSpec += "0";
                    fmtSpec += digits;
                }
                fmtSpec += specifier.front() == 'x' ? "x" : "X";
                break;
            default:
                break;  // unknown specifiers print the value plainly
        }
    }
    if (!fmtSpec.empty()) {
        out += ":";
        out += fmtSpec;
    }
    out += "}";
    return out;
}

}  // namespace

std::string TranslateCompositeFormat(std::string_view format) {
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += "{{";
                ++i;
                continue;
            }
            auto close = format.find('}', i + 1);
            // Without a closing brace the "{" is ordinary text, and scanning goes on right after
            // it.
            if (close == std::string_view::npos) {
                out += "{{";
                continue;
            }
            out += TranslatePlaceholder(format.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '}') {
            // A single "}" and a doubled one both come out as "}}", which fmt prints as one brace.
            out += "}}";
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Tamsel
