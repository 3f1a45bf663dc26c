// The configuration server's client. Every DynamicConfiguration asks it for
// its key; it queues the keys (without regard to case), and once the app's
// start-up has ended and the A/B-test module is ready it sends up to 200 of
// them in one GET (each with the hash of its verified cached copy), checks
// the RSA signature of every payload, caches the verified ones per app
// version, key, country and region, learns the device's country and region
// from the answers, and hands each answer to its configuration. A request
// that gets no answer within 10 seconds of real time (pauses and the time
// scale do not stop the clock) fails, as do all queued with it; a late
// answer is still read while the transfer lasts. Every query has the network
// settings' time-outs and the settings' answer size limit. A payload is cached only
// once it is verified and its text is a JSON object; a cached copy that is
// not is deleted and the built-in document stands in. Every failure is
// logged once, with its kind and the address without its query, and stays
// queued for the next dispatch. Everything runs on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/content/configurations/DataServerRequest.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class WebRequest;
}

namespace Tamsel::Configurations {

namespace Initialization {
class ConfigurationsSettings;
}

class DataServerAnswer;
class DataServerClientCache;
class DataServerClientConfiguration;
class DataServerClientLocale;
class IParameterProvider;

class DataServerClient : public Patterns::Singleton::SingletonComponent<DataServerClient> {
public:
    static constexpr std::string_view LogTag = "DataServerClient";
    static constexpr std::string_view QueryKey = "query";
    static constexpr double RequestTimeout = 10.0;
    static constexpr std::size_t MaxKeysPerRequest = 200;
    /// The answer size limit unless the settings set one.
    static constexpr std::uint64_t DefaultMaxAnswerBytes = 8 * 1024 * 1024;
    static constexpr std::string_view VersionParameterKey = "v";
    static constexpr std::string_view BrandParameterKey = "b";
    static constexpr std::string_view AppParameterKey = "a";
    static constexpr std::string_view PlatformParameterKey = "p";
    static constexpr std::string_view KeysParameterKey = "s";
    /// Reserved; never sent.
    static constexpr std::string_view RequestIdParameterKey = "rid";
    static constexpr std::string_view PlatformName = "GooglePlay";
    /// The engine preference holding the app version the cache belongs to.
    static constexpr std::string_view ConfigVersionKey = "CONFIG_VERSION";
    /// The folder of the cache in the persistent data folder.
    static constexpr std::string_view CacheFolderName = "DataServerClient";
    /// The payload of a key whose cached copy is still current.
    static constexpr std::string_view HashSame = ":hash:same";
    static constexpr std::string_view DebugFileExtension = ".debug.json";

    /// A configuration's local document: the verified cached copy with its
    /// hash (when its text is a JSON object with members), else the
    /// built-in document (hash empty), else none.
    struct LocalDocument {
        std::shared_ptr<Tamsel::Json::JsonFile> Document;
        std::string Hash;
        bool FromCache = false;
    };

    static Tamsel::Event<>& RsaVerificationSucceeded();
    static Tamsel::Event<>& RsaVerificationFailed();
    /// Raised when an answer carried a country.
    static Tamsel::Event<DataServerClientLocale*>& LocaleUpdated();
    /// Raised by Initialize; every enabled configuration asks for its key then.
    static Tamsel::Event<>& OnDataServerInitialized();

    using SingletonComponent::Initialize;
    /// Start-up: the client's own configuration, the query parameters, the
    /// reachability, the version check of the cache, the verification key;
    /// then OnDataServerInitialized, and the first dispatch once the app's
    /// start-up has ended.
    void Initialize(const Initialization::ConfigurationsSettings& settings, DataServerCallbackMode callbackMode);

    /// Queues a request for the key and returns the local document at once
    /// (offline: the built-in document, also handed to the callback as the answer).
    static std::shared_ptr<Tamsel::Json::JsonFile> GetJsonFileForKey(std::string_view key,
                                                                     DataServerRequest::Callback callback);
    /// The verified cached copy of the key, else its built-in document. A
    /// cached copy that fails the check, or holds no document, is deleted.
    static LocalDocument ReadLocalDocument(std::string_view key);
    /// The cached file when it exists, else the built-in document's path.
    static std::optional<std::string> GetLocalFilePath(std::string_view key);
    static std::optional<std::filesystem::path> GetCacheFilePath(DataServerClientCache* cache, std::string_view key);
    static std::optional<std::string> GetResourcesFilePath(std::string_view key);
    static std::optional<std::filesystem::path> GetDebugFilePath(std::string_view key);
    static void DeleteFromCache(std::string_view key);
    /// A document from the key's verified cached copy, else its built-in one.
    std::shared_ptr<Tamsel::Json::JsonFile> CachedJsonFileForKey(std::string_view key) const;
    /// GDPR applies when the country is a GDPR country or unknown.
    static bool IsGdprComplianceRequired(std::string_view key);

