// The downloads tests' engine: an HTTPS server of the test's own on
// loopback (trusted through the test authority), the downloader configured
// for it, the internet reachable, the shipped content folder of the
// resources as the streaming assets, and frames run until a condition holds
// (the server answers in real time, so a wall-clock guard bounds the wait).
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/content/DataAsset.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "framework/core/security/Digest.h"
#include "framework/device/downloads/FailReason.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/requests/AssetDownloadRequest.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPaths.h"

namespace DownloadsTesting {

namespace fs = std::filesystem;
using Tamsel::Downloads::FailReason;
using Tamsel::Downloads::Requests::AssetDownloadRequest;
using Tamsel::Downloads::Settings::AssetDownloaderConfiguration;

/// The plainest request: a file, no contents of its own.
class PlainRequest : public AssetDownloadRequest {
public:
    using AssetDownloadRequest::AssetDownloadRequest;
    std::shared_ptr<AssetDownloadRequest> Clone(const std::string& relativePath) const override {
        return std::make_shared<PlainRequest>(relativePath);
    }
};

/// What a request reported, in order ("failed:TimeOut", "succeeded", "completed").
struct Reports {
    std::vector<std::string> events;
    std::vector<const AssetDownloadRequest*> arguments;

    void Watch(AssetDownloadRequest& request) {
        request.OnFailed.Add([this](AssetDownloadRequest& r) {
            events.push_back("failed:" + std::string(Tamsel::Downloads::FailReasonName(r.GetFailReason())));
            arguments.push_back(&r);
        });
        request.OnSucceeded.Add([this](AssetDownloadRequest& r) {
            events.push_back("succeeded");
            arguments.push_back(&r);
        });
        request.OnCompleted.Add([this](AssetDownloadRequest& r) {
            events.push_back("completed");
            arguments.push_back(&r);
        });
    }
    bool Completed() const { return !events.empty() && events.back() == "completed"; }
};

/// The lower-case hexadecimal MD5 of the bytes.
inline std::string Md5Of(const std::string& bytes) {
    using Tamsel::Security::Digest;
    return Digest::ToHexLower(Digest::Md5(bytes).data(), 16);
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Bytes that differ from offset to offset, so a misplaced range shows.
inline std::string PatternBytes(std::size_t count, unsigned seed = 7) {
    std::string bytes(count, '\0');
    unsigned value = seed;
    for (char& c : bytes) {
        value = value * 1103515245u + 12345u;
        c = static_cast<char>(value >> 16);
    }
    return bytes;
}

class DownloadTest : public EngineTesting::EngineTest {
protected:
    static constexpr const char* kVersion = "3.2.0";

    static const EngineTesting::TestCertificates& Certificates() { return EngineTesting::TestCertificates::Loopback(); }

    void SetUp() override {
        EngineTest::SetUp();
        logs = std::make_shared<Engine::CaptureLogHandler>();
        Engine::Debug::logger().setLogHandler(logs);
        Frame();
        Engine::Application::setVersion(kVersion);
        Engine::Application::setStreamingAssetsPath(fs::path(EngineTesting::ResourcesDir()) / "Downloads");
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto network = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
        network->m_CaFile = Certificates().WriteAuthority(dataDir()).string();
        Engine::NetworkSettings::SetCurrent(network);
        server = std::make_unique<EngineTesting::TestHttpServer>(&Certificates());
        Configure();
        // Empty manifests in memory, initialised; tests of the manager start it themselves.
        Tamsel::Downloads::ManifestManager::SetServerManifest(
            std::make_shared<Tamsel::Downloads::Manifest::ServerManifest>());
        Tamsel::Downloads::ManifestManager::SetLocalManifest(
            std::make_shared<Tamsel::Downloads::Manifest::LocalManifest>());
        Tamsel::Downloads::ManifestManager::SetIsInitialized(true);
    }

    /// The server manifest's hash of the path.
    static void SetServerHash(const std::string& path, const std::string& hash) {
        Tamsel::Downloads::ManifestManager::ServerManifest()->ManifestInternal[path] =
            Tamsel::Downloads::Manifest::ManifestData::Create(hash);
    }
    /// The path listed in the local manifest (present, no hash).
    static void ListLocally(const std::string& path) {
        auto entry = std::make_shared<Tamsel::Downloads::Manifest::LocalManifestData>();
        Tamsel::Downloads::ManifestManager::LocalManifest()->Update(path, entry, false);
    }
    void TearDown() override {
        Engine::WebRequest::AbortAll();
        server.reset();
        AssetDownloaderConfiguration::SetInstance(nullptr);
        Engine::NetworkSettings::SetCurrent(nullptr);
        Engine::InternetReachability::SetOverride(std::nullopt);
        Engine::Application::setStreamingAssetsPath({});
        EngineTest::TearDown();
        Engine::Debug::ResetLogger();
    }

    /// The downloader pointed at the test server, with these cookies.
    void Configure(std::vector<std::string> cookies = {}) {
        auto configuration = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
        configuration->_remoteHost = "127.0.0.1:" + std::to_string(server->port());
        configuration->_signedCookiePairs = std::move(cookies);
        AssetDownloaderConfiguration::SetInstance(configuration);
    }

    /// The server's path of a relative path.
    static std::string ServerPath(const std::string& relativePath) {
        return "/" + std::string(kVersion) + "/dev/" + relativePath;
    }
    fs::path Persistent(const std::string& relativePath) const { return dataDir() / "Content" / relativePath; }
    fs::path Working(const std::string& relativePath) const { return dataDir() / "Content" / "Temp" / relativePath; }

    /// Frames of `seconds` until `done` holds; false when 20 s of real time ran out first.
    static bool FramesUntil(const std::function<bool()>& done, float seconds = 1.0f / 60.0f) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
            Frame(seconds);
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Starts a plain request of the path, watched by `reports`.
    static std::shared_ptr<PlainRequest> Start(const std::string& relativePath, Reports& reports) {
        auto request = std::make_shared<PlainRequest>(relativePath);
        reports.Watch(*request);
        request->StartDownload();
        return request;
    }

    std::unique_ptr<EngineTesting::TestHttpServer> server;
    std::shared_ptr<Engine::CaptureLogHandler> logs;
};

}  // namespace DownloadsTesting
