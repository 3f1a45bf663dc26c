// A strict JSON reader that reads a text as the general JSON library
// (nlohmann-json) reads a document, handing each value to a sink as it goes,
// with the library's event names (null, boolean, number_integer,
// number_unsigned, number_float, string, key, start_object, end_object,
// start_array, end_array; each answers whether to go on): a leading byte-order
// mark skipped, white space of the four JSON kinds, strings checked as UTF-8
// with their escapes decoded (a surrogate pair as one code point), integers
// beyond 64 bits read as other numbers, nothing after the value. It reads a
// document in a fraction of the library's time; the first refusal ends the
// read without saying why (a caller that must say why asks the library).
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Utf8Encoding.h"

namespace Engine {

template <typename Sink>
class StrictJsonScanner {
public:
    /// Deepest nesting read; a deeper text is refused (the library reads it).
    static constexpr int kMaxDepth = 512;

    /// A reader that refuses a text nesting deeper than `maxDepth` (at most kMaxDepth).
    StrictJsonScanner(std::string_view text, Sink& sink, int maxDepth = kMaxDepth)
        : _text(text), _sink(sink), _maxDepth(maxDepth < kMaxDepth ? maxDepth : kMaxDepth) {}

    bool Run() {
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _pos = 3;
        if (!Value()) return false;
        SkipSpace();
        return _pos == _text.size();
    }

private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    bool At(char c) const { return _pos < _text.size() && _text[_pos] == c; }
    bool AtDigit() const { return _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9'; }
    unsigned char Byte(std::size_t at) const { return at < _text.size() ? static_cast<unsigned char>(_text[at]) : 0; }
    void SkipDigits() {
        while (AtDigit()) ++_pos;
    }
    void SkipSpace() {
        while (_pos < _text.size() &&
               (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }

    bool Value() {
        SkipSpace();
        if (_pos >= _text.size()) return false;
        switch (_text[_pos]) {
            case '{':
                return Container(true);
            case '[':
                return Container(false);
            case '"': {
                std::string text;
                return String(text) && _sink.string(text);
            }
            case 't':
                return Literal("true") && _sink.boolean(true);
            case 'f':
                return Literal("false") && _sink.boolean(false);
            case 'n':
                return Literal("null") && _sink.null();
            default:
                return Number();
        }
    }

    bool Literal(std::string_view word) {
        if (_text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }

    bool Container(bool object) {
        if (++_depth > _maxDepth) return false;
        ++_pos;
        if (!(object ? _sink.start_object(kUnknownSize) : _sink.start_array(kUnknownSize))) return false;
        const char close = object ? '}' : ']';
        SkipSpace();
        if (At(close)) {
            ++_pos;
            --_depth;
            return object ? _sink.end_object() : _sink.end_array();
        }
        for (;;) {
            if (object) {
                SkipSpace();
                std::string key;
                if (!At('"') || !String(key) || !_sink.key(key)) return false;
                SkipSpace();
                if (!At(':')) return false;
                ++_pos;
            }
            if (!Value()) return false;
            SkipSpace();
            if (At(',')) {
                ++_pos;
                continue;
            }
            if (!At(close)) return false;
            ++_pos;
            --_depth;
            return object ? _sink.end_object() : _sink.end_array();
        }
    }

    bool Number() {
        const std::size_t start = _pos;
        const bool negative = At('-');
        if (negative) ++_pos;
        if (At('0'))
            ++_pos;
        else if (AtDigit())
            SkipDigits();
        else
            return false;
        bool integral = true;
        if (At('.')) {
            ++_pos;
            if (!AtDigit()) return false;
            SkipDigits();
            integral = false;
        }
        if (At('e') || At('E')) {
            ++_pos;
            if (At('+') || At('-')) ++_pos;
            if (!AtDigit()) return false;
            SkipDigits();
            integral = false;
        }
        if (integral) {
            const char* first = _text.data() + start;
            const char* last = _text.data() + _pos;
            if (negative) {
                long long value = 0;
                if (std::from_chars(first, last, value).ec == std::errc()) return _sink.number_integer(value);
            } else {
                unsigned long long value = 0;
                if (std::from_chars(first, last, value).ec == std::errc()) return _sink.number_unsigned(value);
            }
        }
        return NumberFloat(start);
    }

    // A number with a fraction or an exponent, or an integer beyond 64 bits:
    // its value as strtod reads it (correctly rounded); one too large for a
    // double is refused, as the library refuses it, and one too small is 0.
    bool NumberFloat(std::size_t start) {
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        double value = 0.0;
        if (std::from_chars(first, last, value).ec != std::errc()) {
            value = std::strtod(std::string(first, last).c_str(), nullptr);
            if (!std::isfinite(value)) return false;
        }
        if constexpr (requires(Sink & sink) { sink.number_float(0.0); })
            return _sink.number_float(value);
        else
            return _sink.number_float();
    }

    // Four hexadecimal digits at the read position.
    bool Hex4(unsigned& value) {
        if (_pos + 4 > _text.size()) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = _text[_pos++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // The escape after a backslash.
    bool Escape(std::string& out) {
        if (_pos >= _text.size()) return false;
        const char c = _text[_pos++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        unsigned point = 0;
        if (!Hex4(point)) return false;
        if (point >= 0xDC00 && point <= 0xDFFF) return false;
        if (point >= 0xD800 && point <= 0xDBFF) {
            unsigned low = 0;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8::AppendUnchecked(out, point);
        return true;
    }

    // One UTF-8 sequence of two to four bytes, well formed (no overlong
    // forms, no surrogates, nothing above U+10FFFF).
    bool Utf8Sequence() {
        const unsigned char lead = Byte(_pos);
        auto continuation = [this](std::size_t at, unsigned char low, unsigned char high) {
            const unsigned char b = Byte(at);
            return b >= low && b <= high;
        };
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = continuation(_pos + 1, 0xA0, 0xBF) ? 3 : 0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
        } else if (lead == 0xED) {
            length = continuation(_pos + 1, 0x80, 0x9F) ? 3 : 0;
        } else if (lead == 0xF0) {
            length = continuation(_pos + 1, 0x90, 0xBF) ? 4 : 0;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else if (lead == 0xF4) {
            length = continuation(_pos + 1, 0x80, 0x8F) ? 4 : 0;
        }
        if (length == 0) return false;
        for (std::size_t i = 1; i < length; ++i)
            if (!continuation(_pos + i, 0x80, 0xBF)) return false;
        _pos += length;
        return true;
    }

    // The bytes a string holds as they stand: printable ASCII but the quote
    // and the backslash.
    static constexpr std::array<bool, 256> kPlainBytes = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    // A string from its opening quote; its text, escapes decoded, in `out`.
    bool String(std::string& out) {
        ++_pos;
        std::size_t run = _pos;
        const std::size_t size = _text.size();
        for (;;) {
            while (_pos < size && kPlainBytes[static_cast<unsigned char>(_text[_pos])]) ++_pos;
            if (_pos >= size) return false;
            const unsigned char c = static_cast<unsigned char>(_text[_pos]);
            if (c == '"') {
                out.append(_text, run, _pos - run);
                ++_pos;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                out.append(_text, run, _pos - run);
                ++_pos;
                if (!Escape(out)) return false;
                run = _pos;
            } else if (!Utf8Sequence()) {  // a byte from 0x80 on
                return false;
            }
        }
    }

    std::string_view _text;
    Sink& _sink;
    std::size_t _pos = 0;
    int _depth = 0;
    int _maxDepth = kMaxDepth;
};

}  // namespace Engine
