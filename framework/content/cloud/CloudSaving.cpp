/*
 * Mirrors declared save keys to the account server. Saves reach DetectCloudKey, which compares
 * them with the declared tables in m_Tables and queues differences in m_KeysToSend;
 * SendChangedValues moves the queue to m_SentKeys and uploads it when the batch is full, the timer
 * fires or the connection returns. Nothing is uploaded before the user is validated, which needs
 * the configuration, and a first validation of a known id reads the cloud tables and merges them
 * into the local saves. Flags kept through the SaveManager carry unsent keys and pending syncs
 * over to the next launch. Initialize has to run first, on an object owned by a shared_ptr,
 * because the callbacks hold weak references.
 */
#include "framework/content/cloud/CloudSaving.h"

#include <algorithm>
#include <cctype>

#include "framework/content/cloud/CloudRequest.h"
#include "framework/content/cloud/CloudUserData.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Saving::Cloud {

namespace {

using Debugging::Detamsel;
using Engine::WebRequestResult;

// Takes the place of an encrypted key's value in the log line about a changed key.
constexpr std::string_view kCloudSavingRedacted = "<redacted>";

std::string_view CloudSavingBool(bool value) { return value ? "True" : "False"; }

// Dereferences the instance without a test, so the SaveManager must exist before any method here
// that touches a flag or a value.
SaveManager& CloudSaveManager() { return *SaveManager::Instance(); }

// Flags are stored as 0 or 1, and a flag that was never saved reads as false.
bool CloudStoredFlag(std::string_view key) { return CloudSaveManager().Load(key, 0) > 0; }

// Each cloud key has a companion flag under its own name plus the suffix: 0 while a change waits
// to be sent, 1 once it was handed to a request or needs no sending.
std::string SentFlagKey(std::string_view key) { return std::string(key) + std::string(CloudSaving::SentSuffix); }

// The HTTP statuses for a too large body (413), a too long URI (414) and too large header fields
// (431).
bool IsSizeError(std::int64_t code) { return code == 413 || code == 414 || code == 431; }

// These are failures where the server did answer. DataProcessingError includes an answer with
// status 200 that could not be read, so the branches for "below 500" cover more than the 400
// series.
bool IsHttpFailure(WebRequestResult result) {
    return result == WebRequestResult::ProtocolError || result == WebRequestResult::DataProcessingError;
}

// Keeps empty parts and gives at least one part: "a||b" splits into "a", "" and "b", and an empty
// text into one empty part. Callers therefore test for empty names themselves.
std::vector<std::string> CloudSplit(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

void RunCallbacks(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace

// Silent until OnConfigurationReceived copies the DebugLogging setting into DisplayLogs; messages
// that must show regardless go straight to Detamsel.
void CloudSavingLogger::Log(std::string_view message) const {
    if (DisplayLogs) Detamsel::Log(m_Tag, message);
}

CloudSaving::CloudSaving() = default;

// The handlers registered with this object as their target hold a plain pointer to it, so they
// must be removed here. Server callbacks need no such step, as their weak references simply fail
// to lock.
CloudSaving::~CloudSaving() {
    Networking::TamselInternetReachability::ReachabilityChanged().RemoveTarget(this);
    if (m_Configuration) m_Configuration->ServerResponseReceived.RemoveTarget(this);
}

bool CloudSaving::IsReadComplete() { return CloudStoredFlag(ReadOccurredKey); }

void CloudSaving::SetFlag(std::string_view key, bool value) { CloudSaveManager().Save(key, value ? 1 : 0); }

void CloudSaving::Initialize(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::string_view accountServerHost) {
    // A second call does no setup and goes straight to onSuccess. When the declared keys cannot be
    // loaded, m_Initialized stays false, so a later call tries again.
    if (!m_Initialized) {
        m_CloudKeys = CloudKeys::LoadDeclared();
        if (!m_CloudKeys) {
            Detamsel::LogError(LogTag, "Unable to locate the CloudKeys which should be in the resources folder: " +
                                           std::string(CloudKeys::ResourcePath));
            if (onFailure) onFailure();
            return;
        }
        m_Initialized = true;
        auto* reachability = Networking::TamselInternetReachability::Instance();
        // Without a reachability service the connection is assumed to be there, so that sending is
        // not blocked for good.
        m_IsInternetReachable = reachability == nullptr || reachability->IsInternetReachable();
        Networking::TamselInternetReachability::ReachabilityChanged().Add(
            Tamsel::Delegate<void(bool)>(this, &CloudSaving::OnReachabilityChanged));
        // Set by an earlier run after a server error; the next ReadCloudData then lets local
        // values win.
        m_SendLocalDataOnLaunch = CloudStoredFlag(SendLocalDataOnLaunchKey);

        m_Configuration = Configurations::DynamicConfiguration::Create<CloudConfiguration>();
        m_Configuration->SetHost(accountServerHost);
        // The handler is added before Load so that an answer arriving during that call is not
        // missed.
        m_Configuration->ServerResponseReceived.Add(Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(
            this, [this](Configurations::DynamicConfiguration*) { OnConfigurationReceived(); }));
        m_Configuration->Load();

        CloudUserData::PrewarmInstance();
        UserData::TamselUserData::PrewarmInstance();
        // Goes through only if the configuration has already been received. Otherwise it logs why
        // it cannot start, and OnConfigurationReceived calls Validate again.
        Validate({}, {});

        // Works on a copy, so values and flags set during play do not alter the loaded asset.
        m_Tables = m_CloudKeys->Keys();
        for (const ICloudKey& key : m_CloudKeys->ICloudKeys())
            CloudSaveManager().AddCloudKey(key.KeyName(), key.IsEncrypted());
        // The order matters: remembered wildcard keys are added to the tables first, then all keys
        // get their local values, and only then are the unsent ones queued with those values.
        LoadWildcardKeys();
        UpdateLocalTable();
        QueueUnsentKeys();

        m_BatchTimer = std::make_unique<Timing::AutoTimer>(m_Configuration->BatchTime);
        std::weak_ptr<CloudSaving> weak = weak_from_this();
        m_BatchTimer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, [weak](Timing::ITimer& timer) {
            auto self = weak.lock();
            if (!self) return;
            // Sends first and then starts the same timer again, so keys that had to stay queued
            // get another chance after the next interval.
            self->SendChangedValues();
            timer.Start();
        }));
        m_BatchTimer->Start();
    }
    if (onSuccess) onSuccess();
}

// When a read has already been marked as done, perhaps in an earlier run, the handler is called at
// once and not kept. The mark is also set when a read is given up in favour of local data, so
// being called does not prove that cloud values arrived.
void CloudSaving::AddReadCompleteHandler(Tamsel::Delegate<void()> handler) {
    if (IsReadComplete()) {
        if (handler) handler();
        return;
    }
    m_ReadComplete.Add(std::move(handler));
}

// Numbers are turned into the same invariant text that UpdateLocalTable stores, so that equal
// values compare equal as strings. The last argument has no influence here.
void CloudSaving::Save(std::string_view key, int value, bool) { DetectCloudKey(key, InvariantText(value)); }
void CloudSaving::Save(std::string_view key, float value, bool) { DetectCloudKey(key, InvariantText(value)); }
void CloudSaving::Save(std::string_view key, std::string_view value, bool) { DetectCloudKey(key, std::string(value)); }

// True means that validation ended without an error. That includes an empty answer from the
// server, after which m_IsUserValidated is still false. While attempts are being repeated the
// callback waits.
void CloudSaving::ValidateUser(std::function<void(bool)> onComplete) {
    if (m_IsUserValidated) {
        if (onComplete) onComplete(true);
        return;
    }
    Validate({[onComplete] {
                 if (onComplete) onComplete(true);
             }},
             {[onComplete] {
                 if (onComplete) onComplete(false);
             }});
}

// The pointer leads into m_Tables and stays valid because that vector does not grow after start;
// null means that the table is not declared.
TableKey* CloudSaving::DeclaredTable(std::string_view name) {
    for (TableKey& table : m_Tables)
        if (table.TableName == name) return &table;
    return nullptr;
}

// The declared key, not the value's source, decides whether the text is hidden, so the old and the
// new value are treated alike.
std::string CloudSaving::LoggedValue(const KeyValue& declared, const std::optional<std::string>& value) const {
    if (!value) return "null";
    return declared.IsEncrypted ? std::string(kCloudSavingRedacted) : *value;
}

// Step: the local values of the declared keys, as invariant texts.
void CloudSaving::UpdateLocalTable() {
    SaveManager& saves = CloudSaveManager();
    for (TableKey& table : m_Tables) {
        for (KeyValue& key : table.SaveKeys) {
            // A pattern such as this names many possible keys and has no local value to load.
            if (key.IsWildcard) continue;
            // Declared secure in every run: a key the signed file already holds would otherwise be read
            // from (and saved to) the plain preferences, losing its value at the next launch.
            if (key.IsEncrypted) saves.AddEncryptedKey(key.KeyName);
            // Remembers that the save holds no such key. The value loaded below is then just a
            // default, "0" for an INT, and DetectCloudKey uses the flag to upload a first save
            // even when it equals that default.
            key.Undeclared = !saves.ContainsKey(key.KeyName);
            if (key.Type == "INT")
                key.Value = InvariantText(saves.Load(key.KeyName, 0));
            else if (key.Type == "FLOAT")
                key.Value = InvariantText(saves.Load(key.KeyName, 0.0f));
            else
                key.Value = saves.Load(key.KeyName, std::string_view());
        }
    }
}

void CloudSaving::QueueUnsentKeys() {
    for (std::size_t t = 0; t < m_Tables.size(); ++t) {
        for (std::size_t k = 0; k < m_Tables[t].SaveKeys.size(); ++k) {
            KeyValue& key = m_Tables[t].SaveKeys[k];
            // A missing flag reads as 1, so keys that were never queued are not sent at launch;
            // only an explicit 0 from an earlier run counts as unsent.
            if (key.IsWildcard || CloudSaveManager().Load(SentFlagKey(key.KeyName), 1) > 0) continue;
            // Marks the declared key as well, so that a later save of an unchanged value is not
            // taken by DetectCloudKey as a reason to drop the request.
            key.ForceSend = true;
            // Copies are passed because AddUpdateRequest may fill the batch and send it, which
            // rewrites the declared value.
            const std::string value = key.Value.value_or("");
            const std::string name = key.KeyName;
            AddUpdateRequest(name, value, m_Tables[t].TableName, m_Tables[t].SaveKeys[k]);
        }
    }
}

// The registry joins tables with '|' and the key names of a table with '~', and the wildcard
// character separates a table's name from its keys. A table T with keys a and b is stored as T,
// the wildcard character and "a~b". Loading it makes keys found through patterns known again
// before their local values are read.
void CloudSaving::LoadWildcardKeys() {
    const std::string registry = CloudSaveManager().Load(WildcardKeysKey, std::string_view());
    if (registry.empty()) return;
    for (const std::string& entry : CloudSplit(registry, '|')) {
        const auto parts = CloudSplit(entry, TableKey::WildcardCharacter);
        if (parts.size() != 2) continue;
        for (TableKey& table : m_Tables) {
            if (table.TableName != parts[0]) continue;
            for (const std::string& name : CloudSplit(parts[1], '~')) {
                // Skips names that are already in the table, for example because they have been
                // declared outright since they were recorded.
                if (name.empty() || table.ContainsKey(name)) continue;
                // Looked up again for each name, because the pattern lies in the list that is
                // extended just below. A name that no pattern covers any more is ignored.
                const KeyValue* pattern = table.GetWildcardKeyValue(name);
                if (!pattern) continue;
                table.SaveKeys.emplace_back(name, pattern->Type, pattern->Value, pattern->IsEncrypted, false,
                                            pattern->CancelRead, false, false, true);
            }
        }
    }
}

// Keeps the registry free of duplicates: it adds the name to the table's entry if there is one,
// otherwise it appends a new entry. With "a" recorded for a table, adding "b" gives "a~b", and
// adding "b" again returns without saving.
void CloudSaving::RecordWildcardKey(const std::string& tableName, std::string_view key) {
    const std::string registry = CloudSaveManager().Load(WildcardKeysKey, std::string_view());
    std::string updated;
    if (registry.empty()) {
        updated = tableName + TableKey::WildcardCharacter + std::string(key);
    } else {
        auto entries = CloudSplit(registry, '|');
        bool found = false;
        for (std::string& entry : entries) {
            const auto parts = CloudSplit(entry, TableKey::WildcardCharacter);
            if (parts.size() != 2 || parts[0] != tableName) continue;
            found = true;
            const auto names = CloudSplit(parts[1], '~');
            if (std::find(names.begin(), names.end(), key) != names.end()) return;
            entry += "~" + std::string(key);
            break;
        }
        if (!found) entries.push_back(tableName + TableKey::WildcardCharacter + std::string(key));
        // Joins the entries again with '|' between them and none in front, since updated is empty
        // only before the first one.
        for (const std::string& entry : entries) updated += (updated.empty() ? "" : "|") + entry;
    }
    CloudSaveManager().Save(WildcardKeysKey, updated);
}

// Turns a pattern into a concrete key with the pattern's type and flags but the given value.
// Callers must pass a copy of the pattern, not a reference into the table, because push_back may
// move the list's elements.
void CloudSaving::SaveWildcardKey(const std::string& tableName, const KeyValue& pattern, std::string_view key,
                                  const std::string& value) {
    const KeyValue added(std::string(key), pattern.Type, value, pattern.IsEncrypted, false, pattern.CancelRead, true,
                         false, true);
    for (TableKey& table : m_Tables)
        if (table.TableName == tableName && !table.ContainsKey(key)) table.SaveKeys.push_back(added);
    RecordWildcardKey(tableName, key);
}

void CloudSaving::DetectCloudKey(std::string_view key, const std::string& value) {
    for (std::size_t t = 0; t < m_Tables.size(); ++t) {
        // The tables vector never grows after start, so the name stays put.
        const std::string& tableName = m_Tables[t].TableName;
        // An exact declaration goes before a pattern within the same table, and the first table
        // that matches takes the key; later tables are not asked.
        if (KeyValue* declared = m_Tables[t].GetKeyValue(key)) {
            // The value is back at what was last loaded, sent or read, so a waiting change is
            // pointless. With "5" declared, saving 6 queues a request and saving 5 again removes
            // it, because the declared value stays "5" until the queue is sent.
            if (!declared->ForceSend && !declared->Undeclared && declared->Value == value) {
                RemoveExistingRequest(key, tableName);
                return;
            }
            declared->Undeclared = false;
            AddUpdateRequest(key, value, tableName, *declared);
            return;
        }
        // The sent flags are saved under the key's name plus this suffix. A broad pattern could
        // match them, and each flag would then become a cloud key with a flag of its own.
        if (key.ends_with(SentSuffix)) continue;
        if (const KeyValue* pattern = m_Tables[t].GetWildcardKeyValue(key)) {
            // The copy is needed because SaveWildcardKey extends the list that the pattern points
            // into. For the same reason the new key is looked up afterwards.
            const KeyValue copy = *pattern;
            SaveWildcardKey(tableName, copy, key, value);
            if (KeyValue* added = m_Tables[t].GetKeyValue(key)) {
                added->Undeclared = false;
                AddUpdateRequest(key, value, tableName, *added);
            }
            return;
        }
    }
}

// Queues one key for upload, with a single queue entry per table. A key that is already waiting
// only gets its value replaced, so ten saves of one key count once towards the batch. The target's
// own value is left alone; SendChangedValues updates it when the key goes out.
void CloudSaving::AddUpdateRequest(std::string_view key, const std::string& value, const std::string& tableName,
                                   KeyValue& target) {
    // Keys that may not be uploaded are dropped here, and the force mark goes too so that it does
    // not linger.
    if (!target.CanBeUploaded) {
        target.ForceSend = false;
        return;
    }
    TableKey* entry = nullptr;
    for (TableKey& queued : m_KeysToSend)
        if (queued.TableName == tableName) {
            entry = &queued;
            break;
        }
    if (entry) {
        if (KeyValue* queuedKey = entry->GetKeyValue(key)) {
            if (!(!queuedKey->ForceSend && !queuedKey->Undeclared && queuedKey->Value == value))
                queuedKey->Value = value;
            return;
        }
    }
    // The queue holds its own copy, so that the declared key can keep the previous value for
    // comparison.
    KeyValue copy = KeyValue::CopyOf(target);
    copy.Value = value;
    if (entry) {
        entry->SaveKeys.push_back(std::move(copy));
    } else {
        TableKey table;
        table.TableName = tableName;
        table.SaveKeys.push_back(std::move(copy));
        m_KeysToSend.push_back(std::move(table));
    }
    // Everything the log and the read-cancelling check need, taken before
    // the count may send the queue (which rewrites the declared keys).
    const std::string oldValue = LoggedValue(target, target.Value);
    const std::string newValue = LoggedValue(target, value);
    const bool forceSend = target.ForceSend;
    const bool cancelRead = target.CancelRead;
    // Saved before the count goes up, because a full batch is sent at once and sets the flag to 1;
    // the other order would leave a sent key marked as unsent. If the app closes before sending,
    // QueueUnsentKeys finds the 0 at the next launch.
    CloudSaveManager().Save(SentFlagKey(key), 0);
    SetCurrentBatchCount(m_CurrentBatchCount + 1);
    Detamsel::Log(LogTag, "-CloudSaving- Key is different, marking for upload. Key: " + std::string(key) +
                              " from value: " + oldValue + " to value: " + newValue +
                              " force send: " + std::string(CloudSavingBool(forceSend)));
    // A local change to such a key before the first read must not be overwritten by older cloud
    // data. Marking the read as done makes ValidateSuccess skip it, and the second flag makes it
    // run a force sync instead.
    if (!m_IsUserValidated && cancelRead && !IsReadComplete()) {
        Detamsel::Log(LogTag,
                      "-CloudSaving- A request has been made and a read will no longer occur. A force sync of data "
                      "has been requested. A force sync will not occur if the user is new.");
        SetFlag(ReadOccurredKey, true);
        SetFlag(ForceSyncKey, true);
    }
}

void CloudSaving::RemoveExistingRequest(std::string_view key, const std::string& tableName) {
    for (auto entry = m_KeysToSend.begin(); entry != m_KeysToSend.end(); ++entry) {
        if (entry->TableName != tableName) continue;
        auto found = std::find_if(entry->SaveKeys.begin(), entry->SaveKeys.end(),
                                  [&](const KeyValue& queued) { return queued.KeyName == key; });
        if (found == entry->SaveKeys.end()) return;
        // Passes false because a shrinking queue must not trigger a send.
        SetCurrentBatchCount(m_CurrentBatchCount - 1, false);
        // Nothing is left to send for this key, so the next launch must not queue it.
        CloudSaveManager().Save(SentFlagKey(key), 1);
        // The table's entry goes with its last key; SendChangedValues treats a queue that is not
        // empty as having something to send.
        if (entry->SaveKeys.size() == 1)
            m_KeysToSend.erase(entry);
        else
            entry->SaveKeys.erase(found);
        return;
    }
}

// Uses a limit of 5 as long as there is no configuration. With that limit the fifth newly queued
// key triggers the send; callers that reset or lower the count pass false.
void CloudSaving::SetCurrentBatchCount(int value, bool sendWhenFull) {
    m_CurrentBatchCount = value;
    const int limit = m_Configuration ? m_Configuration->BatchLimit : 5;
    if (sendWhenFull && m_CurrentBatchCount >= limit) SendChangedValues();
}

// Checks the two things a request cannot do without, an https address with something behind the
// scheme and a public key. Needs m_Configuration, so it is called once that has arrived, and its
// result is kept in m_ServerAddressUsable.
bool CloudSaving::CanTalkToServer() const {
    const std::string& url = m_Configuration->TargetUrl();
    const bool https = url.size() > 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                           return std::tolower(static_cast<unsigned char>(a)) == b;
                       });
    if (!https) {
        Detamsel::LogError(LogTag, "The account server's address is not https; cloud saving stays off.");
        return false;
    }
    if (!CloudRequest::HasPublicKey()) {
        Detamsel::LogError(LogTag, "The account server's public key is not set; cloud saving stays off.");
        return false;
    }
    return true;
}

