// Locales: parsing and formatting tags, the one-sided matching of the
// records, the code ordinals, the reference tables (also against
// iso-codes), legacy language strings and the case-blind locale map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "framework/content/localization/LegacyLocaleUtility.h"
#include "framework/content/localization/Locale.h"
#include "framework/content/localization/Localized.h"
#include "framework/content/localization/ReferenceData.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/localization/LocalizationTestSupport.h"

namespace {

using namespace Tamsel::Localization::Locales;
using LocalizationTesting::L;
using Lang = LanguageCodes::ISO6391::Alpha2;

// Adds nothing to its base; TEST_F takes the suite name from the fixture class, so the tests below
// get a name of their own.
class LocaleTest : public LocalizationTesting::LocalizationTest {};

}  // namespace

// The language comes first and must be a known two-letter code; script and region may follow in
// either order and come out script first. A numeric region becomes letters where it has them (840
// gives US) and stays a number otherwise (419). A second script or region, an unknown part or an
// empty part is dropped. Three-letter languages, the old codes iw and in, and an underscore give
// no locale.
TEST_F(LocaleTest, TagsParseToTheirNormalForm) {
    struct Case {
        const char* text;
        const char* id;  // nullptr: no locale
    } cases[] = {
        {"zh-hans-cn", "zh-Hans-CN"},
        {"zh-CN-Hans", "zh-Hans-CN"},
        {"zh-TW-Hant", "zh-Hant-TW"},
        {"en-840", "en-US"},
        {"ES-419", "es-419"},
        {"fr-ca", "fr-CA"},
        {"en", "en"},
        {"en-US-GB", "en-US"},
        {"en-Latn-Cyrl", "en-Latn"},
        {"en-US-POSIX", "en-US"},
        {"en-", "en"},
        {"en--US", "en-US"},
        {"he", "he"},
        {"id", "id"},
        {"iw", nullptr},
        {"in", nullptr},
        {"eng", nullptr},
        {"en_US", nullptr},
        {"", nullptr},
        {"-US", nullptr},
    };
    for (const auto& c : cases) {
        const auto locale = Locale::Parse(std::string_view(c.text));
        if (c.id == nullptr) {
            EXPECT_FALSE(locale.has_value()) << c.text;
        } else {
            // Asserted because the next line reads through the optional, which is undefined when
            // it is empty.
            ASSERT_TRUE(locale.has_value()) << c.text;
            EXPECT_EQ(locale->ID, c.id) << c.text;
        }
    }
    // A null pointer throws, unlike the empty string, which only gives no locale. The cast selects
    // the const char overload.
    EXPECT_THROW(Locale::Parse(static_cast<const char*>(nullptr)), Tamsel::ArgumentNullException);
}

// A tag carries few codes; the tables fill in the rest. The 840 of "en-840" brings US, USA and
// "United States", and "en" brings ENG and "English".
TEST_F(LocaleTest, ParsingCompletesTheRecordsFromTheTables) {
    const Locale us = L("en-840");
    EXPECT_EQ(us.Region.Alpha2, RegionCodes::ISO31662::Alpha2::US);
    EXPECT_EQ(us.Region.Alpha3, RegionCodes::ISO31662::Alpha3::USA);
    EXPECT_EQ(us.Region.Name, "United States");
    EXPECT_EQ(us.Language.Alpha3B, LanguageCodes::ISO6392::Alpha3B::ENG);
    EXPECT_EQ(us.Language.Name, "English");
    const Locale latin = L("es-419");
    EXPECT_EQ(latin.Region.Numeric, RegionCodes::Unm49::Numeric::_419);
    EXPECT_EQ(latin.Region.Name, "Latin America and the Caribbean") << "a UN area appended to the regions";
    // An area such as 419 has a number but no letter code, so code that needs Alpha2 must be ready
    // for None.
    EXPECT_EQ(latin.Region.Alpha2, RegionCodes::ISO31662::Alpha2::None);
    EXPECT_EQ(L("de").Language.Alpha3T, LanguageCodes::ISO6392::Alpha3T::DEU);
    EXPECT_EQ(L("zh-Hans").Script.Name, "Han (Simplified variant)");
    // The whole text is fixed here. French shows both three-letter forms, FRE and FRA, and a tag
    // without region or script prints them with None and empty names instead of leaving them out.
    EXPECT_EQ(L("fr").ToString(),
              "Locale (ID=\"fr\", Language=Language (Alpha2=FR, Alpha3B=FRE, Alpha3T=FRA, Name=\"French\"), "
              "Region=Region (Alpha2=None, Alpha3=None, Name=\"\", Numeric=None), "
              "Script=Script (Alpha4=None, Name=\"\"))");
    const auto a = Locale::Parse("fr-CA"), b = Locale::Parse("fr-CA");
    // Compares addresses: each call returns an object of its own, so equality has to be judged by
    // ID.
    EXPECT_NE(&*a, &*b);
    EXPECT_EQ(a->ID, b->ID);
}

