/*
 * Hands out a local copy of a configuration document at once and fetches the current one from the
 * server. GetJsonFileForKey reads the cache or the built-in resources and sends a request; Request
 * queues it, DispatchQueuedRequests bundles unsent keys into one web request, and OnQueryCompleted
 * leads the answer through ProcessResponse and ProcessPayload to the cache and the waiting
 * requests. Dispatching needs Initialize, the app's own initialization and the A/B testing flag.
 * Cache, locale, verifier and events are shared statics, while the queue and the running queries
 * belong to the instance.
 */
#include "framework/content/configurations/DataServerClient.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebAnswerHead.h"
#include "engine/net/WebRequest.h"
#include "framework/content/configurations/BuildInfo.h"
#include "framework/content/configurations/DataServerAnswer.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/content/configurations/DataServerClientConfiguration.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/configurations/IParameterProvider.h"
#include "framework/content/configurations/UriData.h"
#include "framework/content/configurations/initialization/ConfigurationsSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/TextComparison.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/projects/UniqueProjectIdentifier.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/RsaSignatureVerifier.h"
#include "framework/device/networking/TamselInternetReachability.h"

namespace Tamsel::Configurations {

namespace {

using Debugging::Detamsel;

constexpr std::string_view kDataServerNoInternet = "DataServerClient: No Internet";

/// What the client keeps beyond one instance: its events, cache, locale,
/// verifier and flags. An engine reset forgets all of it.
struct DataServerClientState {
    Tamsel::Event<> verificationSucceeded;
    Tamsel::Event<> verificationFailed;
    Tamsel::Event<DataServerClientLocale*> localeUpdated;
    Tamsel::Event<> initialized;
    // Null until Cache() is first called, which builds it.
    std::unique_ptr<DataServerClientCache> cache;
    DataServerClientLocale locale;
    // Null until a verification key is set; meanwhile VerifyData fails every payload.
    std::shared_ptr<Security::RsaSignatureVerifier> verifier;
    bool abTestingInitialized = false;
    bool offline = false;
};

// The function-local statics are built at the first call, the state before its reset hook, and the
// hook is added once. The hook resets the members in place, so references to the state stay valid
// across an engine reset.
DataServerClientState& DataServerClientStatics() {
    static DataServerClientState s_State;
    static const bool s_ResetHookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Configurations.DataServerClient", [] {
            DataServerClientState& state = s_State;
            state.verificationSucceeded.Clear();
            state.verificationFailed.Clear();
            state.localeUpdated.Clear();
            state.initialized.Clear();
            state.cache.reset();
            state.locale = DataServerClientLocale();
            state.verifier.reset();
            state.abTestingInitialized = false;
            state.offline = false;
        });
        return true;
    }();
    (void)s_ResetHookAdded;
    return s_State;
}

// Keys are compared without regard to case, so "Shop" and "shop" share one place in the queue.
bool DataServerKeysEqual(std::string_view a, std::string_view b) {
    return Extensions::TextComparison::Equals(a, b, Extensions::eStringComparison::OrdinalIgnoreCase);
}

// Appends the separator, the escaped name, "=" and the escaped value.
void AppendQueryParameter(std::string& query, std::string_view separator, std::string_view name,
                          std::string_view value) {
    // With the separator "&", the name "a" and the value "b", this appends "&a=b". An empty
    // separator suits the first parameter.
    query += separator;
    query += UriData::Escape(name);
    query += '=';
    query += UriData::Escape(value);
}

/// Logs a failure once: its message, its kind and the address it came from
/// (text from the server is quoted in part only).
void ReportDataServerFailure(DataServerRequestError kind, std::string_view message, std::string_view address,
                             std::string_view when = {}) {
    const std::string line = std::string(message) + " (" + Engine::EnumToString(kind) + "; " + std::string(address) +
                             std::string(when) + ")";
    // A missing connection and a failure that comes after the time-out are warnings; the other
    // failures are errors. A non-empty `when` is what marks the late ones.
    if (kind == DataServerRequestError::NoInternet || !when.empty())
        Detamsel::LogWarning(DataServerClient::LogTag, line);
    else
        Detamsel::LogError(DataServerClient::LogTag, line);
}

constexpr std::string_view kDataServerLate = ", after its time-out";

}  // namespace