void CloudSaving::SendChangedValues() {
    // The queue is left untouched here, so no key is lost while the user is not validated.
    if (!m_IsUserValidated) {
        if (!m_KeysToSend.empty()) {
            std::weak_ptr<CloudSaving> weak = weak_from_this();
            Validate({[weak] {
                         if (auto self = weak.lock()) self->SendChangedValues();
                     }},
                     {});
        }
        return;
    }
    // The keys stay queued. The batch timer and OnReachabilityChanged call this method again, so
    // there is no retry of its own.
    if (m_IsReading || !m_IsInternetReachable) {
        std::string details;
        if (m_IsReading) details += "A read is in progress. ";
        if (!m_IsInternetReachable) details += "Internet is unreachable.";
        Detamsel::Log(LogTag,
                      "-CloudSaving- Attempted to send changed values but send was cancelled. Details: " + details);
        return;
    }
    // The queue is taken out before any request starts. An update may be refused at once and put
    // its keys back through UpdateError, and they must not land in the list being walked.
    std::vector<TableKey> queue = std::move(m_KeysToSend);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_KeysToSend.clear();
    std::weak_ptr<CloudSaving> weak = weak_from_this();
    for (TableKey& entry : queue) {
        // Recorded before the request so that UpdateSuccess or Requeue can find and remove it,
        // even when the callback comes at once.
        m_SentKeys.push_back(entry);
        TableKey* declared = DeclaredTable(entry.TableName);
        for (const KeyValue& key : entry.SaveKeys) {
            // The flag says "handed over", not "stored". UpdateError sets it back to 0 for a
            // server error, and requeueing a key does the same.
            CloudSaveManager().Save(SentFlagKey(key.KeyName), 1);
            if (KeyValue* target = declared ? declared->GetKeyValue(key.KeyName) : nullptr) {
                target->ForceSend = false;
                // From here on the declared key holds the uploaded value, which DetectCloudKey
                // compares with later saves.
                target->Value = key.Value;
            }
        }
        m_Logger.Log("Sending cloud save data to server. Data is: " + entry.ToString());
        CloudRequest::Update(
            m_Configuration->TargetUrl(), CloudUserData::Instance().PublicId(),
            UserData::TamselUserData::Instance().PrivateId(), m_Configuration->AccountTable, entry,
            [weak](const TableKey& table) {
                if (auto self = weak.lock()) self->UpdateSuccess(table);
            },
            [weak](const CloudRequestError& error) {
                if (auto self = weak.lock()) self->UpdateError(error);
            });
    }
    // The count refers to the waiting queue, which has just been taken, and false keeps this reset
    // from sending.
    SetCurrentBatchCount(0, false);
}

