// The safe enumeration converter: names written and read back, anything
// else read as the default value.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/grid/files/StageData.h"
#include "game/menus/SafeStringEnumConverter.h"
#include "game/menus/Seasonal.h"

namespace {

using Tamsel::Racing::eMapQuality;
using Tamsel::Racing::SafeStringEnumConverter;
using Tamsel::Racing::RXMainMenu::SeasonalID;

// Tests the converter first on single values and then inside a JSON record, where an unreadable
// enumeration field must not make the whole read fail. The record has its own nlohmann serializer,
// so get<RecordWithGrade>() goes through ReadJson with BASIC as the default.
struct RecordWithGrade {
    eMapQuality Grade = eMapQuality::NONE;
};

}  // namespace

// A specialization can't be declared inside the unnamed namespace, so that is closed before it and
// opened again after. It also has to stand before the first get<RecordWithGrade>().
template <>
struct nlohmann::adl_serializer<RecordWithGrade> {
    static void from_json(const nlohmann::json& json, RecordWithGrade& record) {
        // A record without the field passes a JSON null on, which is no name and so reads as
        // BASIC, not as the member's own initial NONE.
        record.Grade =
            SafeStringEnumConverter<eMapQuality>(eMapQuality::BASIC).ReadJson(json.value("Grade", nlohmann::json()));
    }
};

namespace {

TEST(SafeStringEnumConverterTest, NamesRoundTripAndEverythingElseReadsAsTheDefault) {
    // SKYVANE isn't the zero value, so reading it back from a bad text shows that the default
    // given here is the one used.
    const SafeStringEnumConverter<SeasonalID> converter(SeasonalID::SKYVANE);
    for (SeasonalID id : {SeasonalID::NONE, SeasonalID::WINTER, SeasonalID::SKYVANE}) {
        const nlohmann::json written = converter.WriteJson(id);
        ASSERT_TRUE(written.is_string());
        EXPECT_EQ(converter.ReadJson(written), id);
        EXPECT_EQ(converter.ReadJson(nlohmann::json::parse(written.dump())), id);
    }
    EXPECT_EQ(converter.WriteJson(static_cast<SeasonalID>(42)), "42") << "a value without a name: its number";
    // A name counts only as an exact string. The number texts matter most: WriteJson can write 42
    // as text, but ReadJson doesn't turn such a text back into a value.
    const char* others[] = {"2",    R"("2")", R"("Winter")",   R"("winter")",    R"("WINTR")", R"(" WINTER")",
                            "true", "null",   R"(["WINTER"])", R"({"WINTER":1})"};
    for (const char* text : others)
        EXPECT_EQ(converter.ReadJson(nlohmann::json::parse(text)), SeasonalID::SKYVANE) << text;
    EXPECT_EQ(SafeStringEnumConverter<SeasonalID>().ReadJson(nlohmann::json("WINTR")), SeasonalID::NONE)
        << "without a default: the zero value";

    EXPECT_TRUE(converter.CanConvert(typeid(SeasonalID)));
    EXPECT_FALSE(converter.CanConvert(typeid(eMapQuality)));
    EXPECT_FALSE(converter.CanConvert(typeid(int)));
    EXPECT_TRUE(converter.CanRead() && converter.CanWrite());
}

TEST(SafeStringEnumConverterTest, ABadFieldLeavesTheRestOfTheRecordReadable) {
    EXPECT_EQ(nlohmann::json::parse(R"({"Grade":"EPIC"})").get<RecordWithGrade>().Grade, eMapQuality::EPIC);
    EXPECT_EQ(nlohmann::json::parse(R"({"Grade":"EPIC_PLUSS"})").get<RecordWithGrade>().Grade, eMapQuality::BASIC);
    EXPECT_EQ(nlohmann::json::parse(R"({"Grade":3})").get<RecordWithGrade>().Grade, eMapQuality::BASIC);
    EXPECT_EQ(nlohmann::json::parse(R"({})").get<RecordWithGrade>().Grade, eMapQuality::BASIC);

    using Serializer = SafeStringEnumConverter<SeasonalID>::Serializer<SeasonalID::NONE>;
    nlohmann::json json;
    Serializer::to_json(json, SeasonalID::EASTER);
    EXPECT_EQ(json, "EASTER");
    // Starts as WINTER, so the NONE below must have been written by from_json.
    SeasonalID read = SeasonalID::WINTER;
    Serializer::from_json(nlohmann::json("Easter"), read);
    EXPECT_EQ(read, SeasonalID::NONE);
}

}  // namespace