// The values are positions in the sorted list, not the codes' own numbers: _419 has the value 151.
// Adding or removing a code shifts all later ones, and a table may give a code by its position, so
// such a change would alter the meaning of stored data.
TEST_F(LocaleTest, CodesAreOrdinalsInAscendingOrder) {
    EXPECT_EQ(static_cast<int>(Lang::EN), 38);
    EXPECT_EQ(static_cast<int>(Lang::ES), 40);
    EXPECT_EQ(static_cast<int>(Lang::JA), 75);
    EXPECT_EQ(static_cast<int>(Lang::KO), 85);
    EXPECT_EQ(static_cast<int>(Lang::LA), 92);
    EXPECT_EQ(static_cast<int>(Lang::TH), 159);
    EXPECT_EQ(static_cast<int>(Lang::ZH), 183);
    EXPECT_EQ(static_cast<int>(RegionCodes::Unm49::Numeric::_001), 1);
    EXPECT_EQ(static_cast<int>(RegionCodes::Unm49::Numeric::_419), 151);
    EXPECT_EQ(static_cast<int>(ScriptCodes::ISO15924::Alpha4::HANS), 57);
    EXPECT_EQ(static_cast<int>(ScriptCodes::ISO15924::Alpha4::HANT), 58);
    // The counts catch a code added to or lost from the end of a list, which the positions above
    // would miss. The Alpha3T list is short because only languages whose two three-letter codes
    // differ have one.
    EXPECT_EQ(CodeNames<Lang>::Count, 184);
    EXPECT_EQ(CodeNames<LanguageCodes::ISO6392::Alpha3B>::Count, 487);
    EXPECT_EQ(CodeNames<LanguageCodes::ISO6392::Alpha3T>::Count, 20);
    EXPECT_EQ(CodeNames<RegionCodes::ISO31662::Alpha2>::Count, 249);
    EXPECT_EQ(CodeNames<RegionCodes::ISO31662::Alpha3>::Count, 249);
    EXPECT_EQ(CodeNames<RegionCodes::ISO31662::Numeric>::Count, 249);
    EXPECT_EQ(CodeNames<RegionCodes::Unm49::Numeric>::Count, 282);
    EXPECT_EQ(CodeNames<ScriptCodes::ISO15924::Alpha4>::Count, 199);
    EXPECT_EQ(CodeNames<ScriptCodes::ISO15924::Numeric>::Count, 199);
    EXPECT_EQ(CodeName(Lang::BH), "BH") << "the withdrawn code is kept";
}

// Equality here is not symmetric, so the order of operands matters. The bare record tests EN alone
// and matches; the full one also asks for ENG, which the bare one lacks, and does not.
TEST_F(LocaleTest, RecordsMatchOneSidedOnTheCodesTheyHave) {
    const Language english(Lang::EN, LanguageCodes::ISO6392::Alpha3B::ENG);
    const Language bare(Lang::EN);
    EXPECT_TRUE(bare == english) << "only the codes set on the left are tested";
    EXPECT_FALSE(english == bare);
    // An empty region is no wildcard: it equals another empty one but not Canada, although it has
    // no code set that could differ.
    EXPECT_TRUE(Region() == Region());
    EXPECT_FALSE(Region() == L("fr-CA").Region);
    EXPECT_FALSE(L("fr-CA").Region == Region());
    Language named = bare;
    named.Name = "Anything";
    EXPECT_TRUE(named == english) << "names take no part";
    // A language needs a code, whereas Region can be made empty with its default constructor.
    EXPECT_THROW(Language(Lang::None), Tamsel::ArgumentException);
    // Without a two-letter code the tag falls back to the three-letter one. With no code at all
    // there is no tag, which is nullopt and not an empty string.
    EXPECT_EQ(Region(RegionCodes::ISO31662::Alpha2::None, RegionCodes::ISO31662::Alpha3::CAN,
                     RegionCodes::Unm49::Numeric::None)
                  .GetTag(),
              "CAN");
    EXPECT_EQ(Region().GetTag(), std::nullopt);
    EXPECT_EQ(Script(ScriptCodes::ISO15924::Alpha4::LATN).GetTag(), "Latn");
}