void CloudSaving::OnConfigurationReceived() {
    // The handler detaches itself, so later answers do not start this again.
    m_Configuration->ServerResponseReceived.RemoveTarget(this);
    m_ConfigurationFileReceived = true;
    m_Logger.DisplayLogs = m_Configuration->DebugLogging;
    // Enabled is tested first, so the errors about the address or the key are logged only where
    // cloud saving is wanted.
    m_ServerAddressUsable = m_Configuration->Enabled && CanTalkToServer();
    Validate({}, {});
}

// Starts a validation, joins one that is running, or refuses. At most one request is under way: a
// call during it only adds its callbacks, which run when that one ends. When a condition is not
// met, the reasons are logged and onFailure runs at once.
void CloudSaving::Validate(Callbacks onSuccess, Callbacks onFailure) {
    m_Logger.Log("Attempting to validate user...");
    // This attempt replaces a pending retry, which would otherwise validate a second time.
    RetireTimer(m_ValidationAttemptTimer);
    if (m_ValidationInProgress) {
        m_OnValidateSuccess.insert(m_OnValidateSuccess.end(), onSuccess.begin(), onSuccess.end());
        m_OnValidateFailure.insert(m_OnValidateFailure.end(), onFailure.begin(), onFailure.end());
        m_Logger.Log("Validate user in progress. Appending callbacks...");
        return;
    }
    const bool tamselLoaded = !UserData::TamselUserData::IsInstanceNull();
    const bool cloudLoaded = !CloudUserData::IsInstanceNull();
    const bool enabled = m_Configuration && m_Configuration->Enabled;
    if (!m_IsUserValidated && m_ConfigurationFileReceived && enabled && m_ServerAddressUsable && tamselLoaded &&
        cloudLoaded) {
        // The callbacks and the flag are set before the call because CloudRequest::Validate can
        // answer before it returns, for example without a public key, and FinishValidation then
        // clears them.
        m_OnValidateSuccess = std::move(onSuccess);
        m_OnValidateFailure = std::move(onFailure);
        m_ValidationInProgress = true;
        std::weak_ptr<CloudSaving> weak = weak_from_this();
        CloudRequest::Validate(
            m_Configuration->TargetUrl(), CloudUserData::Instance().PublicId(),
            UserData::TamselUserData::Instance().PrivateId(), m_Configuration->AccountTable,
            m_Configuration->DistributeNewIDs,
            [weak](const std::string& answer) {
                if (auto self = weak.lock()) self->ValidateSuccess(answer);
            },
            [weak](const CloudRequestError& error) {
                if (auto self = weak.lock()) self->ValidateError(error);
            });
        return;
    }
    std::string report = "Unable to validate user due to one of the following being false.";
    report += "\nUser is not validated: " + std::string(CloudSavingBool(!m_IsUserValidated));
    report += "\nConfiguration file has been received from the server: " +
              std::string(CloudSavingBool(m_ConfigurationFileReceived));
    report += "\nTamsel user data has finished loading: " + std::string(CloudSavingBool(tamselLoaded));
    report += "\nCloud user data has finished loading: " + std::string(CloudSavingBool(cloudLoaded));
    report += "\nValidation is not in-progress: " + std::string(CloudSavingBool(!m_ValidationInProgress));
    report += "\nConfiguration instance is not null: " + std::string(CloudSavingBool(m_Configuration != nullptr));
    if (m_Configuration) report += "\nCloudSaving configuration is enabled: " + std::string(CloudSavingBool(enabled));
    if (tamselLoaded)
        report += "\nPrivate ID is not null/empty: " +
                  std::string(CloudSavingBool(!UserData::TamselUserData::Instance().PrivateId().empty()));
    m_Logger.Log(report);
    // An already validated user ends up here as well, so onFailure does not always mean a problem.
    // ValidateUser and SendChangedValues test m_IsUserValidated before they call.
    RunCallbacks(onFailure);
}