Tamsel::Event<>& DataServerClient::RsaVerificationSucceeded() {
    return DataServerClientStatics().verificationSucceeded;
}
Tamsel::Event<>& DataServerClient::RsaVerificationFailed() { return DataServerClientStatics().verificationFailed; }
Tamsel::Event<DataServerClientLocale*>& DataServerClient::LocaleUpdated() {
    return DataServerClientStatics().localeUpdated;
}
Tamsel::Event<>& DataServerClient::OnDataServerInitialized() { return DataServerClientStatics().initialized; }

const std::string& DataServerClient::ClientCountryCode() { return Locale().CountryCode(); }
const std::string& DataServerClient::ClientRegionCode() { return Locale().RegionCode(); }
DataServerClientLocale& DataServerClient::Locale() { return DataServerClientStatics().locale; }

DataServerClientCache& DataServerClient::Cache() {
    DataServerClientState& state = DataServerClientStatics();
    if (!state.cache) state.cache = std::make_unique<DataServerClientCache>(CachePath(), state.locale);
    return *state.cache;
}

std::filesystem::path DataServerClient::CachePath() {
    return Engine::Application::persistentDataPath() / CacheFolderName;
}

bool DataServerClient::IsOffline() { return DataServerClientStatics().offline; }
// GetJsonFileForKey reads this flag when it is called, so going offline does not withdraw requests
// that are already queued.
void DataServerClient::SetIsOffline(bool offline) { DataServerClientStatics().offline = offline; }
bool DataServerClient::ABTestingInitialized() { return DataServerClientStatics().abTestingInitialized; }
// Setting the flag sends nothing by itself. Waiting requests go out at the next dispatch, which a
// new request, the end of the app's initialization or a return of the connection sets off.
void DataServerClient::SetABTestingInitialized(bool ready) { DataServerClientStatics().abTestingInitialized = ready; }

// An empty key removes the verifier, after which no payload verifies.
void DataServerClient::SetVerificationKey(std::string_view xmlKey) {
    DataServerClientStatics().verifier =
        xmlKey.empty() ? nullptr : Security::RsaSignatureVerifier::FromXmlKey(xmlKey, LogTag);
}

// Accepts a payload with exactly one NUL: the bytes before it are the signed text, those after it
// the Base64 signature. No NUL, a second NUL, undecodable Base64 or no verifier all count as
// failure. Each call raises one of the two verification events, also when it checks a cached copy.
bool DataServerClient::VerifyData(std::string_view payload) {
    bool verified = false;
    const std::size_t nul = payload.find('\0');
    const auto& verifier = DataServerClientStatics().verifier;
    if (nul != std::string_view::npos && payload.find('\0', nul + 1) == std::string_view::npos && verifier) {
        const auto signature = Security::Base64::Decode(payload.substr(nul + 1));
        // The exact UTF-8 bytes are checked: no character is replaced first.
        verified = signature && verifier->Verify(payload.substr(0, nul), *signature);
    }
    (verified ? RsaVerificationSucceeded() : RsaVerificationFailed()).Invoke();
    return verified;
}

void DataServerClient::Initialize(const Initialization::ConfigurationsSettings& settings,
                                  DataServerCallbackMode callbackMode) {
    // An empty key in the settings leaves a key that was set earlier in force.
    if (!settings.VerificationKey().empty()) SetVerificationKey(settings.VerificationKey());
    // Zero or a negative limit selects the default; the check comes before the cast, which would
    // turn -1 into a huge unsigned limit.
    m_MaxAnswerBytes =
        settings.MaxAnswerBytes() > 0 ? static_cast<std::uint64_t>(settings.MaxAnswerBytes()) : DefaultMaxAnswerBytes;
    const std::string identifier = Projects::UniqueProjectIdentifier::GlobalIdentifier();
    // The version must stay the first entry, because CheckConfigVersion reads it with front(). The
    // order here is also the order in the URL.
    m_Parameters = {{std::string(VersionParameterKey), Engine::Application::version()},
                    {std::string(BrandParameterKey), settings.BrandName()},
                    {std::string(AppParameterKey), settings.AppName()},
                    {std::string(PlatformParameterKey), std::string(PlatformName) + identifier}};
    if (!Networking::TamselInternetReachability::IsInstanceNull()) {
        Networking::TamselInternetReachability::ReachabilityChanged().Add(
            Tamsel::Delegate<void(bool)>(this, &DataServerClient::OnReachabilityChanged));
    }
    // Comes after the parameters are filled and before the client's own configuration is loaded,
    // so that load finds no copy cached under another app version.
    CheckConfigVersion();
    m_CallbackMode = callbackMode;
    OnDataServerInitialized().Invoke();
    // The client's own configuration is made once the client has started,
    // so its load is its one request (made before, the start would ask for
    // it a second time). Nothing is sent before the app is initialized.
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<DataServerClientConfiguration>();
        m_Configuration->SetDefaultUrls(settings.ProductionURL(), settings.DevelopmentURL());
        m_Configuration->Load();
    }
    Tamsel::Initialization::AppInitializer::Initialized().Add(
        Tamsel::Delegate<void()>(this, &DataServerClient::OnAppInitialized));
}

