#include "framework/core/platform/Uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/UriExtensions.h"

namespace {

using Tamsel::Extensions::UriExtensions;
using Tamsel::Platform::Uri;

// RFC 3986 section 5.4: every published example against its base.
TEST(UriResolution, Rfc3986Examples) {
    const Uri base("http://a/b/c/d;p?q");
    const std::pair<const char*, const char*> examples[] = {
        // 5.4.1 normal examples
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        // 5.4.2 abnormal examples
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},  // strict parsers
    };
    for (const auto& [reference, expected] : examples) {
        EXPECT_EQ(Uri::Resolve(base, Uri(reference)).ToString(), expected) << reference;
    }
}

TEST(UriResolution, CombineResolvesEachReferenceInTurn) {
    const Uri base("https://cdn.example.com/assets/v1/index.json");
    EXPECT_EQ(UriExtensions::Combine(base, {Uri("tracks/"), Uri("desert.json")}).ToString(),
              "https://cdn.example.com/assets/v1/tracks/desert.json");
    EXPECT_EQ(UriExtensions::Combine(base, std::vector<Uri>{}).ToString(), base.ToString());
    EXPECT_EQ(UriExtensions::Combine(base, {"../v2/", "cars list.json"}).ToString(),
              "https://cdn.example.com/assets/v2/cars%20list.json");
    const std::vector<std::string> paths{"a/", "b"};
    EXPECT_EQ(UriExtensions::Combine(Uri("http://h"), paths).ToString(), "http://h/a/b");

    EXPECT_THROW(UriExtensions::Combine(Uri("relative/path"), {Uri("x")}), Tamsel::ArgumentException);
    EXPECT_THROW(UriExtensions::Combine(base, {"mailto:someone"}), Tamsel::ArgumentException);
}

TEST(UriParsing, ComponentsAsWritten) {
    const Uri uri("foo://example.com:8042/over/there?name=ferret#nose");
    EXPECT_EQ(uri.Scheme(), "foo");
    EXPECT_EQ(uri.Authority(), "example.com:8042");
    EXPECT_EQ(uri.Path(), "/over/there");
    EXPECT_EQ(uri.Query(), "name=ferret");
    EXPECT_EQ(uri.Fragment(), "nose");
    EXPECT_TRUE(uri.IsAbsoluteUri());

    const Uri relative("a:b/c");  // "a" is a scheme; "1a" is not
    EXPECT_TRUE(relative.IsAbsoluteUri());
    EXPECT_FALSE(Uri("1a:b").IsAbsoluteUri());
    EXPECT_EQ(Uri("?#").ToString(), "?#");
}

}  // namespace
