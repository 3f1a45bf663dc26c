// Asset packs. Any bytes written as a pack file open as a pack or are
// refused; a refused file opens nothing. The header check of a download
// agrees with opening: a pack that opens is recognised and complete. Every
// entry an opened pack lists loads or is missing, and reads back as many
// bytes as its index gives.
#include <fstream>

#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackFormat.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::AssetPack;
    const std::filesystem::path file = FuzzTesting::Environment() / "fuzz.engine3d";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string_view bytes = FuzzTesting::Text(data, size);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const Engine::AssetPackFormat::FileCheck check = Engine::AssetPackFormat::CheckFile(file);
    AssetPack* pack = AssetPack::LoadFromFile(file);
    if (pack == nullptr) {
        FUZZ_CHECK(AssetPack::GetAllLoadedAssetPacks().empty());
        FUZZ_CHECK(AssetPack::GetLoaded("fuzz") == nullptr);
        return 0;
    }
    FUZZ_CHECK(check.recognised && check.complete && !check.legacy);
    FUZZ_CHECK(AssetPack::GetLoaded("fuzz") == pack);
    const std::vector<std::string> names = pack->GetAllAssetNames();
    FUZZ_CHECK(names.size() == pack->entries().size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const AssetPack::Entry& entry = pack->entries()[i];
        FUZZ_CHECK(entry.name == names[i] && pack->Contains(names[i]));
        FUZZ_CHECK(!pack->GetAssetTypeName(names[i]).empty());
        const std::optional<std::string> bytes = pack->ReadBytes(names[i]);
        FUZZ_CHECK(bytes && bytes->size() == entry.length);
        if (Engine::Object* asset = pack->LoadAsset(names[i])) FUZZ_CHECK(Engine::IsAlive(asset));
        for (Engine::Object* item : pack->LoadAssetWithSubAssets(names[i])) FUZZ_CHECK(Engine::IsAlive(item));
    }
    for (Engine::Object* asset : pack->LoadAllAssets()) FUZZ_CHECK(Engine::IsAlive(asset));
    pack->Unload(true);
    FUZZ_CHECK(AssetPack::GetLoaded("fuzz") == nullptr);
    return 0;
}