void DataServerClient::OnAppInitialized() {
    // Unsubscribes first, so a later raising of the event does not run this again for the same
    // subscription.
    Tamsel::Initialization::AppInitializer::Initialized().Remove(
        Tamsel::Delegate<void()>(this, &DataServerClient::OnAppInitialized));
    m_Initialized = true;
    DispatchQueuedRequests();
}

// Requests that failed for want of a connection stay in the queue as unsent, so the return of the
// connection is enough to send them again.
void DataServerClient::OnReachabilityChanged(bool reachable) {
    m_IsInternetReachable = reachable;
    if (reachable) DispatchQueuedRequests();
}

// Empties the whole cache when the app version differs from the stored one. With "1.4" stored and
// "1.5" running, the cache is deleted and "1.5" stored; the next start finds them equal and keeps
// it. A missing stored version counts as a change, while an empty running version leaves both
// cache and stored value alone.
void DataServerClient::CheckConfigVersion() {
    const std::string& version = m_Parameters.front().second;
    if (version.empty()) return;
    const std::string stored = Engine::PlayerPrefs::GetString(ConfigVersionKey, "");
    if (stored.empty() || stored != version) Cache().Delete();
    Engine::PlayerPrefs::SetString(ConfigVersionKey, version);
    Engine::PlayerPrefs::Save();
}

// Returns the local document without waiting for the server; the newer one arrives through the
// request. The result is never null, but it has no content when neither the cache nor the
// resources hold the key.
std::shared_ptr<Tamsel::Json::JsonFile> DataServerClient::GetJsonFileForKey(std::string_view key,
                                                                            DataServerRequest::Callback callback) {
    auto request = std::make_shared<DataServerRequest>();
    request->Key = std::string(key);
    request->RequestCallback = std::move(callback);
    // Offline or outside play mode the built-in copy is the whole answer: the cache is not read,
    // nothing is queued, and the request completes before this method returns.
    if (IsOffline() || !Engine::Application::isPlaying()) {
        auto document = std::make_shared<Tamsel::Json::JsonFile>();
        if (const auto path = GetResourcesFilePath(key)) document->Initialize(*path);
        // Data is the document's JSON alone here, whereas an answer from the server or the cache
        // puts the signed payload, with NUL and signature, into it.
        request->Data = document->ToJson();
        request->RequestComplete();
        return document;
    }
    request->WriteToDisk = true;
    LocalDocument local = ReadLocalDocument(key);
    // A hash is sent for a cached copy only. The server may answer that the hash is unchanged, and
    // ProcessPayload then takes the text from the cache, where a built-in document would not be
    // found.
    if (local.FromCache) {
        request->ProcessedJsonFile = local.Document;
        request->Hash = local.Hash;
    }
    request->Send(request);
    return local.Document;
}