// Resets the state and moves the chosen list to a local one before running it, because a callback
// may call Validate again and fill the members anew. The callbacks of the other outcome are
// dropped.
void CloudSaving::FinishValidation(bool success) {
    m_ValidationInProgress = false;
    Callbacks callbacks = std::move(success ? m_OnValidateSuccess : m_OnValidateFailure);
    m_OnValidateSuccess.clear();
    m_OnValidateFailure.clear();
    RunCallbacks(callbacks);
}

void CloudSaving::ValidateSuccess(const std::string& answer) {
    // The connection was reported lost while the answer was on its way. Treating it as a
    // connection error schedules a new validation for when the connection returns.
    if (!m_IsInternetReachable) {
        ValidateError(CloudRequestError("Unreachable Internet", WebRequestResult::ConnectionError, 0, {}));
        return;
    }
    // The server gave no id. Waiting callers are told of success, but the user does not count as
    // validated and nothing is read or synced.
    if (answer.empty()) {
        m_Logger.Log(
            "Validate user success but empty string received from the server. This could indicate "
            "CloudSaving.DistributeNewIDs is false in the configuration file and this device has no pre-existing "
            "public ID.");
        FinishValidation(true);
        return;
    }
    m_Logger.Log("Validate user success");
    m_IsUserValidated = true;
    // Must be worked out before SavePublicId below, which makes the stored id equal to the answer.
    const bool isNew = answer != CloudUserData::Instance().PublicId();
    if (isNew) {
        // A new id has nothing in the cloud yet, so all local data is to be sent, and the read is
        // marked as done because there is nothing to fetch.
        SetFlag(ForceSyncKey, true);
        CloudUserData::Instance().SavePublicId(answer);
        Detamsel::Log(LogTag, "-CloudSaving- User ID is new: " + answer);
        SetFlag(ReadOccurredKey, true);
    } else {
        Detamsel::Log(LogTag, "-CloudSaving- User ID is NOT new: " + answer);
        if (!IsReadComplete()) {
            // The read starts before the callbacks run, so a callback that wants to send finds
            // m_IsReading set and its keys stay queued.
            ReadCloudData();
            FinishValidation(true);
            return;
        }
    }
    if (CloudStoredFlag(ForceSyncKey)) {
        Analytics::TamselTelemetry::LogEvent(CancelReadEvent, Analytics::TamselTelemetry::Parameters{}, false);
        // Cleared before the sync starts, so that it runs once for each request to do so.
        SetFlag(ForceSyncKey, false);
        // A new id passes (true, false) and sends the keys that exist locally. A known id passes
        // (false, true) and asks the server first which keys it holds.
        ForceSyncLocalData(isNew, !isNew);
    }
    FinishValidation(true);
}

