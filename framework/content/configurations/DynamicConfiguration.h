// The base of every remotely configurable part of the app. A subclass has a
// fixed key (its document's name), its defaults as field values, and
// LoadFromJsonFile, which reads its fields from a document. The base decides
// where the document comes from (the configuration server's verified disk
// cache, the built-in "Configs/<key>", then the server's answer), adopts a
// new document only when it differs by value (":hash" ignored), and tells
// its listeners. Made with Create<T>(), which enables it: from then on it
// asks the server again every time the client starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/content/DataAsset.h"
#include "framework/content/configurations/Metadata.h"
#include "framework/core/json/JsonFile.h"
#include "framework/telemetry/core/IUserProperties.h"

namespace Tamsel::Configurations {

class DataServerRequest;

class DynamicConfiguration : public Engine::DataAsset {
public:
    static constexpr std::string_view LogTag = "DynamicConfiguration";
    static constexpr std::string_view UserPropertyPrefix = "CONFIG_";
    static constexpr std::string_view DataServerLocation = "dataServer";
    static constexpr std::string_view LocalLocation = "local";

    using ConfigurationEvent = Tamsel::Event<DynamicConfiguration*>;
    /// A server request for this key ended with an error or without data.
    ConfigurationEvent ErrorReceived;
    /// A server answer with data was taken in (adopted or not).
    ConfigurationEvent ServerResponseReceived;
    /// A new document was adopted.
    ConfigurationEvent Updated;

    /// The adopted document; none until the first adoption.
    std::shared_ptr<Tamsel::Json::JsonFile> Configuration;
    bool IsGdprComplianceRequired = true;
    /// Any answer for this key came back from the client, error or not.
    bool DidReceiveDataServerCallback = false;
    /// An answer with data was taken in.
    bool DidReceiveDataFromServer = false;

    /// A new, enabled configuration of type T.
    template <typename T>
    static std::shared_ptr<T> Create() {
        return Engine::DataAsset::CreateInstance<T>();
    }

    ~DynamicConfiguration() override;

    virtual std::string_view Key() const = 0;
    /// The empty text in the app (there is no editor).
    virtual std::string PlatformSpecificKey() const { return ""; }
    /// False for configurations whose server answers must never come from disk.
    virtual bool IsCacheEnabled() const { return true; }
    /// Starts loading the document of `key`.
    virtual void Load(std::string_view key);
    void Load() { Load(Key()); }
    /// Raises Updated with this configuration.
    virtual void OnFieldsModified();
    virtual void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) = 0;
    virtual void OnVersionChanged(const Platform::Version& previous, const Platform::Version& current);
    /// Runs on every candidate document before it is compared and adopted.
    virtual void Preprocess(Tamsel::Json::JsonFile& jsonFile);
    /// Raises ErrorReceived.
    virtual void OnServerResponseError(DataServerRequest& request);
    /// Adopts the document when it has values and differs from the adopted one.
    virtual void Reload(const std::shared_ptr<Tamsel::Json::JsonFile>& jsonFile);

    /// A non-empty text is parsed into a new document and goes through Reload.
    void LoadFromJsonString(std::string_view json);
    void InvokeUpdatedEvent(DynamicConfiguration* configuration) { Updated.Invoke(configuration); }
    const Configurations::Metadata& Metadata() const { return m_Metadata; }

    /// The user-property sink (set once by the analytics package; none before).
    static Analytics::IUserProperties* UserProperties();
    static void SetUserProperties(std::shared_ptr<Analytics::IUserProperties> properties);
    /// Sets "CONFIG_" + the key in upper case to the location name; a null
    /// argument raises ArgumentNullException naming it.
    static void SetLocationUserProperty(Analytics::IUserProperties* properties, const char* configKey,
                                        const char* locationName);
    /// True when the internal-device service reports this device as the maker's.
    static bool IsDeviceAuthenticated();

    /// Asks the client for the key (also run whenever the client starts).
    void OnDataServerClientInitialized();
    /// The client's answer; a null request is ignored.
    void OnDataServerResponse(DataServerRequest* request);

protected:
    /// True while a document is read that came from the client (its
    /// signature checked), from the verified cache or from the built-in
    /// resources; false for a text or document handed in directly.
    bool IsLoadingVerifiedDocument() const { return m_LoadingVerified; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Detach();
    void ReportLocation(std::string_view location) const;

    Configurations::Metadata m_Metadata;  // the adopted document's version
    bool m_LoadingVerified = false;       // see IsLoadingVerifiedDocument
};

}  // namespace Tamsel::Configurations