    /// A null provider raises ArgumentNullException ("provider"); adding twice keeps one.
    void Add(const std::shared_ptr<IParameterProvider>& provider);
    void Remove(const std::shared_ptr<IParameterProvider>& provider);

    /// Queues the request (or answers Duplicate, or joins a queued one) and
    /// dispatches once initialized.
    void Request(const std::shared_ptr<DataServerRequest>& request);

    /// True when the payload is "JSON text, NUL, base64 signature" and the
    /// signature signs the text's exact UTF-8 bytes.
    static bool VerifyData(std::string_view payload);
    /// Installs the verification key (the runtime's XML key form); an empty
    /// or unusable key leaves no verifier, and every check fails.
    static void SetVerificationKey(std::string_view xmlKey);

    static const std::string& ClientCountryCode();
    static const std::string& ClientRegionCode();
    static DataServerClientLocale& Locale();
    /// Made on first use over the folder "DataServerClient" of the persistent data folder.
    static DataServerClientCache& Cache();
    static std::filesystem::path CachePath();
    static bool IsOffline();
    static void SetIsOffline(bool offline);
    static bool ABTestingInitialized();
    static void SetABTestingInitialized(bool ready);

    bool IsInitialized() const { return m_Initialized; }
    /// Queued requests (sent or not), in queue order.
    const std::vector<std::shared_ptr<DataServerRequest>>& QueuedRequests() const { return m_Requests; }
    /// Queries whose answer and timeout are still awaited.
    std::size_t OutstandingWebRequests() const;
    const std::shared_ptr<DataServerClientConfiguration>& ClientConfiguration() const { return m_Configuration; }

    void Update() override;
    void OnDestroy() override;

private:
    /// One GET in flight.
    struct Query {
        std::uint64_t Id = 0;
        std::shared_ptr<Engine::WebRequest> WebRequest;
        std::string Address;    // as logs show it: without the query
        double Deadline = 0.0;  // real seconds since start-up
        bool Counted = true;    // false once a sending error has ended it (its answer may still come)
    };

    void OnAppInitialized();
    void OnReachabilityChanged(bool reachable);
    void CheckConfigVersion();
    void DispatchQueuedRequests();
    void RequestDataForKeys(const std::vector<std::string>& keys, std::uint64_t queryId);
    void OnQueryCompleted(std::uint64_t queryId);
    void ProcessResponse(std::string_view body, bool counted, const std::string& address);
    void ProcessPayload(DataServerRequest& request, const DataServerAnswer& answer, std::string_view listedKey,
                        const std::string& address);
    void CompleteUnlisted(std::uint64_t queryId, const std::string& address);
    /// Fails every queued request (logged once) and keeps them for the next dispatch.
    void SendingError(DataServerRequestError kind, const std::string& message, const std::string& address);
    /// The server's base URL as logs show it.
    std::string ServerAddress() const;
    std::shared_ptr<DataServerRequest> Find(std::string_view key) const;
    void Dequeue(const DataServerRequest* request);

    DataServerCallbackMode m_CallbackMode = DataServerCallbackMode::Single;
    bool m_IsInternetReachable = true;                              // follows the reachability's changes only
    std::vector<std::pair<std::string, std::string>> m_Parameters;  // v, b, a, p in order
    std::vector<std::shared_ptr<DataServerRequest>> m_Requests;     // the queue, keys unique ignoring case
    bool m_Initialized = false;                                     // the app's start-up has ended
    std::vector<Query> m_Queries;                                   // GETs in flight
    std::uint64_t m_NextQueryId = 1;
    std::shared_ptr<DataServerClientConfiguration> m_Configuration;  // the server's base URLs
    std::vector<std::shared_ptr<IParameterProvider>> m_Providers;    // in registration order
    std::uint64_t m_MaxAnswerBytes = DefaultMaxAnswerBytes;          // of the settings
};

}  // namespace Tamsel::Configurations