// Decides by the kind of error whether to try again now, when the connection returns or at the
// next launch. Offline errors and server errors end the waiting callbacks with a failure; the
// errors worth repeating carry the callbacks over to the next attempt.
void CloudSaving::ValidateError(const CloudRequestError& error) {
    m_ValidationInProgress = false;
    m_Logger.Log("Validate user error occurred. Error message: " + error.ErrorMessage +
                 ".\nHas result: " + std::to_string(static_cast<int>(error.Result)) +
                 ".\nHTTP error code: " + std::to_string(error.ResponseCode) +
                 ".\nTamsel Internet is reachable: " + std::string(CloudSavingBool(m_IsInternetReachable)));
    // Copies are taken because the retry empties the member lists and hands these to the timer,
    // which passes them to Validate again.
    Callbacks success = m_OnValidateSuccess;
    Callbacks failure = m_OnValidateFailure;
    auto fail = [this] { FinishValidation(false); };
    auto retry = [this, success, failure](const std::string& prefix) {
        if (m_ValidationAttemptTime < MaxRequestAttemptTime) {
            // The same sum that StartRequestAttemptTimer makes, so the logged delay is the one
            // used. Once the delay has reached the maximum, no further attempt is made in this
            // run.
            const float next = std::min(m_ValidationAttemptTime + TimeBetweenRequestAttempts, MaxRequestAttemptTime);
            m_Logger.Log(prefix + InvariantText(next) + " seconds...");
            m_OnValidateSuccess.clear();
            m_OnValidateFailure.clear();
            std::weak_ptr<CloudSaving> weak = weak_from_this();
            StartRequestAttemptTimer(m_ValidationAttemptTimer, m_ValidationAttemptTime, [weak, success, failure] {
                if (auto self = weak.lock()) self->Validate(success, failure);
            });
        } else {
            m_Logger.Log("Unable to re-attempt validate user due to timeout. Attempt again next app launch.");
            FinishValidation(false);
        }
    };
    if (error.Result == WebRequestResult::ConnectionError) {
        if (!m_IsInternetReachable) {
            m_ValidateUserOnInternetReturn = true;
            fail();
        } else {
            retry("Re-attempting to validate user in ");
        }
    } else if (IsHttpFailure(error.Result)) {
        // Covers the 400 series and also answers with status 200 that held no account id. A size
        // error is reported in addition but is retried like the others.
        if (error.ResponseCode < 500) {
            if (IsSizeError(error.ResponseCode)) {
                Detamsel::LogError(LogTag, "-CloudSaving- Validation user error. URI/Payload too long/large.");
                SendErrorTelemetry(error.ResponseCode, "validation");
            }
            retry("Due to HTTP error 400 series re-attempting to validate user in ");
        } else if (error.ResponseCode < 600) {
            MarkServerError(error.ResponseCode, "validation");
            m_Logger.Log(
                "Unable to re-attempt validate user due HTTP error 500 series. Attempt to validate will occur again "
                "next app launch.");
            fail();
        } else {
            fail();
        }
    }
}

