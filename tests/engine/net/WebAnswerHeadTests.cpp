#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/net/WebAnswerHead.h"
#include "tests/support/EngineTestFixture.h"

using Engine::WebAnswerHead;

namespace {

class WebAnswerHeadTest : public EngineTesting::EngineTest {
protected:
    Engine::ScopedLogCapture m_Log;
};

TEST_F(WebAnswerHeadTest, StatusLinesNeedThreeDigits) {
    const struct {
        const char* line;
        std::int64_t status;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\n", 200}, {"HTTP/2 404\r\n", 404},   {"HTTP/1.0 599 Odd", 599},
        {"HTTP/1.1 -20 Odd\r\n", -1}, {"HTTP/1.1 2000\r\n", -1}, {"HTTP/1.1 20x\r\n", -1},
        {"HTTP/1.1 020 x\r\n", -1},   {"HTTP/1.1\r\n", -1},      {"HTTP/1.1  200\r\n", -1},
    };
    for (const auto& c : cases) {
        WebAnswerHead head;
        EXPECT_FALSE(head.ReadLine(c.line));
        EXPECT_EQ(head.status, c.status) << c.line;
    }
    EXPECT_TRUE(m_Log->Contains(Engine::LogType::Warning, "has no valid status code"));
}

TEST_F(WebAnswerHeadTest, FieldsOfTheLastAnswerAreKeptAndMalformedLinesLeftOut) {
    WebAnswerHead head;
    for (const char* line : {"HTTP/1.1 301 Moved\r\n", "Location: /there\r\n"}) EXPECT_FALSE(head.ReadLine(line));
    EXPECT_TRUE(head.ReadLine("\r\n"));
    for (const char* line : {"HTTP/1.1 200 OK\r\n", "Set-Cookie: a=1\r\n", "set-cookie:  b=2 \r\n", "Bad Name: x\r\n",
                             ": nameless\r\n", "X-Cr: a\rb\r\n", "no colon at all\r\n"})
        EXPECT_FALSE(head.ReadLine(line));
    EXPECT_FALSE(head.complete);
    EXPECT_TRUE(head.ReadLine("\r\n"));
    EXPECT_TRUE(head.complete);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.statusLine, "HTTP/1.1 200 OK");
    ASSERT_EQ(head.headers.size(), 1u);
    EXPECT_EQ(head.headers.at("SET-COOKIE"), "a=1, b=2");
    EXPECT_EQ(m_Log->Count(Engine::LogType::Warning), 3u);
}

TEST_F(WebAnswerHeadTest, ContentLengthIsAWholeNumberOrNothing) {
    const struct {
        const char* value;
        std::optional<std::uint64_t> length;
    } cases[] = {
        {"1234", 1234},
        {"0", 0},
        {"5, 5", 5},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"12abc", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"5, 6", std::nullopt},
        {"", std::nullopt},
        {"5,", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::ParseContentLength(c.value), c.length) << c.value;
}

}  // namespace
