// The signed save file. The first byte chooses the case:
// - even: the bytes are the file itself. Loading it over a file object that
//   holds good entries either refuses it (the good entries stay, untrusted
//   or still trusted) or accepts it; nothing else happens.
// - odd: the rest is the JSON text of the entries, which are signed and
//   written as this install would; the file reads back trusted with the same
//   entries, and writing it again gives the same bytes.
#include <exception>
#include <filesystem>

#include "engine/FileUtil.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SignedSaveFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Json::JsonObject;
using Tamsel::Json::TamselJson;
using Tamsel::Saving::FileStorage::SignedSaveFile;

const Tamsel::Saving::SigningTokens kFuzzTokens{"FuzzPrefix012345", "FuzzSuffix678901"};

std::string DataText(const SignedSaveFile& file) {
    const Tamsel::Json::JsonObjectPtr content = file.Content();
    return content ? SignedSaveFile::GetSignedDataJson(*content).value_or("<none>") : "<none>";
}

void LoadHostileFile(const fs::path& path, std::string_view bytes) {
    SignedSaveFile good(path, {"fuzz-device"}, kFuzzTokens);
    JsonObject entries;
    entries.Set("coins", 5);
    entries.Set("name", "racer");
    good.SetSignedData(entries);
    good.Save();
    const std::string before = DataText(good);
    FUZZ_CHECK(Engine::FileUtil::WriteAllAtomic(path, bytes));
    try {
        good.Load();
    } catch (const std::exception&) {
        FUZZ_CHECK(DataText(good) == before);  // a refused file leaves the last good state
        return;
    }
    if (!good.IsTrusted()) FUZZ_CHECK(DataText(good) == before);
    (void)good.Load("coins", 0);
    (void)good.Load("name", std::string());
    (void)good.Load("coins", 0.0f);
}

void RoundTripEntries(const fs::path& path, std::string_view json) {
    Tamsel::Json::JsonValue value;
    try {
        value = TamselJson::JSONDecode(json);
    } catch (const std::exception&) {
        return;
    }
    if (!value.IsObject()) return;
    {
        SignedSaveFile file(path, {"fuzz-device"}, kFuzzTokens);
        file.SetSignedData(*value.AsObject());
        try {
            if (!file.Save()) return;
        } catch (const std::exception&) {
            return;  // content the writer cannot write
        }
    }
    const std::optional<std::string> written = Engine::FileUtil::ReadAll(path);
    SignedSaveFile reread(path, {"fuzz-device"}, kFuzzTokens);
    try {
        reread.Load();
    } catch (const std::exception&) {
        FUZZ_CHECK(!"a file this install signed is refused");
    }
    FUZZ_CHECK(reread.IsTrusted());
    reread.Save();
    FUZZ_CHECK(Engine::FileUtil::ReadAll(path) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = FuzzTesting::Environment() / "SaveManager" / "appSaveFile.ssf";
    if (size == 0) return 0;
    const std::string_view rest = FuzzTesting::Text(data + 1, size - 1);
    if (data[0] % 2 == 0)
        LoadHostileFile(path, rest);
    else
        RoundTripEntries(path, rest);
    return 0;
}