// Tries the cached copy first and falls back to the built-in one. A cached text must pass its
// signature check, parse as an object and have at least one member; otherwise it is deleted, so
// that the next read goes straight to the resources. Document is set in every case, while Hash and
// FromCache are filled for a cached copy alone.
DataServerClient::LocalDocument DataServerClient::ReadLocalDocument(std::string_view key) {
    LocalDocument local;
    local.Document = std::make_shared<Tamsel::Json::JsonFile>();
    if (key.empty()) return local;
    const std::string cached = Cache().Read(key);
    if (!cached.empty()) {
        if (VerifyData(cached)) {
            // PayloadDocument writes a reason only when it fails, so this preset text is the one
            // logged for a document that parsed but is empty.
            std::string why = "an object without members";
            if (auto document = DataServerAnswer::PayloadDocument(key, cached, &why);
                document && !document->Values()->Empty()) {
                local.Document = std::move(document);
                local.Hash = local.Document->GetHash();
                local.FromCache = true;
                return local;
            }
            Detamsel::LogWarningFormat(LogTag, "The cached copy of {0} holds no document ({1}); it is deleted.", key,
                                       why);
        } else {
            Detamsel::LogWarningFormat(LogTag, "The cached copy of {0} failed its signature check; it is deleted.",
                                       key);
        }
        DeleteFromCache(key);
    }
    if (const auto path = GetResourcesFilePath(key)) local.Document->Initialize(*path);
    return local;
}

// The built-in copy is returned as well when the cache has no usable one; null means that neither
// holds a key. Although const, the call can delete a bad cached copy.
std::shared_ptr<Tamsel::Json::JsonFile> DataServerClient::CachedJsonFileForKey(std::string_view key) const {
    LocalDocument local = ReadLocalDocument(key);
    return local.Document->GetAllKeys().empty() ? nullptr : local.Document;
}

std::optional<std::string> DataServerClient::GetLocalFilePath(std::string_view key) {
    if (key.empty()) return std::nullopt;
    std::error_code ec;
    // The error-code overload makes a failing file check count as "no cached file" instead of
    // throwing. The content is not verified here, so the path may lead to a copy that
    // ReadLocalDocument would reject.
    if (const auto cached = GetCacheFilePath(&Cache(), key); cached && std::filesystem::is_regular_file(*cached, ec)) {
        return cached->string();
    }
    return GetResourcesFilePath(key);
}

std::optional<std::filesystem::path> DataServerClient::GetCacheFilePath(DataServerClientCache* cache,
                                                                        std::string_view key) {
    return cache ? cache->GetFilePath(key) : std::nullopt;
}

std::optional<std::string> DataServerClient::GetResourcesFilePath(std::string_view key) {
    return Tamsel::Json::JsonFile::DefaultPathWithKey(key, true);
}

// The path is the cached file's with another extension; whether a file exists there is not
// checked.
std::optional<std::filesystem::path> DataServerClient::GetDebugFilePath(std::string_view key) {
    if (key.empty()) return std::nullopt;
    auto path = GetCacheFilePath(&Cache(), key);
    if (path) path->replace_extension(DebugFileExtension);
    return path;
}

void DataServerClient::DeleteFromCache(std::string_view key) { Cache().Delete(key); }

// The key plays no part: the answer depends on the device's country alone. An unknown country
// counts as requiring compliance, so before the country is known the stricter rule holds.
bool DataServerClient::IsGdprComplianceRequired(std::string_view /*key*/) {
    const std::string& country = Locale().CountryCode();
    return DataServerClientLocale::IsGDPRComplianceRequired(country) ||
           DataServerClientLocale::IsUnknownCountryCode(country);
}

// Providers are told apart by pointer, so adding the same one twice keeps one entry. Their order
// here is the order of their parameters in the URL.
void DataServerClient::Add(const std::shared_ptr<IParameterProvider>& provider) {
    if (!provider) throw ArgumentNullException("provider");
    if (std::find(m_Providers.begin(), m_Providers.end(), provider) == m_Providers.end()) {
        m_Providers.push_back(provider);
    }
}

void DataServerClient::Remove(const std::shared_ptr<IParameterProvider>& provider) {
    if (!provider) throw ArgumentNullException("provider");
    std::erase(m_Providers, provider);
}

std::shared_ptr<DataServerRequest> DataServerClient::Find(std::string_view key) const {
    for (const auto& request : m_Requests) {
        if (DataServerKeysEqual(request->Key, key)) return request;
    }
    return nullptr;
}

// Compares addresses, not keys. The caller must hold its own shared pointer if it uses the request
// afterwards, since the queue may have held the last one.
void DataServerClient::Dequeue(const DataServerRequest* request) {
    std::erase_if(m_Requests, [request](const auto& queued) { return queued.get() == request; });
}