void CloudSaving::SendErrorTelemetry(std::int64_t code, std::string_view location) {
    Analytics::TamselTelemetry::LogEvent(
        HttpErrorEvent,
        Analytics::TamselTelemetry::Parameters{{"http_error_code", std::to_string(code)},
                                               {"location", std::string(location)}},
        false);
}

// Remembers in memory and in the saves that the server failed. The next ReadCloudData, in this run
// or a later one, then prefers local values, as the cloud's may be outdated.
void CloudSaving::MarkServerError(std::int64_t code, std::string_view location) {
    m_SendLocalDataOnLaunch = true;
    SetFlag(SendLocalDataOnLaunchKey, true);
    SendErrorTelemetry(code, location);
}

void CloudSaving::StartRequestAttemptTimer(std::unique_ptr<Timing::AutoTimer>& timer, float& attemptTime,
                                           std::function<void()> retry) {
    // A retry that is already counting down is kept, so several errors in a row do not lengthen
    // the wait.
    if (timer && timer->IsStarted() && !timer->IsCompleted()) return;
    // The delay grows by one step with each attempt up to the maximum: with a step s the waits
    // after a start at 0 are s, 2s, 3s and so on.
    attemptTime = std::min(attemptTime + TimeBetweenRequestAttempts, MaxRequestAttemptTime);
    RetireTimer(timer);
    timer = std::make_unique<Timing::AutoTimer>(attemptTime);
    Timing::AutoTimer* started = timer.get();
    timer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(started, [retry](Timing::ITimer&) { retry(); }));
    timer->Start();
}

void CloudSaving::RetireTimer(std::unique_ptr<Timing::AutoTimer>& timer) {
    // A retry runs inside its timer's completion: the timer is only
    // detached here and kept until the service goes.
    if (!timer) return;
    timer->Dispose();
    // Moving the timer away leaves the caller's pointer null, ready for a new one.
    m_RetiredTimers.push_back(std::move(timer));
}

// Asks for all declared tables at once, with one request for each. A call while a read is running
// does nothing, apart from dropping a pending retry.
void CloudSaving::ReadCloudData() {
    RetireTimer(m_ReadAttemptTimer);
    if (m_IsReading) return;
    m_IsReading = true;
    bool useLocalData = false;
    // The mark is used up by this read: it is cleared in memory and in the saves, and its effect
    // travels with the callbacks of all tables.
    if (m_SendLocalDataOnLaunch) {
        m_SendLocalDataOnLaunch = false;
        SetFlag(SendLocalDataOnLaunchKey, false);
        useLocalData = true;
    }
    std::weak_ptr<CloudSaving> weak = weak_from_this();
    for (const TableKey& declared : m_Tables) {
        Detamsel::Log(LogTag, "-CloudSaving- Read being performed for table: " + declared.TableName);
        // Only the name is filled in, so the request goes out with an empty key list instead of
        // naming the declared keys.
        TableKey request;
        request.TableName = declared.TableName;
        CloudRequest::Read(
            m_Configuration->TargetUrl(), CloudUserData::Instance().PublicId(), request,
            [weak, useLocalData](const TableKey& table) {
                if (auto self = weak.lock()) self->ReadSuccess(table, useLocalData);
            },
            [weak](const CloudRequestError& error) {
                if (auto self = weak.lock()) self->ReadError(error);
            });
    }
}

// Takes one table's answer. With useLocalData the local values win and those that differ are
// queued; otherwise the answer's types are completed from the declaration, the declared keys take
// its values and MergeReadTable writes them to the saves. Handlers of the read event run at the
// end of both paths.
void CloudSaving::ReadSuccess(TableKey table, bool useLocalData) {
    if (!m_IsInternetReachable) {
        ReadError(CloudRequestError("Unreachable Internet", WebRequestResult::ConnectionError, 0, {}));
        return;
    }
    m_IsReading = false;
    SetFlag(ReadOccurredKey, true);
    TableKey* declared = DeclaredTable(table.TableName);
    if (useLocalData) {
        Detamsel::Log(LogTag, "-CloudSaving- Read UseLocalData received a table key with values: " + table.ToString());
        if (declared) {
            for (const KeyValue& answered : table.SaveKeys) {
                KeyValue* key = declared->GetKeyValue(answered.KeyName);
                // Keys that already agree with the cloud need no upload. With "7" locally and "5"
                // in the answer the 7 is queued, and the 5 is not saved.
                if (!key || !(key->ForceSend || key->Undeclared || key->Value != answered.Value)) continue;
                const std::string value = key->Value.value_or("");
                const std::string name = key->KeyName;
                AddUpdateRequest(name, value, declared->TableName, *key);
            }
        }
        RaiseReadComplete();
        return;
    }
    if (declared) {
        // Goes backwards because keys that cannot be decoded are erased on the way.
        for (auto index = table.SaveKeys.size(); index-- > 0;) {
            KeyValue& answered = table.SaveKeys[index];
            const KeyValue* source = declared->GetKeyValue(answered.KeyName);
            const KeyValue* pattern = source ? nullptr : declared->GetWildcardKeyValue(answered.KeyName);
            // The declared flag decides what the logs redact.
            if (source) answered.IsEncrypted = answered.IsEncrypted || source->IsEncrypted;
            // The server did not know the type, so ReadTableAnswer left the text encoded. Once the
            // declaration supplies STRING the value is decoded here, and a key whose text is not
            // Base64 is left out.
            if (answered.Type == kUnknownKeyValueType && (source || pattern)) {
                answered.Type = (source ? source : pattern)->Type;
                if (answered.Type == "STRING" && answered.Value) {
                    auto decoded = CloudRequest::DeserializeByteString(*answered.Value);
                    if (!decoded) {
                        table.SaveKeys.erase(table.SaveKeys.begin() + static_cast<std::ptrdiff_t>(index));
                        continue;
                    }
                    answered.Value = std::move(decoded);
                }
            }
            // A key known only through a pattern takes over the pattern's flags and is then added
            // to the table and the registry, so that the steps below and the next launch find it
            // as a concrete key.
            if (pattern) {
                answered.IsEncrypted = pattern->IsEncrypted;
                answered.CancelRead = pattern->CancelRead;
                // Copied for the same reason as in DetectCloudKey: the call extends the list that
                // holds the pattern.
                const KeyValue copy = *pattern;
                SaveWildcardKey(declared->TableName, copy, answered.KeyName, answered.Value.value_or(""));
                declared = DeclaredTable(table.TableName);
            }
        }
    }
    Detamsel::Log(LogTag, "-CloudSaving- Read received a table key with values: " + table.ToString());
    // The declared values are set before the merge saves anything, so a save of the same value
    // compares equal in DetectCloudKey and is not queued for upload.
    if (declared)
        for (const KeyValue& answered : table.SaveKeys)
            if (KeyValue* key = declared->GetKeyValue(answered.KeyName)) {
                key->Value = answered.Value;
                key->Undeclared = false;
            }
    MergeReadTable(table);
    RaiseReadComplete();
}

