/*
 * Checks version stepping, Unix time conversion, average month and year lengths, and float
 * rounding. Most checks compare fixed inputs with exact or nearly exact results, and rejected
 * arguments are identified by the parameter name in the exception. The time zone is the only
 * process-wide state touched, and a scope object puts it back at the end of its test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/DateTimeExtensions.h"
#include "framework/core/extensions/SingleExtensions.h"
#include "framework/core/extensions/TimeSpanExtensions.h"
#include "framework/core/extensions/VersionExtensions.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/platform/Version.h"

namespace {

using Tamsel::Extensions::DateTimeExtensions;
using Tamsel::Extensions::SingleExtensions;
using Tamsel::Extensions::TimeSpanExtensions;
using Tamsel::Extensions::VersionExtensions;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Platform::TimeSpan;
using Tamsel::Platform::Version;

// Meant for valid text only: value() throws when the parse gave nothing, which fails the test.
Version V(const char* text) { return Version::TryParse(text).value(); }

// Returns the parameter name carried by the expected exception type. Exceptions of other types
// pass through, and a call that throws nothing gives a text that equals no parameter name, so the
// comparison fails.
template <typename Exception>
std::string ParamOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& error) {
        return error.ParamName();
    }
    return "<no exception>";
}

// Sets the process time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv("TZ")) m_Old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; it has to follow the change.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_Old) {
            setenv("TZ", m_Old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty text and is restored
    // by unsetting it.
    std::optional<std::string> m_Old;
};

TEST(VersionStepping, WorkedExamples) {
    const struct {
        std::function<Version()> step;
        const char* expected;
    } rows[] = {
        {[] { return VersionExtensions::NextMajor(V("1.2")); }, "2.0"},
        {[] { return VersionExtensions::NextMajor(V("1.2.3")); }, "2.0.0"},
        {[] { return VersionExtensions::NextMajor(V("1.2.3.4")); }, "2.0.0.0"},
        {[] { return VersionExtensions::NextMinor(V("1.2.3.4"), 3); }, "1.5.0.0"},
        {[] { return VersionExtensions::NextBuild(V("1.2")); }, "1.2.1"},
        {[] { return VersionExtensions::NextBuild(V("1.2.3.4"), 2); }, "1.2.5.0"},
        {[] { return VersionExtensions::NextRevision(V("1.2")); }, "1.2.0.1"},
        {[] { return VersionExtensions::NextRevision(V("1.2.3.4"), 0); }, "1.2.3.4"},
        {[] { return VersionExtensions::WithStep(V("1.2"), 0, 0, 1, 0); }, "1.2.0"},
        {[] { return VersionExtensions::WithStep(V("1.2"), 0, 0, 1, 1); }, "1.2.0.0"},
        {[] { return VersionExtensions::WithStep(V("1.2.3.4"), 1, 1, -4, -5); }, "2.3"},
        {[] { return VersionExtensions::WithStep(V("1.2.3.4"), 0, 0, 1, -5); }, "1.2.4"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.step().ToString(), row.expected);
    }
    EXPECT_EQ(ParamOf<Tamsel::ArgumentOutOfRangeException>([] { VersionExtensions::NextBuild(V("1.2"), -1); }), "step");
    // 2 - 1 would still be a valid minor number, so it is the negative step that is refused,
    // unlike for build and revision.
    EXPECT_EQ(ParamOf<Tamsel::ArgumentOutOfRangeException>([] { VersionExtensions::WithStep(V("1.2"), 0, -1, 0, 0); }),
              "minor");
    // A revision without a build is no version.
    EXPECT_EQ(
        ParamOf<Tamsel::ArgumentOutOfRangeException>([] { VersionExtensions::WithStep(V("1.2.3.4"), 0, 0, -4, 0); }),
        "build");
    // A version needs at least two components, and none may be negative in text.
    EXPECT_FALSE(Version::TryParse("1").has_value());
    EXPECT_FALSE(Version::TryParse("1.-2").has_value());
    // The missing build sorts below a build of 0.
    EXPECT_LT(V("1.2"), V("1.2.0"));
}

TEST(UnixTime, ConversionsBothWays) {
    EXPECT_EQ(DateTimeExtensions::FromUnixTimeInSeconds(0), DateTime(1970, 1, 1, 0, 0, 0, 0, eDateTimeKind::Utc));
    const DateTime later = DateTimeExtensions::FromUnixTimeInSeconds(1700000000);  // date -u -d @1700000000
    EXPECT_EQ(later.ToString(), "2023-11-14T22:13:20.0000000Z");
    EXPECT_EQ(later.Kind(), eDateTimeKind::Utc);
    // 1.5 seconds before the epoch, so the fraction counts forward from second 58.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimeInMilliseconds(-1500).ToString(), "1969-12-31T23:59:58.5000000Z");
    // Out of the range of dates, which has to be reported and must not wrap around.
    EXPECT_THROW(DateTimeExtensions::FromUnixTimeInSeconds(std::numeric_limits<std::int64_t>::max()),
                 Tamsel::ArgumentOutOfRangeException);

    // Fractions are cut towards zero: 1.9 gives 1, and the -1.5 below gives -1, not -2.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 1, 900, eDateTimeKind::Utc)), 1);
    const DateTime beforeEpoch = DateTime(1970, 1, 1, 0, 0, 0, 0, eDateTimeKind::Utc) - TimeSpan::FromSeconds(1.5);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(beforeEpoch), -1);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(later), 1700000000);
}

TEST(UnixTime, LocalDatesAreConvertedToUtc) {
    // POSIX zone texts count hours westward, hence the minus sign. The object needs a name to live
    // until the end of the test; a temporary would restore the old zone at once.
    const ScopedTimeZone zone("XXT-3");  // three hours east of UTC, no daylight saving
    const DateTime local(1970, 1, 1, 3, 0, 1, 0, eDateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(local), 1);
    // A date of unspecified kind is taken as it stands, without the three-hour shift: 3 * 3600 + 1
    // = 10801.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 3, 0, 1, 0, eDateTimeKind::Unspecified)), 10801);
    EXPECT_EQ(DateTimeExtensions::FromUnixTimeInSeconds(1).ToLocalTime().Hour(), 3);
    EXPECT_EQ(local.ToUniversalTime().ToString(), "1970-01-01T00:00:01.0000000Z");
}

TEST(TimeSpans, MonthsAndYearsOfAverageLength) {
    // 61 / 30.436875 is just over 2 and 30 days fall just short of 1. The fraction is cut, for
    // negative spans too.
    EXPECT_EQ(TimeSpanExtensions::GetTotalMonths(TimeSpan::FromDays(61)), 2);
    EXPECT_EQ(TimeSpanExtensions::GetTotalMonths(TimeSpan::FromDays(30)), 0);
    EXPECT_EQ(TimeSpanExtensions::GetTotalMonths(TimeSpan::FromDays(-61)), -2);
    // 730 / 365.2425 is about 1.999 and 731 about 2.001, so the pair encloses the limit.
    EXPECT_EQ(TimeSpanExtensions::GetTotalYears(TimeSpan::FromDays(730)), 1);
    EXPECT_EQ(TimeSpanExtensions::GetTotalYears(TimeSpan::FromDays(731)), 2);
    // The constants are floats widened to double, so the expected values take the same path;
    // 365.2425 has no exact float and a plain double would differ.
    EXPECT_EQ(TimeSpanExtensions::DAYS_PER_MONTH, static_cast<double>(30.436875f));
    EXPECT_EQ(TimeSpanExtensions::DAYS_PER_YEAR, static_cast<double>(365.2425f));
}

TEST(FloatRounding, NearestMultiplePowerAndValue) {
    // The quotient is rounded and multiplied back: 7.5 / 5 = 1.5 goes to 2 and gives 10, while 7.4
    // / 5 = 1.48 goes to 1.
    const struct {
        float value, factor, expected;
    } multiples[] = {{7.5f, 5.0f, 10.0f}, {-7.5f, 5.0f, -10.0f}, {7.4f, 5.0f, 5.0f}, {0.26f, 0.25f, 0.25f}};
    for (const auto& row : multiples) {
        EXPECT_FLOAT_EQ(SingleExtensions::ToNearestMultiple(row.value, row.factor), row.expected) << row.value;
    }
    // 0 / 0 is not a number, and this passes through without an exception.
    EXPECT_TRUE(std::isnan(SingleExtensions::ToNearestMultiple(0.0f, 0.0f)));

    // The exponent is rounded, not the distance: log10(400) is about 2.6 and goes to 3, giving
    // 1000 although 100 is closer.
    const struct {
        float value, base, expected;
    } powers[] = {{5, 2, 4}, {6, 2, 8}, {1, 2, 1}, {0.3f, 2, 0.25f}, {200, 10, 100}, {400, 10, 1000}};
    for (const auto& row : powers) {
        EXPECT_FLOAT_EQ(SingleExtensions::ToNearestPower(row.value, row.base), row.expected) << row.value;
    }
    // log2(2^2.5) is exactly 2.5 here and rounds to the even 2.
    EXPECT_FLOAT_EQ(SingleExtensions::ToNearestPower(std::pow(2.0f, 2.5f), 2.0f), 4.0f);
    // Zero has no logarithm, and base 1 has a logarithm of 0 to divide by, so both are refused by
    // name.
    EXPECT_EQ(ParamOf<Tamsel::ArgumentOutOfRangeException>([] { SingleExtensions::ToNearestPower(0, 2); }), "self");
    EXPECT_EQ(ParamOf<Tamsel::ArgumentOutOfRangeException>([] { SingleExtensions::ToNearestPower(5, 1); }), "base");

    // On a tie the earlier entry wins: 4 and 6 are both 1 away, and in the next check 5.5 comes
    // before 4.5. An empty list gives the value itself.
    EXPECT_EQ(SingleExtensions::ToNearestValue(5.0f, std::vector<float>{4, 6}), 4.0f);
    EXPECT_EQ(SingleExtensions::ToNearestValue(5.0f, std::vector<float>{9, 5.5f, 4.5f}), 5.5f);
    EXPECT_EQ(SingleExtensions::ToNearestValue(5.0f, std::vector<float>{}), 5.0f);

    // The tolerance is inclusive; the difference here is exactly 0.5.
    EXPECT_TRUE(SingleExtensions::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(SingleExtensions::Approximately(1.0f, 1.5f, 0.4f));
}

}  // namespace