// Keeps at most one queued request per key. A second request for a key either joins the first or
// ends at once as a duplicate, depending on the callback mode. Joining also works when the first
// has been sent already: the answer on its way then serves both.
void DataServerClient::Request(const std::shared_ptr<DataServerRequest>& request) {
    if (!request) return;
    if (const auto queued = Find(request->Key)) {
        if (m_CallbackMode == DataServerCallbackMode::Additive) {
            // Both callbacks are copied before the assignment, because the new callback replaces
            // the one it has to call. Each of them gets the queued request; the added request
            // object itself is dropped without being completed.
            DataServerRequest::Callback first = queued->RequestCallback;
            DataServerRequest::Callback added = request->RequestCallback;
            queued->RequestCallback = [first, added](DataServerRequest& answered) {
                if (first) first(answered);
                if (added) added(answered);
            };
        } else {
            request->SetError(DataServerRequestError::Duplicate,
                              "DataServerClient: Duplicate Request Already in Queue: " + request->Key);
            request->RequestComplete();
        }
    } else {
        m_Requests.push_back(request);
    }
    // Requests made before the app is initialized just wait in the queue; OnAppInitialized sends
    // them.
    if (m_Initialized) DispatchQueuedRequests();
}

// Bundles the unsent requests into one query of at most MaxKeysPerRequest keys. Keys beyond the
// limit stay unsent until the next dispatch.
void DataServerClient::DispatchQueuedRequests() {
    if (!m_Initialized || !ABTestingInitialized()) return;
    // This also holds for an empty queue, so a lost connection is not reported when there is
    // nothing to send.
    if (std::all_of(m_Requests.begin(), m_Requests.end(), [](const auto& r) { return r->IsSent; })) return;
    if (!m_IsInternetReachable) {
        SendingError(DataServerRequestError::NoInternet, std::string(kDataServerNoInternet), ServerAddress());
        return;
    }
    // Canceled requests leave before the keys are gathered. If that removes the last unsent one,
    // the key list is empty and RequestDataForKeys returns without a web request.
    std::erase_if(m_Requests, [](const auto& r) { return r->IsCanceled; });
    const std::uint64_t queryId = m_NextQueryId++;
    std::vector<std::string> keys;
    for (const auto& request : m_Requests) {
        if (keys.size() >= MaxKeysPerRequest) break;
        if (request->IsSent) continue;
        // The key "Shop" with the hash "ab12" is asked for as "Shop:ab12"; without a hash it is
        // just "Shop".
        keys.push_back(request->Hash.empty() ? request->Key : request->Key + ":" + request->Hash);
        request->IsSent = true;
        // Ties the request to this query, so that CompleteUnlisted can tell which requests an
        // answer left out.
        request->SentInQuery = queryId;
    }
    RequestDataForKeys(keys, queryId);
}

