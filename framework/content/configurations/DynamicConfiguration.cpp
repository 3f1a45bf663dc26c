/*
 * Carries a configuration document from the client or the disk to the fields of a subclass. Each
 * document ends in Reload, which compares, adopts, reads and announces it; server text gets there
 * through LoadFromJsonString. Load picks between asking the client and using the local document
 * until the client starts, and the client's start event leads to that same request. Reads from the
 * client or the disk run inside a scope that sets the verified flag, which a subclass can query
 * while reading its fields. The user-property sink is shared by all configurations.
 */
#include "framework/content/configurations/DynamicConfiguration.h"

#include "engine/Application.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/JsonFileExtensions.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Configurations {

namespace {

/// Marks the documents read inside it as verified; nests.
class VerifiedScope {
public:
    explicit VerifiedScope(bool& flag) : m_Flag(flag), m_Previous(flag) { m_Flag = true; }
    // Puts back the earlier value instead of false, so a scope opened inside another leaves the
    // flag true for the rest of the outer one. It also runs when an exception leaves the scope.
    ~VerifiedScope() { m_Flag = m_Previous; }
    VerifiedScope(const VerifiedScope&) = delete;
    VerifiedScope& operator=(const VerifiedScope&) = delete;

private:
    bool& m_Flag;
    bool m_Previous;
};

std::shared_ptr<Analytics::IUserProperties>& ConfigurationUserPropertiesSink() {
    static std::shared_ptr<Analytics::IUserProperties> s_Sink;
    // The static initializer adds the hook once, on the first call, however often the sink is read
    // or set afterwards. The hook drops the sink when the application resets.
    static const bool s_ResetHookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Configurations.DynamicConfiguration.UserProperties",
                                          [] { s_Sink.reset(); });
        return true;
    }();
    (void)s_ResetHookAdded;
    return s_Sink;
}

