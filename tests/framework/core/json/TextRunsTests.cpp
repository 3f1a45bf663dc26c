#include "framework/core/json/TextRuns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Json;

template <bool (*IsStop)(unsigned char)>
std::size_t BytewiseRunEnd(const std::string& text, std::size_t at) {
    while (at < text.size() && !IsStop(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Every text of up to 25 bytes with one or two chosen bytes at every pair of
// places, read from every start, ends its run where a byte-by-byte walk does.
// The chosen bytes are each stop and their neighbours (a borrow or a carry
// from one byte must not make a plain byte after it look like a stop, nor
// hide a stop).
TEST(JsonTextRuns, WordwiseRunsEndWhereBytewiseOnesDo) {
    const unsigned char bytes[] = {0x00, 0x01, 0x1F, 0x20, 0x21, '"',  '#',  '[',  '\\', ']',
                                   0x7E, 0x7F, 0x80, 0x81, 0xBF, 0xC3, 0xFE, 0xFF, 'a'};
    for (std::size_t length = 0; length <= 25; ++length) {
        for (std::size_t first = 0; first <= length; ++first) {
            for (std::size_t second = first; second <= length; ++second) {
                for (unsigned char a : bytes) {
                    for (unsigned char b : {static_cast<unsigned char>(0x7E), static_cast<unsigned char>('"'),
                                            static_cast<unsigned char>(0x1F), static_cast<unsigned char>('x')}) {
                        std::string text(length, 'q');
                        if (first < length) text[first] = static_cast<char>(a);
                        if (second < length && second != first) text[second] = static_cast<char>(b);
                        for (std::size_t at = 0; at <= length; ++at) {
                            ASSERT_EQ(TextRuns::ReaderRunEnd(text, at),
                                      BytewiseRunEnd<&TextRuns::IsReaderStop>(text, at))
                                << "reader, length " << length << ", bytes " << int(a) << "@" << first << " " << int(b)
                                << "@" << second << ", from " << at;
                            ASSERT_EQ(TextRuns::WriterRunEnd(text, at),
                                      BytewiseRunEnd<&TextRuns::IsWriterStop>(text, at))
                                << "writer, length " << length << ", bytes " << int(a) << "@" << first << " " << int(b)
                                << "@" << second << ", from " << at;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