// Builds the URL from the server address, the fixed parameters, the key list as a JSON array and
// the providers' values, then starts the transfer. It relies on m_Configuration, which Initialize
// creates before m_Initialized can allow a dispatch.
void DataServerClient::RequestDataForKeys(const std::vector<std::string>& keys, std::uint64_t queryId) {
    if (keys.empty()) {
        Detamsel::Log(LogTag, "RequestDataForKeys: Keys list is null or empty");
        return;
    }
    std::string url =
        BuildInfo::IsDevelopmentBuild() ? m_Configuration->DevelopmentURL : m_Configuration->ProductionURL;
    std::string parameters;
    for (const auto& [name, value] : m_Parameters) {
        AppendQueryParameter(parameters, parameters.empty() ? "" : "&", name, value);
    }
    if (!parameters.empty()) {
        url += QueryKey;
        url += '?';
        url += parameters;
    }
    Tamsel::Json::JsonArrayPtr list = Tamsel::Json::MakeArray();
    for (const std::string& key : keys) list->emplace_back(key);
    // The keys "Shop" and "Game:ab12" become ["Shop","Game:ab12"]; spaces are erased before the
    // text is escaped for the URL.
    std::string encoded = Tamsel::Json::TamselJson::JSONEncode(Tamsel::Json::JsonValue(list)).value_or("[]");
    std::erase(encoded, ' ');
    AppendQueryParameter(url, "&", KeysParameterKey, encoded);
    // Provider values are escaped like every other value, so none can add a parameter.
    for (const auto& provider : m_Providers) {
        const std::string key = provider->Key();
        const std::optional<std::string> value = provider->Value();
        // A provider without a key or without a value is left out, but an empty string is a value
        // and is sent as "name=".
        if (key.empty() || !value) continue;
        AppendQueryParameter(url, "&", key, *value);
    }
    // The parameters can carry the player's own values (A/B groups, identifiers): only the address and the
    // requested keys are written to the log.
    Detamsel::Log(LogTag, "DataServerClient making request using url: " + Engine::WebRequest::LoggableUrl(url) +
                              " for keys " + encoded);
    if (!m_IsInternetReachable) {
        SendingError(DataServerRequestError::NoInternet, std::string(kDataServerNoInternet), ServerAddress());
        return;
    }
    Query query;
    query.Id = queryId;
    query.Address = Engine::WebRequest::LoggableUrl(url);
    query.WebRequest = Engine::WebRequest::Get(url);
    query.WebRequest->setMaxAnswerBytes(m_MaxAnswerBytes);
    // The client's own clock decides the time-out; the transfer keeps the
    // network settings' limits, within which a late answer is still read.
    query.Deadline = Engine::Time::realtimeSinceStartupAsDouble() + RequestTimeout;
    auto operation = query.WebRequest->SendWebRequest();
    // The transfer can outlast the client, so the callback goes through a weak check of the
    // reference. It carries the query's id rather than a pointer, because entries of m_Queries
    // move when the vector grows or shrinks.
    Engine::Ref<DataServerClient> self(this);
    operation->completed.Add(Tamsel::Delegate<void(Engine::AsyncOperation&)>(
        this,
        [self, queryId](Engine::AsyncOperation&) {
            if (DataServerClient* client = self.get()) client->OnQueryCompleted(queryId);
        },
        queryId));
    m_Queries.push_back(std::move(query));
}

// Queries that SendingError has given up are not counted, even while their transfers still run.
std::size_t DataServerClient::OutstandingWebRequests() const {
    return static_cast<std::size_t>(
        std::count_if(m_Queries.begin(), m_Queries.end(), [](const Query& q) { return q.Counted; }));
}

void DataServerClient::Update() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    for (const Query& query : m_Queries) {
        // One overdue query fails the whole queue, including requests sent in other queries.
        // SendingError then uncounts every query, so the same time-out is not reported again in
        // the next frame.
        if (query.Counted && now > query.Deadline) {
            SendingError(DataServerRequestError::Unknown, "DataServerClient: Request timeout:" + std::string("10"),
                         query.Address);
            // Leaving at once matters: completing the requests can start new queries, which
            // changes the vector this loop walks over.
            return;
        }
    }
}

// Ends a query in one of three ways: a failed transfer, an unusable answer or a processed one. A
// query already given up is still read when it succeeds, so a late answer can serve requests that
// wait again; its failure is only logged, as its requests have had their error.
void DataServerClient::OnQueryCompleted(std::uint64_t queryId) {
    const auto found =
        std::find_if(m_Queries.begin(), m_Queries.end(), [queryId](const Query& q) { return q.Id == queryId; });
    if (found == m_Queries.end()) return;
    // The entry is copied and erased before anything is processed, because completing requests can
    // add queries and invalidate the iterator.
    const Query query = *found;
    m_Queries.erase(found);
    const auto& web = query.WebRequest;
    if (web->result() != Engine::WebRequestResult::Success) {
        // Without an error text the status stands in for it, for example "HTTP 503".
        const std::string message =
            "DataServerClient: Received error response from Data Server: " +
            (web->error().empty() ? "HTTP " + std::to_string(web->responseCode()) : web->error());
        if (query.Counted) {
            SendingError(DataServerRequestError::ServerError, message, query.Address);
        } else {
            ReportDataServerFailure(DataServerRequestError::ServerError, message, query.Address, kDataServerLate);
        }
    } else {
        try {
            ProcessResponse(web->downloadHandler() ? web->downloadHandler()->text() : std::string(), query.Counted,
                            query.Address);
        } catch (const std::exception& e) {
            Detamsel::LogErrorFormat(
                LogTag, "Exception encountered whilst parsing DataServerClient Parsing\nException: {0}", e.what());
        }
        // Runs after an exception too, so requests the answer did not reach do not stay marked as
        // sent. After a rejected answer it finds nothing of this query, since SendingError has
        // already untied its requests.
        CompleteUnlisted(queryId, query.Address);
    }
    web->Dispose();
}

