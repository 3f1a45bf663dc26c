// The request headers, the header names, the file hashes and the SHA-512
// digest.
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/security/Digest.h"
#include "framework/device/downloads/DownloadTransport.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Downloads::AssetDownloadRequestHeaders;
using Tamsel::Downloads::CryptographyHelper;
using Tamsel::Downloads::RequestHeader;
using Tamsel::Downloads::RequestHeaderHelper;
using Tamsel::Security::Digest;

/// The first word a tool prints for the file ("md5sum FILE").
std::string ToolDigest(const std::string& tool, const fs::path& file) {
    // The single quotes keep a path with spaces together as one shell argument.
    const std::string command = tool + " '" + file.string() + "'";
    // With pclose as deleter the pipe is closed on each way out. The exit status is dropped, so a
    // tool that fails shows up as an empty or odd digest.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return {};
    char buffer[256] = {};
    std::string out;
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) out += buffer;
    // The digest ends at the first space, before the file name. With no space find gives npos, and
    // substr then returns the whole text, empty output included.
    return out.substr(0, out.find(' '));
}

class TransportTest : public DownloadTest {};

TEST_F(TransportTest, CookiesJoinWithSemicolonsOtherValuesWithCommas) {
    Configure({"a", "b"});
    AssetDownloadRequestHeaders headers;
    headers.Add("X-Test", "x");
    headers.Add("X-Test", "y");
    // The second "x" must not show up in the joined value: x, y, x gives "x,y", not "x,y,x".
    headers.Add("X-Test", "x");  // already there
    auto joined = headers.GetHeaders();
    EXPECT_EQ(joined["Cookie"], "a;b");
    EXPECT_EQ(joined["X-Test"], "x,y");

    headers.Remove("X-Test", "x");
    headers.Remove("X-Test", "y");
    // Looked up with count, since operator[] on a map would itself insert the missing name.
    EXPECT_EQ(headers.GetHeaders().count("X-Test"), 0u) << "an emptied name is dropped";
    // The cookies are still held at this point, so Clear has to drop them as well.
    headers.Clear();
    EXPECT_TRUE(headers.GetHeaders().empty());

    Configure({});
    EXPECT_TRUE(AssetDownloadRequestHeaders().GetHeaders().empty()) << "no cookies by default";
}

TEST_F(TransportTest, HeaderNames) {
    EXPECT_EQ(RequestHeaderHelper::EnumToString(RequestHeader::Via), "Via");
    EXPECT_EQ(RequestHeaderHelper::EnumToString(RequestHeader::ETag), "ETag");
    EXPECT_EQ(RequestHeaderHelper::EnumToString(RequestHeader::XAmzCfId), "X-Amz-Cf-Id");
    // A number without a name gives an empty string, not an exception.
    EXPECT_EQ(RequestHeaderHelper::EnumToString(static_cast<RequestHeader>(42)), "");
}

TEST_F(TransportTest, FileHashesMatchTheSystemToolsAndAreEmptyOnError) {
    const fs::path file = dataDir() / "blob.bin";
    // 307217 bytes also leave a tail of 17 after the last full 64 or 128 byte hash block, so the
    // padding of a partial block is covered.
    WriteFile(file, PatternBytes(300 * 1024 + 17));  // more than one read block
    const std::string md5 = CryptographyHelper::Md5(file.string());
    // Checked before the comparison: if hashing and the tool both failed, two empty strings would
    // compare equal.
    EXPECT_EQ(md5.size(), 32u);
    EXPECT_EQ(md5, ToolDigest("md5sum", file));
    EXPECT_EQ(CryptographyHelper::Sha1(file.string()), ToolDigest("sha1sum", file));
    EXPECT_EQ(CryptographyHelper::Sha256(file.string()), ToolDigest("sha256sum", file));
    EXPECT_EQ(CryptographyHelper::Sha512(file.string()), ToolDigest("sha512sum", file));
    // The shipped file's known digest.
    EXPECT_EQ(
        CryptographyHelper::Md5((fs::path(EngineTesting::ResourcesDir()) / "Downloads/Content/welcome.txt").string()),
        "9e8fbade0fc8caa0e4f34964d16571cb");

    // Hashing reports an error by an empty string and does not throw, so callers have to test for
    // it.
    EXPECT_EQ(CryptographyHelper::Md5((dataDir() / "missing.bin").string()), "");
    EXPECT_EQ(CryptographyHelper::Sha512(dataDir().string()), "") << "a folder is no file";
    EXPECT_EQ(CryptographyHelper::Md5(""), "");
}

TEST_F(TransportTest, Sha512OfKnownMessages) {
    EXPECT_EQ(Digest::ToHexUpper(Digest::Sha512("abc")),
              "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
              "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
    // The same message fed as "a" and "bc" must give the digest of "abc": how the input is cut may
    // not matter.
    Digest::Hasher pieces(Digest::Algorithm::Sha512);
    pieces.Update("a", 1);
    pieces.Update("bc", 2);
    const auto digest = pieces.Final();
    EXPECT_EQ(Digest::ToHexLower(digest.data(), digest.size()),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

}  // namespace