TEST_F(LocaleTest, AMissingOrBrokenTableLeavesTheCodesGiven) {
    Engine::ScopedLogCapture log;
    // A parse failure is reported by a false result and an error in the log that carries the name
    // passed as second argument.
    EXPECT_FALSE(ReferenceData::ParseLanguages("{\"Items\": ", "Broken"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Broken"));
    // Well-formed JSON without a single entry also counts as a failure.
    EXPECT_FALSE(ReferenceData::ParseScripts(R"({"Items": []})", "Empty"));
    // The code may be a number, taken as the enum's position, or a name, matched whatever its
    // case.
    const auto scripts =
        ReferenceData::ParseScripts(R"({"Items": [{"Name": "Latin", "Alpha4": 85}, {"Alpha4": "Hans"}]})", "S");
    ASSERT_TRUE(scripts);
    EXPECT_EQ((*scripts)[0].Alpha4, static_cast<ScriptCodes::ISO15924::Alpha4>(85)) << "a code given by its number";
    EXPECT_EQ((*scripts)[1].Alpha4, ScriptCodes::ISO15924::Alpha4::HANS);
    const Region given(RegionCodes::ISO31662::Alpha2::CA, RegionCodes::ISO31662::Alpha3::None,
                       RegionCodes::Unm49::Numeric::None);
    // With no entry to complete it, the record comes back as given: the code CA is kept and the
    // name is empty, so a lookup never loses what the caller had.
    EXPECT_EQ(ReferenceData::Get(std::vector<Region>{}, given).Alpha2, RegionCodes::ISO31662::Alpha2::CA);
    EXPECT_TRUE(ReferenceData::Get(std::vector<Region>{}, given).Name.empty());
}

TEST_F(LocaleTest, ATableIsReadAsAParsedDocumentWouldBe) {
    // The last of a repeated member or "Items" holds; entries that are no
    // objects and values nested in an entry are passed over.
    const auto regions = ReferenceData::ParseRegions(
        R"({"Items": [{"Alpha2": "XX"}], "Other": [{"Alpha2": "DE"}],
            "Items": [7, [{"Alpha2": "FR"}],
                      {"Name": "Canada", "Alpha2": "US", "Extra": {"Alpha2": "MX", "Name": "x"}, "Alpha2": "CA",
                       "Numeric": "_124", "Alpha3": 5.5},
                      {"Alpha2": "US", "Alpha2": null, "Alpha3": "USA", "Name": ["United States"]}]})",
        "Regions");
    ASSERT_TRUE(regions);
    // Of the last "Items", the 7 and the inner array are skipped and two objects remain. Neither
    // XX from the first "Items" nor DE from "Other" is counted.
    ASSERT_EQ(regions->size(), 2u);
    EXPECT_EQ((*regions)[0].Name, "Canada");
    // Alpha2 appears as US, then as MX inside "Extra", then as CA. The nested one is ignored and
    // the last one on the entry's own level holds.
    EXPECT_EQ((*regions)[0].Alpha2, RegionCodes::ISO31662::Alpha2::CA);
    EXPECT_EQ((*regions)[0].Numeric, RegionCodes::Unm49::Numeric::_124);
    EXPECT_EQ((*regions)[0].Alpha3, RegionCodes::ISO31662::Alpha3::None) << "a number that is no integer";
    // The later null overrides the earlier US, so a repeated member can also clear a code. In the
    // same way a name given as an array is left empty, not taken from its first element.
    EXPECT_EQ((*regions)[1].Alpha2, RegionCodes::ISO31662::Alpha2::None);
    EXPECT_EQ((*regions)[1].Alpha3, RegionCodes::ISO31662::Alpha3::USA);
    EXPECT_TRUE((*regions)[1].Name.empty());

    Engine::ScopedLogCapture log;
    // Four texts that must be refused as a whole, though three of them contain a good entry: a
    // later "Items" that is an object, a root that is an array, text after the end, and a comma
    // before the closing bracket.
    for (const char* text : {R"({"Items": [{"Alpha4": "Latn"}], "Items": {}})", R"([{"Items": []}])",
                             R"({"Items": [{"Alpha4": "Latn"}]} trailing)", R"({"Items": [{"Alpha4": "Latn"},]})"})
        EXPECT_FALSE(ReferenceData::ParseScripts(text, "Bad")) << text;
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Bad"));
}