void DataServerClient::ProcessResponse(std::string_view body, bool counted, const std::string& address) {
    const std::optional<DataServerAnswer> answer = DataServerAnswer::Read(body);
    if (!answer) {
        const std::string message = "DataServerClient: Invalid data received from server.";
        if (counted) {
            SendingError(DataServerRequestError::ServerError, message, address);
        } else {
            ReportDataServerFailure(DataServerRequestError::ServerError, message, address, kDataServerLate);
        }
        return;
    }
    // The locale is updated before the payloads, because the compliance flag of each request below
    // is worked out from it. The region is set along with the country, so an answer with a country
    // alone clears an older region.
    if (!answer->CountryCode().empty()) {
        Locale().SetCountryCode(answer->CountryCode());
        Locale().SetRegionCode(answer->RegionCode());
        LocaleUpdated().Invoke(&Locale());
    }
    for (const std::string& key : answer->ListedKeys()) {
        const std::shared_ptr<DataServerRequest> request = Find(key);
        // Keys nobody waits for are skipped. That covers a key listed twice, whose request left
        // the queue at its first mention.
        if (!request) continue;
        // The key goes in as the answer spells it, since members are found by exact name; the
        // request was matched without regard to case and keeps its own spelling for the cache.
        ProcessPayload(*request, *answer, key, address);
        request->IsGdprComplianceRequired = IsGdprComplianceRequired(request->Key);
        // Removed before it completes, so a new request for the same key made during completion is
        // queued afresh and not taken for a duplicate.
        Dequeue(request.get());
        request->RequestComplete();
    }
}

// Sets the request's data and error from its member of the answer and writes a good document to
// the cache. It does not complete the request; ProcessResponse does so once the compliance flag is
// set.
void DataServerClient::ProcessPayload(DataServerRequest& request, const DataServerAnswer& answer,
                                      std::string_view listedKey, const std::string& address) {
    auto fail = [&](DataServerRequestError kind, std::string message) {
        request.Data.clear();
        // Logs before the message is moved into the request; the other way round the log line
        // would lose its text.
        ReportDataServerFailure(kind, message, address);
        request.SetError(kind, std::move(message));
    };
    const std::string unverified = "DataServerClient: Could not verify data for Key: " + request.Key + ".";
    const DataServerAnswer::Payload payload = answer.PayloadFor(listedKey);
    switch (payload.Kind) {
        case DataServerAnswer::PayloadKind::Missing:
            fail(DataServerRequestError::Invalid,
                 "DataServerClient: The answer has no member for Key: " + request.Key + ".");
            return;
        case DataServerAnswer::PayloadKind::WrongType:
            fail(DataServerRequestError::Invalid,
                 "DataServerClient: The answer's member for Key: " + request.Key + " is neither a text nor an object.");
            return;
        case DataServerAnswer::PayloadKind::ErrorObject:
            if (!payload.Text.empty()) {
                // The server's own text: the log shows its start only.
                request.Data.clear();
                ReportDataServerFailure(DataServerRequestError::Invalid,
                                        "DataServerClient: The server answered an error for Key: " + request.Key +
                                            ": " + Engine::QuotedAnswerText(payload.Text),
                                        address);
                request.SetError(DataServerRequestError::Invalid, payload.Text);
            } else {
                request.Data.clear();
                // An object without an error text counts as success without data.
                request.SetError(DataServerRequestError::Ok, "");
            }
            return;
        case DataServerAnswer::PayloadKind::Text:
            break;
    }
    std::string why;
    // Must be handled before the signature check below: this marker has no NUL and signature, so
    // VerifyData would reject it.
    if (payload.Text == HashSame) {
        // The cached copy is checked again: it may have changed on disk since it was read.
        const std::string cached = Cache().Read(request.Key);
        if (!cached.empty() && !VerifyData(cached)) {
            DeleteFromCache(request.Key);
            fail(DataServerRequestError::VerificationError, unverified);
            return;
        }
        if (!cached.empty() && !DataServerAnswer::PayloadDocument(request.Key, cached, &why)) {
            DeleteFromCache(request.Key);
            fail(DataServerRequestError::Invalid,
                 "DataServerClient: The cached copy of Key: " + request.Key + " holds no document (" + why + ").");
            return;
        }
        // The whole cached payload is passed on, NUL and signature included, just as for a fresh
        // one.
        request.Data = cached;
        request.SetError(DataServerRequestError::Ok, "");
        return;
    }
    if (!VerifyData(payload.Text)) {
        fail(DataServerRequestError::VerificationError, unverified);
        return;
    }
    // Only a document reaches the cache: what replaced the good copy there
    // would be read instead of it, and of the built-in one, at every launch.
    const auto document = DataServerAnswer::PayloadDocument(request.Key, payload.Text, &why);
    if (!document) {
        fail(DataServerRequestError::Invalid,
             "DataServerClient: The payload for Key: " + request.Key + " holds no document (" + why + ").");
        return;
    }
    // An empty object is accepted but not stored, as ReadLocalDocument would delete it at the next
    // read; an earlier cached copy stays in place.
    if (request.WriteToDisk && !document->Values()->Empty()) Cache().Write(request.Key, payload.Text);
    // The text is copied only when a callback is there to read it.
    if (request.RequestCallback) request.Data = payload.Text;
    request.SetError(DataServerRequestError::Ok, "");
}

