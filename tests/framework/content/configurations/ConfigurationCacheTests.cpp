// The configuration cache's layout and its rules for hostile names and full
// disks, and the client locale's persisted codes and GDPR decision.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/configurations/constants/CountryCodes.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/hardware/IStorage.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using Tamsel::Configurations::DataServerClientCache;
using Tamsel::Configurations::DataServerClientLocale;
namespace fs = std::filesystem;

/// A storage device that reports a fixed number of free bytes.
class CacheTestFixedStorage : public Tamsel::Hardware::IStorage {
public:
    explicit CacheTestFixedStorage(std::int64_t free) : m_Free(free) {}
    std::int64_t AvailableFreeSpace() const override { return m_Free; }
    std::int64_t TotalSize() const override { return m_Free; }

private:
    std::int64_t m_Free;
};

// Fixes the version and the locale before each test, so the expected paths can be written out in
// full.
class ConfigurationCacheTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::setVersion("2");
        locale.SetCountryCode("FR");
        locale.SetRegionCode("");
    }
    void TearDown() override {
        // The registry is static, so a hardware service registered by one test would otherwise
        // limit the disk space of the next.
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }
    // Until this is called no hardware service is set by the fixture, and writes go to disk
    // without a space limit.
    void RegisterStorage(std::int64_t free) {
        auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
        hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<CacheTestFixedStorage>(free));
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    }
    fs::path Root() const { return dataDir() / "DataServerClient"; }

    DataServerClientLocale locale;
};

TEST_F(ConfigurationCacheTest, AKeyLivesUnderVersionKeyCountryAndRegion) {
    DataServerClientCache cache(Root(), locale);
    // Below the root come version, key, country and region. The region set in SetUp appears as XX,
    // the code for unknown.
    EXPECT_EQ(cache.GetFilePath("K"), Root() / "2" / "K" / "FR" / "XX" / "K.json");
    // Only the file name is shortened; the folder keeps the whole key, so "Shop.v2" and "Shop.v3"
    // both end in Shop.json yet stay apart.
    EXPECT_EQ(cache.GetFilePath("Shop.v2"), Root() / "2" / "Shop.v2" / "FR" / "XX" / "Shop.json")
        << "the file name loses what follows the key's last dot";
    EXPECT_EQ(cache.GetFilePath(""), std::nullopt);
    // Nothing has created these folders yet, so the write has to make them itself.
    cache.Write("K", "text");
    EXPECT_EQ(Engine::FileUtil::ReadAll(Root() / "2" / "K" / "FR" / "XX" / "K.json"), "text");
}

TEST_F(ConfigurationCacheTest, NamesFromTheServerAndFromKeysStayInsideTheCache) {
    DataServerClientCache cache(Root(), locale);
    struct Case {
        std::string country, region, key;
    };
    // Together the cases cover climbing with "..", both kinds of slash, an absolute path, a
    // control character, non-ASCII letters, lone dots, and a name of 300 characters, longer than
    // common file systems accept.
    const Case cases[] = {
        {"..", "../../../etc", "K"},         {"/", "a/b\\c", "K"},          {"FR", "Île-de-France", "../K"},
        {"FR", std::string(300, 'r'), ".."}, {"FR", "x\ny", "/etc/passwd"}, {"FR", ".", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country + " | " + c.region + " | " + c.key);
        locale.SetCountryCode(c.country);
        locale.SetRegionCode(c.region);
        const auto path = cache.GetFilePath(c.key);
        ASSERT_TRUE(path.has_value());
        // Containment is checked before the write, and the write then proves that the file system
        // takes the name.
        EXPECT_TRUE(Engine::FileUtil::IsReallyInside(*path, Root()));
        // Checking each part on its own catches a dot folder even where the path as a whole would
        // still resolve to a place inside the root.
        for (const auto& part : path->lexically_relative(Root())) {
            EXPECT_NE(part, "..");
            EXPECT_NE(part, ".");
            EXPECT_LE(part.string().size(), 130u);
        }
        cache.Write(c.key, "payload");
        EXPECT_TRUE(fs::is_regular_file(*path));
    }
    // Distinct texts give distinct folders.
    EXPECT_NE(DataServerClientCache::SafeName("a/b"), DataServerClientCache::SafeName("a%2Fb"));
    // The two UTF-8 bytes of "ü", C3 and BC, are escaped one by one, while ASCII letters and the
    // hyphen stay. The '%' itself must be escaped too, or "a/b" and "a%2Fb" would share a folder.
    EXPECT_EQ(DataServerClientCache::SafeName("Baden-Württemberg"), "Baden-W%C3%BCrttemberg");
}

