#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/StreamExtensions.h"
#include "framework/core/extensions/XmlNodeExtensions.h"

namespace {

using Tamsel::Extensions::StreamExtensions;
using Tamsel::Extensions::XmlNodeExtensions;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(StreamSearch, FindsEveryOccurrenceAndLeavesTheStreamAfterIt) {
    const struct {
        const char* data;
        const char* pattern;
        std::int64_t expected;
    } rows[] = {
        {"AAAB", "AAB", 1},  // a partial match overlapping the real one
        {"ABABABC", "ABABC", 2}, {"xyz", "xyz", 0},         {"xyz", "yzz", -1},
        {"", "a", -1},           {"\xFF\x80q", "\x80q", 1},  // bytes compare unsigned
    };
    for (const auto& row : rows) {
        std::istringstream stream(row.data);
        EXPECT_EQ(StreamExtensions::IndexOf(stream, Bytes(row.pattern)), row.expected) << row.data;
    }

    // The search starts at the current position and stops right after the match.
    std::istringstream stream("..ab..ab");
    stream.seekg(3);
    EXPECT_EQ(StreamExtensions::IndexOf(stream, Bytes("ab")), 6);
    EXPECT_EQ(stream.tellg(), 8);

    std::istringstream empty("abc");
    EXPECT_THROW(StreamExtensions::IndexOf(empty, {}), Tamsel::ArgumentException);
    std::istream unreadable(nullptr);
    EXPECT_THROW(StreamExtensions::IndexOf(unreadable, Bytes("a")), Tamsel::NotSupportedException);
}

TEST(StreamSearch, AgreesWithAPlainSearchOnRandomData) {
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        std::string data(40, ' ');
        for (char& c : data) c = static_cast<char>('a' + random() % 2);
        std::string pattern(1 + random() % 5, ' ');
        for (char& c : pattern) c = static_cast<char>('a' + random() % 2);
        std::istringstream stream(data);
        const std::size_t found = data.find(pattern);
        const std::int64_t expected = found == std::string::npos ? -1 : static_cast<std::int64_t>(found);
        ASSERT_EQ(StreamExtensions::IndexOf(stream, Bytes(pattern)), expected) << data << " / " << pattern;
    }
}

TEST(XmlElements, NodeBecomesAnElementTree) {
    pugi::xml_document document;
    ASSERT_TRUE(
        document.load_string("<flow version='2' id='main'><!-- note --><view name='SPLASH'>first<?pi x?>last</view>"
                             "<view name='HOME'><![CDATA[a<b]]></view></flow>"));
    const Tamsel::Platform::SecurityElement flow = XmlNodeExtensions::ToSecurityElement(document.child("flow"));
    EXPECT_EQ(flow.Tag, "flow");
    ASSERT_EQ(flow.Attributes.size(), 2u);
    EXPECT_EQ(flow.Attributes[0], (std::pair<std::string, std::string>{"version", "2"}));
    EXPECT_EQ(flow.Attributes[1].first, "id");
    ASSERT_EQ(flow.Children.size(), 2u);
    EXPECT_EQ(*flow.Children[0].Attribute("name"), "SPLASH");
    EXPECT_EQ(flow.Children[0].Text, "last");  // the last text node wins
    EXPECT_EQ(flow.SearchForChildByTag("view")->Text, "last");
    EXPECT_EQ(flow.Children[1].Text, "a<b");
    EXPECT_EQ(flow.Text, "");
}

}  // namespace
