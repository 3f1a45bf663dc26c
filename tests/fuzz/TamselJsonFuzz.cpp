// The maker's JSON codec: any text decodes without a crash (a malformed
// number may raise its format error), and a decoded value writes a text that
// decodes again and writes the same text, compact, sorted and indented alike.
#include <exception>

#include "framework/core/json/TamselJson.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Json::JsonValue;
using Tamsel::Json::TamselJson;

void CheckWritesBackTheSame(const JsonValue& value, bool humanReadable, bool sorted) {
    const std::optional<std::string> text = TamselJson::JSONEncode(value, humanReadable, sorted);
    if (!text) return;  // a value the writer refuses (too deep)
    const JsonValue again = TamselJson::JSONDecode(*text);
    FUZZ_CHECK(TamselJson::LastDecodeSuccessful());
    FUZZ_CHECK(TamselJson::JSONEncode(again, humanReadable, sorted) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = FuzzTesting::Text(data, size);
    JsonValue value;
    try {
        value = TamselJson::JSONDecode(input);
    } catch (const std::exception&) {
        return 0;  // the codec's format error, as its callers expect
    }
    const std::string snippet = TamselJson::GetLastErrorSnippet();
    // At most 21 characters, whole ones kept at both ends: 21 bytes and at
    // most three more at each end.
    FUZZ_CHECK(snippet.size() <= 27);
    if (!TamselJson::LastDecodeSuccessful()) {
        FUZZ_CHECK(value.IsNull());
        return 0;
    }
    CheckWritesBackTheSame(value, false, false);
    CheckWritesBackTheSame(value, false, true);
    CheckWritesBackTheSame(value, true, true);
    return 0;
}