// Changes only the ASCII letters a to z, whatever the locale, so "ads_v2" becomes "ADS_V2" and
// bytes of other characters stay as they are.
std::string ConfigurationUpperInvariant(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

// The delegates are built on the bare this pointer, so one left in the client's static event would
// outlive the object it points to.
DynamicConfiguration::~DynamicConfiguration() { Detach(); }

void DynamicConfiguration::OnEnable() {
    DataServerClient::OnDataServerInitialized().Add(
        Tamsel::Delegate<void()>(this, &DynamicConfiguration::OnDataServerClientInitialized));
    m_Metadata.VersionChanged.Add(Tamsel::Delegate<void(const Platform::Version&, const Platform::Version&)>(
        this, &DynamicConfiguration::OnVersionChanged));
}

void DynamicConfiguration::OnDisable() { Detach(); }

void DynamicConfiguration::Detach() {
    // Removal builds new delegates, so object and method must match those added in OnEnable.
    DataServerClient::OnDataServerInitialized().Remove(
        Tamsel::Delegate<void()>(this, &DynamicConfiguration::OnDataServerClientInitialized));
    m_Metadata.VersionChanged.Remove(Tamsel::Delegate<void(const Platform::Version&, const Platform::Version&)>(
        this, &DynamicConfiguration::OnVersionChanged));
}

void DynamicConfiguration::OnFieldsModified() { Updated.Invoke(this); }
void DynamicConfiguration::OnVersionChanged(const Platform::Version&, const Platform::Version&) {}
void DynamicConfiguration::Preprocess(Tamsel::Json::JsonFile&) {}
void DynamicConfiguration::OnServerResponseError(DataServerRequest&) { ErrorReceived.Invoke(this); }

Analytics::IUserProperties* DynamicConfiguration::UserProperties() { return ConfigurationUserPropertiesSink().get(); }

void DynamicConfiguration::SetUserProperties(std::shared_ptr<Analytics::IUserProperties> properties) {
    ConfigurationUserPropertiesSink() = std::move(properties);
}

void DynamicConfiguration::SetLocationUserProperty(Analytics::IUserProperties* properties, const char* configKey,
                                                   const char* locationName) {
    if (properties == nullptr) throw ArgumentNullException("properties");
    if (configKey == nullptr) throw ArgumentNullException("configKey");
    if (locationName == nullptr) throw ArgumentNullException("locationName");
    properties->SetUserProperty(std::string(UserPropertyPrefix) + ConfigurationUpperInvariant(configKey), locationName);
}

void DynamicConfiguration::ReportLocation(std::string_view location) const {
    if (Analytics::IUserProperties* sink = UserProperties()) {
        // A string_view need not end in a null character, so both texts are copied into strings
        // that live until the call returns.
        SetLocationUserProperty(sink, std::string(Key()).c_str(), std::string(location).c_str());
    }
}

bool DynamicConfiguration::IsDeviceAuthenticated() {
    auto service = Core::CoreServices::Get<Tamsel::Authentication::Services::IAuthenticationService>();
    return service && service->IsAuthenticated();
}

void DynamicConfiguration::Load(std::string_view key) {
    // Comes before the path lookup, so that the lookup no longer meets a cached copy of a
    // configuration that must not come from disk.
    if (!IsCacheEnabled()) DataServerClient::DeleteFromCache(key);
    const std::optional<std::string> localPath = DataServerClient::GetLocalFilePath(key);
    if (localPath && !localPath->empty()) {
        const auto persistent = Engine::Application::persistentDataPath().string();
        // A file under the persistent data path is a cached server document, so it is reported as
        // "dataServer"; a path elsewhere is reported as "local".
        ReportLocation(localPath->starts_with(persistent) ? DataServerLocation : LocalLocation);
    }
    // Only a cacheable configuration with a local path and no client yet goes on to the local
    // read; every other case takes the request path.
    if (!DataServerClient::IsInstanceNull() || !localPath || localPath->empty() || !IsCacheEnabled()) {
        OnDataServerClientInitialized();
        return;
    }
    // No client yet: the local document now, verified when it is a cached copy; the server later.
    VerifiedScope verified(m_LoadingVerified);
    Reload(DataServerClient::ReadLocalDocument(key).Document);
}

void DynamicConfiguration::OnDataServerClientInitialized() {
    IsGdprComplianceRequired = DataServerClient::IsGdprComplianceRequired(Key());
    Engine::Ref<DynamicConfiguration> self(this);
    // The answer may come later, so the callback reaches the configuration through the Ref and
    // drops the answer when get() gives null.
    auto document = DataServerClient::GetJsonFileForKey(Key(), [self](DataServerRequest& request) {
        if (DynamicConfiguration* configuration = self.get()) configuration->OnDataServerResponse(&request);
    });
    // With the cache off, the document returned at once is dropped and only the callback can
    // deliver values.
    if (!IsCacheEnabled()) return;
    VerifiedScope verified(m_LoadingVerified);
    Reload(document);
}

void DynamicConfiguration::OnDataServerResponse(DataServerRequest* request) {
    if (request == nullptr) return;
    DidReceiveDataServerCallback = true;
    IsGdprComplianceRequired = request->IsGdprComplianceRequired;
    if (request->DidError() || request->Data.empty()) {
        OnServerResponseError(*request);
        return;
    }
    ReportLocation(DataServerLocation);
    {
        // The client hands over only payloads whose signature it checked (or, offline, the built-in one).
        VerifiedScope verified(m_LoadingVerified);
        LoadFromJsonString(request->Data);
    }
    // Set after the load, so Updated listeners called during the first one still see false, while
    // ServerResponseReceived listeners see true.
    DidReceiveDataFromServer = true;
    ServerResponseReceived.Invoke(this);
}

void DynamicConfiguration::LoadFromJsonString(std::string_view json) {
    if (json.empty()) return;
    auto document = std::make_shared<Tamsel::Json::JsonFile>();
    document->FileKey = std::string(Key());
    document->ParseFromString(json);
    Reload(document);
}

void DynamicConfiguration::Reload(const std::shared_ptr<Tamsel::Json::JsonFile>& jsonFile) {
    if (!jsonFile || jsonFile->Values()->Empty()) return;
    // Runs before the comparison because the adopted document went through it too; a raw candidate
    // could otherwise seem different on every answer.
    Preprocess(*jsonFile);
    // Configuration is null before the first adoption and a null document equals no other, so the
    // first document with values passes.
    if (JsonFileExtensions::IsEqualByValue(Configuration.get(), jsonFile.get())) return;
    // The document is shared with the caller, not copied, so changing it in place and passing it
    // again counts as equal and is not read.
    Configuration = jsonFile;
    // Can raise VersionChanged, so an OnVersionChanged override sees the new Configuration while
    // the fields still hold their earlier values.
    m_Metadata.Load(Configuration->Values().get());
    LoadFromJsonFile(*Configuration);
    Debugging::Detamsel::LogFormat(LogTag, "Updated configuration: \"{0}\".", Key());
    if (IsDeviceAuthenticated()) {
        if (const auto path = DataServerClient::GetDebugFilePath(Key()))
            JsonFileExtensions::WriteFile(Configuration.get(), &*path);
    }
    Updated.Invoke(this);
}

}  // namespace Tamsel::Configurations
