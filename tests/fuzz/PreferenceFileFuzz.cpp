// The preference store's file. Any text either is refused (the store then
// starts fresh) or reads as entries that write a file which reads back as
// the same entries and writes the same text again: nothing read is lost.
#include "engine/PlayerPrefsFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Engine::PlayerPrefsFile::Contents;
using Engine::PlayerPrefsFile::UnknownEntry;
using Engine::PlayerPrefsFile::Value;

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* number = std::get_if<int>(&a)) return *number == std::get<int>(b);
    if (const auto* number = std::get_if<float>(&a)) return *number == std::get<float>(b);
    if (const auto* text = std::get_if<std::string>(&a)) return *text == std::get<std::string>(b);
    return std::get<UnknownEntry>(a).json == std::get<UnknownEntry>(b).json;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Contents> contents = Engine::PlayerPrefsFile::Parse(FuzzTesting::Text(data, size));
    if (!contents) return 0;
    const std::string written = Engine::PlayerPrefsFile::Write(*contents);
    const std::optional<Contents> again = Engine::PlayerPrefsFile::Parse(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->values.size() == contents->values.size());
    for (const auto& [key, value] : contents->values) {
        const auto found = again->values.find(key);
        FUZZ_CHECK(found != again->values.end());
        FUZZ_CHECK(SameValue(value, found->second));
    }
    FUZZ_CHECK(again->otherMembers == contents->otherMembers);
    FUZZ_CHECK(Engine::PlayerPrefsFile::Write(*again) == written);
    return 0;
}
