// What a download puts on the wire besides its URL: the request headers
// with the content server's signed cookies, the names of the response
// headers the package reads, the file hashes that decide whether a local
// copy is current, and the certificate check of the package's requests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/CertificateHandler.h"
#include "framework/core/security/Digest.h"

namespace Tamsel::Downloads {

enum class RequestHeader {
    AcceptRanges = 0,
    CacheControl = 1,
    Connection = 2,
    ContentLength = 3,
    ContentType = 4,
    Date = 5,
    ETag = 6,
    LastModified = 7,
    Server = 8,
    Via = 9,
    XAmzCfId = 10,
    XCache = 11,
};

class RequestHeaderHelper {
public:
    struct Keys {
        static constexpr std::string_view AcceptRanges = "Accept-Ranges";
        static constexpr std::string_view CacheControl = "Cache-Control";
        static constexpr std::string_view Connection = "Connection";
        static constexpr std::string_view ContentLength = "Content-Length";
        static constexpr std::string_view ContentType = "Content-Type";
        static constexpr std::string_view Date = "Date";
        static constexpr std::string_view Etag = "ETag";
        static constexpr std::string_view LastModified = "Last-Modified";
        static constexpr std::string_view Server = "Server";
        static constexpr std::string_view Via = "Via";
        static constexpr std::string_view XAmzCfID = "X-Amz-Cf-Id";
        static constexpr std::string_view Xcache = "X-Cache";
    };
    /// The header's name; the empty text for a value without one.
    static std::string EnumToString(RequestHeader header);
};

/// The headers of one request: several values a name, the cookies first.
class AssetDownloadRequestHeaders {
public:
    static constexpr std::string_view CookieHeader = "Cookie";

    /// Starts with the configured signed cookies.
    AssetDownloadRequestHeaders();

    /// Adds a value under the name unless the name holds it already.
    void Add(const std::string& name, const std::string& value);
    void Remove(const std::string& name);
    void Remove(const std::string& name, const std::string& value);
    void Clear();
    /// One value a name: the cookies joined with ";", other values with ",".
    std::map<std::string, std::string> GetHeaders() const;
    std::map<std::string, std::string> Headers() const { return GetHeaders(); }

private:
    void AddCloudFrontCookie();
    std::map<std::string, std::vector<std::string>> _headers;
};

/// Hashes of files as lower-case hexadecimal; the empty text for a file that
/// is missing or cannot be read.
class CryptographyHelper {
public:
    CryptographyHelper() = delete;
    static std::string Md5(const std::string& filename);
    static std::string Sha1(const std::string& filename);
    static std::string Sha256(const std::string& filename);
    static std::string Sha512(const std::string& filename);
    /// The file read in pieces, so a large file hashes in constant memory.
    static std::string Hash(const std::string& filename, Security::Digest::Algorithm algorithm);
    template <Security::Digest::Algorithm A>
    static std::string Hash(const std::string& filename) {
        return Hash(filename, A);
    }
};

/// The package's certificate check: a server is accepted when the network
/// layer's standard checks passed (the chain leads to a trusted authority,
/// every certificate is valid now, the certificate names the host dialled);
/// it refuses a connection that shows no certificate at all.
class TamselCertificateHandler : public Engine::CertificateHandler {
public:
    bool ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) override;
};

}  // namespace Tamsel::Downloads
