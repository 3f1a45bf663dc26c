// An answer of the account server as the cloud requests read it, whatever
// the server sends: a validation's account id is short and plain or
// refused; a read's or an update's table is the one asked for or refused,
// never nested deeper than the limit; and a table taken in travels back
// the same, sent as an update's content and read again.
#include <string>

#include "framework/content/cloud/CloudRequest.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Saving::Cloud::CloudRequest;
using Tamsel::Saving::Cloud::KeyValue;
using Tamsel::Saving::Cloud::TableKey;

bool PlainAccountIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~!$&()*+,;=:@/").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::string_view input = FuzzTesting::Text(data, size);

    if (const auto id = CloudRequest::ReadAccountId(input)) {
        FUZZ_CHECK(*id == input && id->size() <= CloudRequest::MaxAccountIdLength);
        for (char c : *id) FUZZ_CHECK(PlainAccountIdCharacter(c));
    }

    std::string why;
    const auto parsed = CloudRequest::ParseTable(input, &why);
    FUZZ_CHECK(parsed.has_value() == why.empty());
    if (!parsed) {
        FUZZ_CHECK(!CloudRequest::ReadTableAnswer(input, "read", "Profile"));
        return 0;
    }
    // Only the table asked for is taken.
    FUZZ_CHECK(!CloudRequest::ReadTableAnswer(input, "read", parsed->TableName + "~"));
    const auto table = CloudRequest::ReadTableAnswer(input, "read", parsed->TableName);
    FUZZ_CHECK(table && table->TableName == parsed->TableName && table->SaveKeys.size() <= parsed->SaveKeys.size());
    for (const KeyValue& key : table->SaveKeys) FUZZ_CHECK(!key.KeyName.empty() && key.Value.has_value());

    // What the service keeps goes out as an update and, answered back, reads the same.
    const std::string content = CloudRequest::ContentJson(*table, "update");
    const auto again = CloudRequest::ReadTableAnswer(content, "update", table->TableName);
    FUZZ_CHECK(again.has_value());
    std::size_t next = 0;
    for (const KeyValue& key : table->SaveKeys) {
        if (key.IsWildcard) continue;
        FUZZ_CHECK(next < again->SaveKeys.size());
        const KeyValue& back = again->SaveKeys[next++];
        FUZZ_CHECK(back.KeyName == key.KeyName && back.Type == key.Type && back.Value == key.Value);
    }
    FUZZ_CHECK(next == again->SaveKeys.size());
    (void)CloudRequest::ContentJson(*table, "read");
    return 0;
}