// Fails the requests that were sent in this query but are still queued after its answer was
// processed. They leave the queue, unlike those failed by SendingError, so they are not sent
// again.
void DataServerClient::CompleteUnlisted(std::uint64_t queryId, const std::string& address) {
    // Works on a copy of the queue, because Dequeue and whatever completion sets off change
    // m_Requests during the loop.
    const auto snapshot = m_Requests;
    for (const auto& request : snapshot) {
        if (!request->IsSent || request->SentInQuery != queryId) continue;
        Dequeue(request.get());
        request->Data.clear();
        request->SetError(DataServerRequestError::Invalid,
                          "DataServerClient: The answer holds nothing for Key: " + request->Key + ".");
        ReportDataServerFailure(DataServerRequestError::Invalid, request->ErrorMessage, address);
        request->RequestComplete();
    }
}

std::string DataServerClient::ServerAddress() const {
    // Stands in for the address in log lines until Initialize has made the configuration.
    if (!m_Configuration) return "<no server>";
    return Engine::WebRequest::LoggableUrl(BuildInfo::IsDevelopmentBuild() ? m_Configuration->DevelopmentURL
                                                                           : m_Configuration->ProductionURL);
}

// Fails every queued request, sent or not, with one log line for all. The requests stay queued as
// unsent and can go out again at the next dispatch, so one request may complete more than once:
// first with an error, later with its answer.
void DataServerClient::SendingError(DataServerRequestError kind, const std::string& message,
                                    const std::string& address) {
    ReportDataServerFailure(kind, message, address);
    // Uncounted queries no longer time out or fail the queue again, though a late answer of theirs
    // is still processed.
    for (Query& query : m_Queries) query.Counted = false;
    const auto snapshot = m_Requests;
    for (const auto& request : snapshot) {
        // The request is untied from its query before it completes, so a dispatch set off by the
        // completion can already send it again under a new id.
        request->IsSent = false;
        request->IsCanceled = false;
        request->SentInQuery = 0;
        request->SetError(kind, message);
        request->RequestComplete();
    }
    // The flag was cleared above, so a request canceled here was canceled during the loop; it is
    // dropped instead of being sent again.
    std::erase_if(m_Requests, [](const auto& r) { return r->IsCanceled; });
}

// Unsubscribes from both events, disposes the running transfers and drops queued requests without
// completing them. The shared verifier and the listeners of the initialized event go too, while
// the cache, the locale and the flags last until an engine reset.
void DataServerClient::OnDestroy() {
    Tamsel::Initialization::AppInitializer::Initialized().Remove(
        Tamsel::Delegate<void()>(this, &DataServerClient::OnAppInitialized));
    Networking::TamselInternetReachability::ReachabilityChanged().Remove(
        Tamsel::Delegate<void(bool)>(this, &DataServerClient::OnReachabilityChanged));
    for (Query& query : m_Queries) query.WebRequest->Dispose();
    m_Queries.clear();
    m_Requests.clear();
    DataServerClientStatics().verifier.reset();
    OnDataServerInitialized().Clear();
    SingletonComponent::OnDestroy();
}

}  // namespace Tamsel::Configurations
