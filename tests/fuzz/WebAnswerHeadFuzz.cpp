// The head of a web answer, as libcurl hands it over line by line (each
// line of the input is one header line). Whatever the server sends, the
// status is a three-digit code or unknown, every field kept has a token for
// a name and a value that cannot start another line, and is found by its
// name in any case; a Content-Length is taken only as a whole number.
#include <algorithm>
#include <cctype>

#include "engine/net/WebAnswerHead.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    std::string_view input = FuzzTesting::Text(data, size);
    Engine::WebAnswerHead head;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        input.remove_prefix(line.size());
        const bool ended = head.ReadLine(line);
        FUZZ_CHECK(!ended || head.complete);
    }
    FUZZ_CHECK(head.status == -1 || (head.status >= 100 && head.status <= 999));
    FUZZ_CHECK(head.status == -1 || head.statusLine.starts_with("HTTP/"));
    for (const auto& [name, value] : head.headers) {
        FUZZ_CHECK(Engine::IsValidHeaderName(name) && Engine::IsValidHeaderValue(value));
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto found = head.headers.find(upper);
        FUZZ_CHECK(found != head.headers.end() && found->second == value);
        if (const std::optional<std::uint64_t> length = Engine::ParseContentLength(value))
            FUZZ_CHECK(!value.empty() && std::isdigit(static_cast<unsigned char>(value.front())) &&
                       std::isdigit(static_cast<unsigned char>(value.back())));
    }
    return 0;
}