TEST_F(LocaleTest, TheTablesHoldWhatIsoCodesPublishes) {
    const std::filesystem::path iso = "/usr/share/iso-codes/json";
    if (!std::filesystem::exists(iso / "iso_3166-1.json")) GTEST_SKIP() << "iso-codes is not installed";
    auto& data = ReferenceData::Instance();
    data.EnsureLoaded();
    ASSERT_TRUE(data.IsLoaded());
    std::ifstream countriesFile(iso / "iso_3166-1.json");
    // Taken by value on purpose: the parsed document is a temporary, and a reference to its member
    // would dangle after this line.
    const auto countries = nlohmann::json::parse(countriesFile)["3166-1"];
    std::size_t checked = 0;
    for (const auto& country : countries) {
        const auto alpha2 = ParseCode<RegionCodes::ISO31662::Alpha2>(country["alpha_2"].get<std::string>(), false);
        ASSERT_TRUE(alpha2) << country["alpha_2"];
        // Only the two-letter code is given, so the other codes compared below can come only from
        // the table.
        const Region found =
            data.GetRegion(Region(*alpha2, RegionCodes::ISO31662::Alpha3::None, RegionCodes::Unm49::Numeric::None));
        EXPECT_EQ(CodeName(found.Alpha3), country["alpha_3"].get<std::string>());
        // Enum names cannot start with a digit, hence the underscore: "124" in the file is _124
        // here, with leading zeros kept.
        EXPECT_EQ(CodeName(found.Numeric), "_" + country["numeric"].get<std::string>());
        ++checked;
    }
    // Without this count, an empty list would let the loop pass with nothing checked.
    EXPECT_EQ(checked, 249u);
    std::ifstream languagesFile(iso / "iso_639-2.json");
    std::set<std::string> twoLetter;
    // The document is kept in a variable so that it lives as long as the loop over its member.
    const auto languages = nlohmann::json::parse(languagesFile);
    for (const auto& language : languages["639-2"])
        if (language.contains("alpha_2")) twoLetter.insert(language["alpha_2"].get<std::string>());
    // The same number as the two-letter codes counted in the enum; the loop that follows then
    // shows that each of them parses.
    EXPECT_EQ(twoLetter.size(), 184u);
    for (const auto& code : twoLetter) EXPECT_TRUE(Locale::Parse(std::string_view(code))) << code;
}

// Older strings use underscores and any letter case. ES_LA becomes es-419, a Chinese script is
// kept while the TW region is dropped, and a third part as in PT_br_x is ignored. Blank text gives
// no tag.
TEST_F(LocaleTest, LegacyLanguageStrings) {
    struct Case {
        const char* text;
        std::optional<std::string> tag;
    } cases[] = {{"ES_LA", "es-419"},    {"zh_TW_hant", "zh-Hant"},
                 {"ZH_HANS", "zh-Hans"}, {"zh_TW", "zh"},
                 {"fr_ca", "fr-CA"},     {"fr", "fr"},
                 {"PT_br_x", "pt-BR"},   {"EN", "en"},
                 {"  ", std::nullopt},   {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(LegacyLocaleUtility::GetProperLanguageString(c.text), c.tag) << c.text;
    // This check does depend on case: "EN" is a legacy code and "en" is not, although the
    // conversion above accepts lower case as well.
    EXPECT_TRUE(LegacyLocaleUtility::IsLegacyLanguageCode("EN"));
    EXPECT_TRUE(LegacyLocaleUtility::IsLegacyLanguageCode("FR_CA"));
    EXPECT_FALSE(LegacyLocaleUtility::IsLegacyLanguageCode("en"));
    EXPECT_FALSE(LegacyLocaleUtility::IsLegacyLanguageCode("XX"));
}

TEST_F(LocaleTest, LocalizedValuesAreKeyedWithoutCase) {
    Tamsel::Localization::Assets::Localized<int> values;
    values.Set(L("zh-Hans"), 1);
    Locale lower = L("zh-Hans");
    // The ID is changed after parsing, because parsing "zh-hans" would restore the normal form and
    // the two keys would be identical.
    lower.ID = "zh-hans";
    EXPECT_EQ(values.Get(lower), 1);
    values.Set(lower, 2);
    EXPECT_EQ(values.Content.size(), 1u) << "the same entry is replaced";
    EXPECT_EQ(values.Get(L("zh-Hans")), 2);
    // A missing entry reads as 0, so Get alone cannot tell it from a stored 0.
    EXPECT_EQ(values.Get(L("fr")), 0) << "the type's default";
}