void CloudSaving::RaiseReadComplete() {
    // An exception from one handler is logged and does not keep the others from running.
    m_ReadComplete.InvokeIsolated([](const std::exception& e) { Detamsel::LogException(LogTag, e); });
}

// Settles conflicts between the answer and the waiting uploads, then writes what is left of the
// answer to the local saves. Keys removed from the table here are those where the local value
// wins.
void CloudSaving::MergeReadTable(TableKey& table) {
    Detamsel::Log(LogTag, "-CloudSaving- Saving cloud data to disk from table: " + table.ToString());
    // Both loops run backwards since either list may lose elements in them.
    for (auto entry = m_KeysToSend.size(); entry-- > 0;) {
        TableKey& queued = m_KeysToSend[entry];
        if (queued.TableName != table.TableName) continue;
        for (auto index = table.SaveKeys.size(); index-- > 0;) {
            const KeyValue& answered = table.SaveKeys[index];
            auto found = std::find_if(queued.SaveKeys.begin(), queued.SaveKeys.end(),
                                      [&](const KeyValue& key) { return key.KeyName == answered.KeyName; });
            if (found == queued.SaveKeys.end()) continue;
            CloudSaveManager().Save(SentFlagKey(answered.KeyName), 1);
            // A waiting local change beats the cloud. If "7" is queued and the cloud holds "5",
            // the 5 is taken out of the answer and 7 stays queued; if both are "5", the queued one
            // is dropped, as the server has it already.
            if (found->ForceSend || found->Undeclared || found->Value != answered.Value)
                table.SaveKeys.erase(table.SaveKeys.begin() + static_cast<std::ptrdiff_t>(index));
            else
                queued.SaveKeys.erase(found);
        }
        if (queued.SaveKeys.empty()) m_KeysToSend.erase(m_KeysToSend.begin() + static_cast<std::ptrdiff_t>(entry));
    }
    SaveManager& saves = CloudSaveManager();
    for (const KeyValue& key : table.SaveKeys) {
        if (!key.Value) continue;
        // Declared as encrypted before the save below, so that the value does not go to the plain
        // preferences.
        if (key.IsEncrypted) saves.AddEncryptedKey(key.KeyName);
        // A text that does not parse as the key's type is skipped and the local value stays. Keys
        // of any type other than these three are not written.
        if (key.Type == "INT") {
            if (auto number = ParseInvariantInt(*key.Value)) saves.Save(key.KeyName, *number, true);
        } else if (key.Type == "FLOAT") {
            if (auto number = ParseInvariantFloat(*key.Value)) saves.Save(key.KeyName, *number, true);
        } else if (key.Type == "STRING") {
            saves.Save(key.KeyName, std::string_view(*key.Value), true);
        }
    }
}

void CloudSaving::ReadError(const CloudRequestError& error) {
    m_IsReading = false;
    auto retry = [this] {
        // Gives up for this run once the delay has reached its maximum.
        if (m_ReadAttemptTime >= MaxRequestAttemptTime) return;
        std::weak_ptr<CloudSaving> weak = weak_from_this();
        StartRequestAttemptTimer(m_ReadAttemptTimer, m_ReadAttemptTime, [weak] {
            if (auto self = weak.lock()) self->ReadCloudData();
        });
    };
    if (IsHttpFailure(error.Result)) {
        // A server error is not retried; the mark makes a later read favour local data. A size
        // error further down is only reported, while other answers below 500 are tried again.
        if (error.ResponseCode >= 500 && error.ResponseCode < 600) {
            MarkServerError(error.ResponseCode, "read");
        } else if (error.ResponseCode >= 600) {
        } else if (IsSizeError(error.ResponseCode)) {
            Detamsel::LogError(LogTag, "-CloudSaving- Read error. URI/Payload too long/large. Error code: " +
                                           std::to_string(error.ResponseCode));
            SendErrorTelemetry(error.ResponseCode, "read");
        } else {
            retry();
        }
    } else if (error.Result == WebRequestResult::ConnectionError) {
        if (!m_IsInternetReachable)
            m_ReadUserDataOnInternetReturn = true;
        else
            retry();
    }
}

// Several updates of one table can be under way, so the name alone does not identify the request.
// The first sent entry that contains all the answered keys is taken: with {a} and {b, c} sent, an
// answer holding b removes the second.
void CloudSaving::UpdateSuccess(const TableKey& table) {
    for (auto entry = m_SentKeys.begin(); entry != m_SentKeys.end(); ++entry) {
        if (entry->TableName != table.TableName) continue;
        const bool holdsAll = std::all_of(table.SaveKeys.begin(), table.SaveKeys.end(),
                                          [&](const KeyValue& key) { return entry->ContainsKey(key.KeyName); });
        if (!holdsAll) continue;
        m_Logger.Log("Cloud save data successfully sent to server. Data sent was: " + entry->ToString());
        // Returns directly after erasing, because the iterator is no longer valid.
        m_SentKeys.erase(entry);
        return;
    }
}

