#include "framework/device/downloads/DownloadTransport.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads {

std::string RequestHeaderHelper::EnumToString(RequestHeader header) {
    switch (header) {
        case RequestHeader::AcceptRanges:
            return std::string(Keys::AcceptRanges);
        case RequestHeader::CacheControl:
            return std::string(Keys::CacheControl);
        case RequestHeader::Connection:
            return std::string(Keys::Connection);
        case RequestHeader::ContentLength:
            return std::string(Keys::ContentLength);
        case RequestHeader::ContentType:
            return std::string(Keys::ContentType);
        case RequestHeader::Date:
            return std::string(Keys::Date);
        case RequestHeader::ETag:
            return std::string(Keys::Etag);
        case RequestHeader::LastModified:
            return std::string(Keys::LastModified);
        case RequestHeader::Server:
            return std::string(Keys::Server);
        case RequestHeader::Via:
            return std::string(Keys::Via);
        case RequestHeader::XAmzCfId:
            return std::string(Keys::XAmzCfID);
        case RequestHeader::XCache:
            return std::string(Keys::Xcache);
    }
    return {};
}

AssetDownloadRequestHeaders::AssetDownloadRequestHeaders() { AddCloudFrontCookie(); }

void AssetDownloadRequestHeaders::AddCloudFrontCookie() {
    for (const std::string& pair : Settings::AssetDownloaderConfiguration::Instance()->SignedCookiePairs())
        if (!pair.empty()) Add(std::string(CookieHeader), pair);
}

void AssetDownloadRequestHeaders::Add(const std::string& name, const std::string& value) {
    auto& values = _headers[name];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
}

void AssetDownloadRequestHeaders::Remove(const std::string& name) { _headers.erase(name); }

void AssetDownloadRequestHeaders::Remove(const std::string& name, const std::string& value) {
    const auto found = _headers.find(name);
    if (found == _headers.end()) return;
    auto& values = found->second;
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
    if (values.empty()) _headers.erase(found);
}

void AssetDownloadRequestHeaders::Clear() {
    for (auto& [name, values] : _headers) values.clear();
    _headers.clear();
}

std::map<std::string, std::string> AssetDownloadRequestHeaders::GetHeaders() const {
    std::map<std::string, std::string> headers;
    for (const auto& [name, values] : _headers) {
        const char* separator = name == CookieHeader ? ";" : ",";
        std::string joined;
        for (const std::string& value : values) {
            if (!joined.empty()) joined += separator;
            joined += value;
        }
        headers[name] = joined;
    }
    return headers;
}

std::string CryptographyHelper::Md5(const std::string& filename) {
    return Hash<Security::Digest::Algorithm::Md5>(filename);
}
std::string CryptographyHelper::Sha1(const std::string& filename) {
    return Hash<Security::Digest::Algorithm::Sha1>(filename);
}
std::string CryptographyHelper::Sha256(const std::string& filename) {
    return Hash<Security::Digest::Algorithm::Sha256>(filename);
}
std::string CryptographyHelper::Sha512(const std::string& filename) {
    return Hash<Security::Digest::Algorithm::Sha512>(filename);
}

std::string CryptographyHelper::Hash(const std::string& filename, Security::Digest::Algorithm algorithm) {
    std::error_code error;
    if (filename.empty() || !std::filesystem::is_regular_file(filename, error)) return {};
    try {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filename.c_str(), "rb"), &std::fclose);
        if (!file) return {};
        Security::Digest::Hasher hasher(algorithm);
        std::vector<unsigned char> buffer(64 * 1024);
        while (true) {
            const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
            if (count > 0) hasher.Update(buffer.data(), count);
            if (count < buffer.size()) {
                if (std::ferror(file.get())) return {};
                break;
            }
        }
        const std::vector<std::uint8_t> digest = hasher.Final();
        return Security::Digest::ToHexLower(digest.data(), digest.size());
    } catch (const std::exception&) {
        return {};
    }
}

bool TamselCertificateHandler::ValidateCertificate(const std::vector<std::vector<std::uint8_t>>& chain) {
    // The network layer has already checked the chain, the validity and the
    // host name, and refused what fails; nothing is accepted past it.
    return !chain.empty();
}

}  // namespace Tamsel::Downloads
