// The cloud saving service: every typed save of the save manager comes
// here, and the values of the declared keys are mirrored into the account
// server's tables. It validates the device and learns the account id; on
// the first validation of a known account it reads the tables once and
// merges them into the local store; afterwards it batches changed values
// and uploads them; what a run could not deliver is sent again at the next
// launch; failed requests are retried after 5, 10 ... 60 seconds.
//
// Nothing is validated until the configuration server's "CloudSaving"
// document arrives with "Enabled", and never when the account server's
// address is not https or its key is missing. Numbers are kept and sent in
// the invariant culture. Logs never show the private id, nor the values of
// encrypted keys.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/content/cloud/CloudConfiguration.h"
#include "framework/content/cloud/CloudKeys.h"
#include "framework/content/cloud/CloudRequestError.h"
#include "framework/core/saving/cloud/ICloudSaving.h"

namespace Tamsel::Timing {
class AutoTimer;
}

namespace Tamsel::Saving::Cloud {

/// Writes the service's diagnostic messages only while DisplayLogs is set.
class CloudSavingLogger {
public:
    explicit CloudSavingLogger(std::string tag) : m_Tag(std::move(tag)) {}
    bool DisplayLogs = false;
    void Log(std::string_view message) const;

private:
    std::string m_Tag;
};

class CloudSaving : public ICloudSaving, public std::enable_shared_from_this<CloudSaving> {
public:
    static constexpr std::string_view WildcardKeysKey = "com.tamsel.saving.cloud.WildcardKeys";
    static constexpr std::string_view SendLocalDataOnLaunchKey = "SendLocalCloudDataOnLaunch";
    static constexpr std::string_view ReadOccurredKey = "CloudSaveReadHasOccurred";
    static constexpr std::string_view ForceSyncKey = "CloudSavingForceSyncRequested";
    static constexpr std::string_view SentSuffix = "IsSent";
    static constexpr std::string_view HttpErrorEvent = "CompleteCloudSavingHttpError";
    static constexpr std::string_view CancelReadEvent = "CancelCloudSavingRead";
    static constexpr std::string_view LogTag = "CloudSaving";
    static constexpr float TimeBetweenRequestAttempts = 5.0f;
    static constexpr float MaxRequestAttemptTime = 60.0f;

    CloudSaving();
    ~CloudSaving() override;
    CloudSaving(const CloudSaving&) = delete;
    CloudSaving& operator=(const CloudSaving&) = delete;

    /// Starts the service once; `accountServerHost` is the https host of the
    /// account server (its endpoints come from the configuration).
    void Initialize(std::function<void()> onSuccess, std::function<void()> onFailure,
                    std::string_view accountServerHost = {});

    Tamsel::Event<>& ReadComplete() override { return m_ReadComplete; }
    /// A handler added after the first read is called at once instead.
    void AddReadCompleteHandler(Tamsel::Delegate<void()> handler) override;
    void Save(std::string_view key, int value, bool isEncrypted) override;
    void Save(std::string_view key, float value, bool isEncrypted) override;
    void Save(std::string_view key, std::string_view value, bool isEncrypted) override;
    void ValidateUser(std::function<void(bool)> onComplete) override;

    /// Change detection of a saved value against the declared tables.
    void DetectCloudKey(std::string_view key, const std::string& value);
    /// Sends the queued changes (when validated, online and not reading).
    void SendChangedValues();

    static bool IsReadComplete();
    bool IsReading() const { return m_IsReading; }
    bool IsUserValidated() const { return m_IsUserValidated; }
    int CurrentBatchCount() const { return m_CurrentBatchCount; }
    void SetCurrentBatchCount(int value, bool sendWhenFull = true);

    /// The service's configuration (its document arrives from the server).
    const std::shared_ptr<CloudConfiguration>& Configuration() const { return m_Configuration; }
    const std::vector<TableKey>& DeclaredTables() const { return m_Tables; }
    const std::vector<TableKey>& QueuedTables() const { return m_KeysToSend; }
    const std::vector<TableKey>& SentTables() const { return m_SentKeys; }

private:
    using Callbacks = std::vector<std::function<void()>>;

    void UpdateLocalTable();
    void QueueUnsentKeys();
    void LoadWildcardKeys();
    void SaveWildcardKey(const std::string& tableName, const KeyValue& pattern, std::string_view key,
                         const std::string& value);
    void RecordWildcardKey(const std::string& tableName, std::string_view key);
    void AddUpdateRequest(std::string_view key, const std::string& value, const std::string& tableName,
                          KeyValue& target);
    void RemoveExistingRequest(std::string_view key, const std::string& tableName);

    void OnConfigurationReceived();
    void Validate(Callbacks onSuccess, Callbacks onFailure);
    void ValidateSuccess(const std::string& answer);
    void ValidateError(const CloudRequestError& error);
    void FinishValidation(bool success);
    void ReadCloudData();
    void ReadSuccess(TableKey table, bool useLocalData);
    void ReadError(const CloudRequestError& error);
    void MergeReadTable(TableKey& table);
    void UpdateSuccess(const TableKey& table);
    void UpdateError(const CloudRequestError& error);
    void Requeue(const TableKey& sent);
    void ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData);
    void ChooseForceSyncKeys(const TableKey& declared, const TableKey* answer, bool sendExistingLocalData);
    void StartRequestAttemptTimer(std::unique_ptr<Timing::AutoTimer>& timer, float& attemptTime,
                                  std::function<void()> retry);
    void RetireTimer(std::unique_ptr<Timing::AutoTimer>& timer);
    void OnReachabilityChanged(bool reachable);
    void SendErrorTelemetry(std::int64_t code, std::string_view location);
    void MarkServerError(std::int64_t code, std::string_view location);
    bool CanTalkToServer() const;
    TableKey* DeclaredTable(std::string_view name);
    void SetFlag(std::string_view key, bool value);
    void RaiseReadComplete();
    std::string LoggedValue(const KeyValue& declared, const std::optional<std::string>& value) const;

    bool m_Initialized = false;
    bool m_ConfigurationFileReceived = false;
    std::shared_ptr<CloudConfiguration> m_Configuration;
    std::shared_ptr<CloudKeys> m_CloudKeys;
    std::vector<TableKey> m_Tables;
    std::unique_ptr<Timing::AutoTimer> m_BatchTimer;
    std::vector<TableKey> m_KeysToSend;
    std::vector<TableKey> m_SentKeys;
    int m_CurrentBatchCount = 0;
    bool m_IsInternetReachable = true;
    bool m_SendLocalDataOnLaunch = false;
    bool m_ValidateUserOnInternetReturn = false;
    bool m_ReadUserDataOnInternetReturn = false;
    bool m_ValidationInProgress = false;
    std::unique_ptr<Timing::AutoTimer> m_ValidationAttemptTimer;
    float m_ValidationAttemptTime = 0.0f;
    std::unique_ptr<Timing::AutoTimer> m_ReadAttemptTimer;
    float m_ReadAttemptTime = 0.0f;
    std::vector<std::unique_ptr<Timing::AutoTimer>> m_RetiredTimers;
    Tamsel::Event<> m_ReadComplete;
    Callbacks m_OnValidateSuccess;
    Callbacks m_OnValidateFailure;
    CloudSavingLogger m_Logger{std::string(LogTag)};
    bool m_IsReading = false;
    bool m_IsUserValidated = false;
    bool m_ServerAddressUsable = false;
};

}  // namespace Tamsel::Saving::Cloud