void CloudSaving::UpdateError(const CloudRequestError& error) {
    // Without the table that was sent there is nothing to put back.
    if (!error.TableKeyUsed) return;
    if (IsHttpFailure(error.Result)) {
        if (error.ResponseCode >= 500 && error.ResponseCode < 600) {
            // The keys were not stored: their sent flags go back to 0 so the
            // next launch sends them again, whether or not a read happens.
            MarkServerError(error.ResponseCode, "update");
            for (const KeyValue& key : error.TableKeyUsed->SaveKeys)
                CloudSaveManager().Save(SentFlagKey(key.KeyName), 0);
            return;
        }
        if (error.ResponseCode >= 600) return;
        if (IsSizeError(error.ResponseCode)) {
            Detamsel::LogError(LogTag, "-CloudSaving- Update error. URI/Payload too long/large.");
            SendErrorTelemetry(error.ResponseCode, "update");
        }
        // Reached for answers below 500, size errors and unreadable answers included: the keys
        // return to the queue and go out with a later batch.
        Requeue(*error.TableKeyUsed);
    } else if (error.Result == WebRequestResult::ConnectionError) {
        Requeue(*error.TableKeyUsed);
    }
}

// Takes the failed table out of the sent list and queues its keys again, which also sets their
// sent flags back to 0. The entry is recognised by table name and number of keys.
void CloudSaving::Requeue(const TableKey& sent) {
    for (auto entry = m_SentKeys.begin(); entry != m_SentKeys.end(); ++entry) {
        if (entry->TableName == sent.TableName && entry->SaveKeys.size() == sent.SaveKeys.size()) {
            m_SentKeys.erase(entry);
            break;
        }
    }
    for (const KeyValue& key : sent.SaveKeys) {
        TableKey* declared = DeclaredTable(sent.TableName);
        KeyValue* target = declared ? declared->GetKeyValue(key.KeyName) : nullptr;
        // A key without a declared counterpart cannot be queued, as AddUpdateRequest needs one for
        // its flags.
        if (!target) continue;
        AddUpdateRequest(key.KeyName, key.Value.value_or(""), sent.TableName, *target);
    }
}

void CloudSaving::ForceSyncLocalData(bool sendExistingLocalData, bool sendExistingRemoteData) {
    Detamsel::Log(LogTag, "-CloudSaving- Forcing a sync of local data to the cloud. sendExistingLocalData: " +
                              std::string(CloudSavingBool(sendExistingLocalData)) +
                              " sendExistingRemoteData: " + std::string(CloudSavingBool(sendExistingRemoteData)));
    // Without asking the server the choice rests on local data alone, which a null answer tells
    // ChooseForceSyncKeys.
    if (!sendExistingRemoteData) {
        for (std::size_t t = 0; t < m_Tables.size(); ++t)
            ChooseForceSyncKeys(m_Tables[t], nullptr, sendExistingLocalData);
        return;
    }
    std::weak_ptr<CloudSaving> weak = weak_from_this();
    for (const TableKey& declared : m_Tables) {
        // The callbacks carry the table's name and look the table up when the answer comes, so
        // they hold no reference into m_Tables.
        const std::string name = declared.TableName;
        CloudRequest::Read(
            m_Configuration->TargetUrl(), CloudUserData::Instance().PublicId(), declared,
            [weak, name, sendExistingLocalData](const TableKey& answer) {
                auto self = weak.lock();
                if (!self) return;
                if (TableKey* table = self->DeclaredTable(name))
                    self->ChooseForceSyncKeys(*table, &answer, sendExistingLocalData);
            },
            [weak, name, sendExistingLocalData](const CloudRequestError& error) {
                auto self = weak.lock();
                if (!self) return;
                Detamsel::LogError(
                    LogTag, "-CloudSaving- An error has occurred when reading data from table: " + name +
                                " during the force sync process. Syncing all local data. Error: " + error.ErrorMessage);
                // When the server's keys cannot be learned, the null answer with
                // sendExistingLocalData false selects every concrete key, so too much is sent
                // rather than too little.
                if (TableKey* table = self->DeclaredTable(name))
                    self->ChooseForceSyncKeys(*table, nullptr, sendExistingLocalData);
            });
    }
}

void CloudSaving::ChooseForceSyncKeys(const TableKey& declaredTable, const TableKey* answer,
                                      bool sendExistingLocalData) {
    const std::string tableName = declaredTable.TableName;
    // The names are collected first, so the loop that queues keys does not walk the table while a
    // full batch is being sent and changes it.
    std::vector<std::string> names;
    for (const KeyValue& key : declaredTable.SaveKeys)
        if (!key.IsWildcard) names.push_back(key.KeyName);
    for (const std::string& name : names) {
        const bool answered = answer && answer->ContainsKey(name);
        // With an answer, only keys the server also holds are taken. Without one, it is the keys
        // present in the local saves if sendExistingLocalData is set, otherwise all of them. For
        // declared keys a and b and an answer holding a, only a is sent.
        const bool taken =
            sendExistingLocalData ? (answer ? answered : CloudSaveManager().ContainsKey(name)) : (!answer || answered);
        if (!taken) continue;
        bool alreadyQueued = false;
        for (const TableKey& queued : m_KeysToSend)
            if (queued.TableName == tableName && queued.ContainsKey(name)) alreadyQueued = true;
        // A waiting request already carries a value for this key and is left as it is.
        if (alreadyQueued) continue;
        TableKey* table = DeclaredTable(tableName);
        KeyValue* key = table ? table->GetKeyValue(name) : nullptr;
        if (!key) continue;
        key->ForceSend = true;
        AddUpdateRequest(name, key->Value.value_or(""), tableName, *key);
    }
}

// Does one thing per return of the connection, in the order the steps depend on each other: a
// missed validation first, since it leads to the read or the sync by itself, then a missed read,
// and otherwise the waiting changes.
void CloudSaving::OnReachabilityChanged(bool reachable) {
    m_IsInternetReachable = reachable;
    if (!reachable) return;
    if (m_ValidateUserOnInternetReturn) {
        m_ValidateUserOnInternetReturn = false;
        Validate({}, {});
    } else if (m_ReadUserDataOnInternetReturn) {
        m_ReadUserDataOnInternetReturn = false;
        ReadCloudData();
    } else {
        SendChangedValues();
    }
}

}  // namespace Tamsel::Saving::Cloud