TEST_F(ConfigurationCacheTest, TooLittleSpaceKeepsTheTextInMemoryAndTheOldFileOnDisk) {
    DataServerClientCache cache(Root(), locale);
    cache.Write("K", "old");
    // Comes after the first write, so "old" is on disk before space runs short. The next text has
    // 10 bytes and only 5 are free.
    RegisterStorage(5);
    cache.Write("K", "newer text");
    EXPECT_EQ(cache.Read("K"), "newer text");
    EXPECT_EQ(Engine::FileUtil::ReadAll(*cache.GetFilePath("K")), "old");
    EXPECT_EQ(DataServerClientCache::GetAvailableFreeSpace(
                  Tamsel::Core::CoreServices::Get<Tamsel::Hardware::IHardwareService>().get()),
              5);
    // A service without a storage device reports -1, which keeps "not known" apart from a full
    // disk with 0 bytes.
    HardwareTesting::FixedHardwareService empty;
    EXPECT_EQ(DataServerClientCache::GetAvailableFreeSpace(&empty), -1) << "no storage device";
}

TEST_F(ConfigurationCacheTest, ReadsComeFromMemoryAfterTheFirstAndDeleteForgetsThem) {
    DataServerClientCache cache(Root(), locale);
    cache.Write("K", "v1");
    fs::create_directories(Root());
    // Written after the current file and with other text, so the read below shows that the current
    // layout wins over the older one.
    Engine::FileUtil::WriteAllAtomic(*cache.GetLegacyFilePath("K"), "legacy");
    {
        // A new cache has nothing in memory, so its first read must go to disk; the file is then
        // changed behind its back to show that the second read does not.
        DataServerClientCache fresh(Root(), locale);
        EXPECT_EQ(fresh.Read("K"), "v1");
        Engine::FileUtil::WriteAllAtomic(*fresh.GetFilePath("K"), "changed on disk");
        EXPECT_EQ(fresh.Read("K"), "v1") << "read from disk at most once a run";
    }
    cache.Write("K", "v2");
    EXPECT_FALSE(fs::exists(*cache.GetLegacyFilePath("K"))) << "a write removes the older layout's file";
    // The older file is already gone through the write above, so after this neither memory, disk
    // nor the older layout can supply a text.
    cache.Delete("K");
    EXPECT_FALSE(fs::exists(*cache.GetFilePath("K")));
    EXPECT_EQ(cache.Read("K"), "") << "a deleted copy is not handed out again";
    cache.Write("K", "v3");
    // Without a key the whole root folder goes, and the texts in memory with it.
    cache.Delete();
    EXPECT_FALSE(fs::exists(Root()));
    EXPECT_EQ(cache.Read("K"), "");
}

TEST_F(ConfigurationCacheTest, TheLocaleKeepsItsCodesThroughTheSaveManager) {
    auto* manager = Tamsel::Saving::SaveManager::Instance();
    DataServerClientLocale first;
    EXPECT_EQ(first.CountryCode(), "XX") << "first launch";
    first.SetCountryCode("CA");
    first.SetRegionCode("Quebec");
    // Stands for the next launch: it shares nothing with the first object but the save manager, so
    // the codes must have been saved.
    DataServerClientLocale next;
    EXPECT_EQ(next.CountryCode(), "CA");
    EXPECT_EQ(next.RegionCode(), "Quebec");
    next.SetCountryCode("");
    EXPECT_EQ(next.CountryCode(), "XX");
    EXPECT_EQ(manager->Load(DataServerClientLocale::CountryCodeSaveKey, ""), "XX");
    // Plants a value that the locale does not know of. If setting the same code again saved
    // anything, the marker would be overwritten with "XX".
    manager->Save(DataServerClientLocale::CountryCodeSaveKey, "marker");
    next.SetCountryCode("XX");
    EXPECT_EQ(manager->Load(DataServerClientLocale::CountryCodeSaveKey, ""), "marker")
        << "an unchanged code saves nothing";
}

TEST_F(ConfigurationCacheTest, GdprDependsOnTheCountryCode) {
    // Pins the size of the list, so that a country added or lost by accident is noticed.
    EXPECT_EQ(Tamsel::Configurations::Constants::CountryCodes::GDPR.size(), 65u);
    struct Case {
        const char* code;
        bool required;
    };
    // The codes are compared exactly, so lower-case "fr" does not count, and an empty or unknown
    // country needs no compliance.
    for (const Case c : {Case{"FR", true}, Case{"GB", true}, Case{"JE", true}, Case{"CH", false}, Case{"fr", false},
                         Case{"", false}, Case{"XX", false}}) {
        EXPECT_EQ(DataServerClientLocale::IsGDPRComplianceRequired(c.code), c.required) << c.code;
    }
    EXPECT_TRUE(DataServerClientLocale::IsUnknownCountryCode("XX"));
}

}  // namespace
