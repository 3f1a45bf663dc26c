// The localized string files as the localization reads them: the first byte
// chooses an XML string file (even) or a JSON one (odd). Any bytes read as a
// table or are refused without a crash, whatever their nesting or size; an
// XML file's entries have keys, and no backslash-n is left in its texts.
#include "framework/content/localization/ContentProviders.h"
#include "framework/content/localization/XmlContentProvider.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    if (size == 0) return 0;
    const std::string_view text = FuzzTesting::Text(data + 1, size - 1);
    using namespace Tamsel::Localization;
    if (data[0] % 2 == 0) {
        const std::optional<StringTable> table = XmlContentProvider::Read(text, "Fuzz.xml");
        if (!table) return 0;
        for (const auto& [key, value] : *table) {
            FUZZ_CHECK(!key.empty());
            FUZZ_CHECK(value.find("\\n") == std::string::npos);
        }
    } else {
        const std::optional<StringTable> table = IO::JsonContentProvider::Read(text, "Fuzz.json");
        if (table) FUZZ_CHECK(text.size() <= IO::IContentProvider::MAX_FILE_BYTES);
    }
    return 0;
}
