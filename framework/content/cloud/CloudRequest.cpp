/*
 * Turns the validation, existence check, read and update of an account into web requests, and the
 * answers back into an id, a bool or a TableKey. Validate and DoesIdExist go through
 * GetWebRequest, which puts its parameters in the query and lets a check judge the answer's text;
 * Read and Update go through PutWebRequest, which sends the table as JSON with an enciphered
 * digest. Both end in CloudSend, then send telemetry, log a failure and call one callback. The
 * server's key and the answer size limit are process-wide state: SetPublicKey must succeed before
 * Validate, Read or Update can send anything, while DoesIdExist needs no key.
 */
#include "framework/content/cloud/CloudRequest.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebAnswerHead.h"
#include "framework/content/configurations/UriData.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Digest.h"
#include "framework/core/security/RsaSignatureVerifier.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Saving::Cloud {

namespace {

using Engine::WebRequestResult;
using CloudJson = nlohmann::ordered_json;
using Debugging::Detamsel;

// The one key shared by all requests, held in a function-local static so that it exists at the
// first use. Null means that no key is set, which CloudEncipher turns into an empty result.
std::shared_ptr<Security::RsaSignatureVerifier>& CloudRequestKey() {
    static std::shared_ptr<Security::RsaSignatureVerifier> key;
    return key;
}

// Zero stands for "not set"; MaxAnswerBytes() replaces it with the default, so read the limit
// through that method and not from here.
std::uint64_t& CloudRequestMaxAnswerBytes() {
    static std::uint64_t s_Bytes = 0;
    return s_Bytes;
}

// Lowers ASCII letters only and independently of the locale, so 'A' (65) becomes 'a' (97) and the
// bytes of UTF-8 characters stay as they are. PutWebRequest relies on it because ContentJson
// compares the operation with "read" exactly.
std::string CloudLowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lowered;
}

// The capitalised spelling goes into queries, telemetry and values read from JSON booleans.
// DoesIdExist lowers the server's answer before comparing, so either spelling is understood there.
std::string_view CloudBool(bool value) { return value ? "True" : "False"; }

std::string CloudEscape(std::string_view value) { return Configurations::UriData::Escape(value); }

/// The bytes enciphered with the server's key; nothing without a key.
std::optional<std::vector<std::uint8_t>> CloudEncipher(std::string_view bytes) {
    const auto& key = CloudRequestKey();
    if (!key) return std::nullopt;
    // PKCS#1 v1.5 padding takes 11 bytes of the block, so a 2048-bit key enciphers at most 256 -
    // 11 = 245 bytes. The 32-byte digest fits easily; a private id longer than the key allows
    // makes the call fail and leaves the result empty. The padding is random, so the same input
    // gives different bytes each time.
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key->Key(), nullptr);
    std::optional<std::vector<std::uint8_t>> result;
    std::size_t size = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The first EVP_PKEY_encrypt has no output buffer and only reports the largest size needed;
    // the second one enciphers. Every step must return more than 0, since OpenSSL reports errors
    // as 0 or as negative numbers.
    if (context && EVP_PKEY_encrypt_init(context) > 0 && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) > 0 &&
        EVP_PKEY_encrypt(context, nullptr, &size, data, bytes.size()) > 0) {
        std::vector<std::uint8_t> out(size);
        if (EVP_PKEY_encrypt(context, out.data(), &size, data, bytes.size()) > 0) {
            // The second call writes the real length into size, which may be smaller than the
            // first estimate.
            out.resize(size);
            result = std::move(out);
        }
    }
    // Reached on success and failure alike, and freeing a null context does nothing, so no path
    // leaks it.
    EVP_PKEY_CTX_free(context);
    return result;
}

void SendOperationTelemetry(double duration, const std::string& operation, bool success) {
    Analytics::TamselTelemetry::Parameters parameters;
    parameters["duration"] = InvariantText(static_cast<float>(duration));
    parameters["operation"] = operation;
    parameters["success"] = std::string(CloudBool(success));
    Analytics::TamselTelemetry::LogEvent(CloudRequest::TelemetryEvent, parameters, false);
}

/// Refuses an address that is not https: the tables and the ids must never
/// travel in the clear.
bool CloudUrlIsSecure(std::string_view url, std::string_view operation, const CloudRequest::ErrorCallback& error) {
    if (CloudLowered(url.substr(0, 8)) == "https://") return true;
    Detamsel::LogError(CloudRequest::LogTag, "The account server's address must be https; refused the operation '" +
                                                 std::string(operation) + "'.");
    // The status is 0 because no request was made; the caller sees it as a connection error, and
    // CloudSaving may then retry it like one.
    if (error) error(CloudRequestError("Insecure account server address", WebRequestResult::ConnectionError, 0, {}));
    return false;
}

/// Logs a failed operation once: its kind, the answer's status and the
/// address without its query (which carries the ids).
void ReportCloudFailure(std::string_view operation, const std::string& url, const CloudRequestError& error) {
    std::string kind = Engine::EnumToString(error.Result);
    // A status is added only when the server gave one, so a 404 reads "..., HTTP 404" while an
    // error found before sending shows the kind alone.
    if (error.ResponseCode > 0) kind += ", HTTP " + std::to_string(error.ResponseCode);
    Detamsel::LogError(CloudRequest::LogTag, "-CloudSaving- The operation '" + std::string(operation) + "' at " +
                                                 Engine::WebRequest::LoggableUrl(url) + " failed (" + kind +
                                                 "): " + error.ErrorMessage);
}

/// The request sent with the cloud's answer size limit; `done` gets it and
/// the seconds it took.
void CloudSend(const std::shared_ptr<Engine::WebRequest>& request,
               std::function<void(const Engine::WebRequest&, double)> done) {
    // The limit is read at each send, so a change through SetMaxAnswerBytes applies to the next
    // request and not to those already under way.
    request->setMaxAnswerBytes(CloudRequest::MaxAnswerBytes());
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    auto operation = request->SendWebRequest();
    // The callback holds the request, which keeps it alive until done has read its answer.
    operation->completed.Add(Tamsel::Delegate<void(Engine::AsyncOperation&)>(
        [request, start, done = std::move(done)](Engine::AsyncOperation&) {
            done(*request, Engine::Time::realtimeSinceStartupAsDouble() - start);
        }));
}

// An answer without a download handler reads as empty text, so the checks that follow need no null
// case.
std::string AnswerText(const Engine::WebRequest& request) {
    return request.downloadHandler() ? request.downloadHandler()->text() : std::string();
}

/// Why a GET's answer cannot be what the operation asked; empty when it can.
using CloudAnswerCheck = std::function<std::string(const std::string&)>;

void GetWebRequest(const std::string& url, const std::string& userId, const std::string& customParameters,
                   std::string_view operationName, CloudAnswerCheck check, CloudRequest::TextCallback completed,
                   CloudRequest::ErrorCallback error) {
    const std::string operation = CloudLowered(operationName);
    // The parameters are appended as they stand, right behind the operation, so they have to start
    // with '&' and their values must be escaped by the caller. An empty text is allowed and adds
    // nothing.
    if (!customParameters.empty() && customParameters.front() != '&') {
        Detamsel::LogError(CloudRequest::LogTag, "GetWebRequest operation: '" + operation +
                                                     "' attempted with invalid customParameters: '" + customParameters +
                                                     "'. Missing '&' detected. Use the following format: "
                                                     "&ParameterName=ParameterValue&SecondParameter=SecondValue");
        if (error) error(CloudRequestError("Invalid customParameters", WebRequestResult::ConnectionError, 0, {}));
        return;
    }
    if (!CloudUrlIsSecure(url, operation, error)) return;
    // The '?' is added here, so url must not have a query of its own. For the operation "validate"
    // and an empty user id the address begins with url + "?userId=&operation=validate".
    const std::string address =
        url + "?userId=" + CloudEscape(userId) + "&operation=" + CloudEscape(operation) + customParameters;
    // The callbacks, the check and the address are stored in the lambda because this function
    // returns long before the answer arrives.
    CloudSend(Engine::WebRequest::Get(address),
              [operation, address, check = std::move(check), completed = std::move(completed),
               error = std::move(error)](const Engine::WebRequest& request, double duration) {
                  std::optional<CloudRequestError> failure;
                  const std::string text = AnswerText(request);
                  // Two kinds of failure meet here: a request that did not succeed keeps its own
                  // result, while a successful one whose text the check rejects becomes a
                  // DataProcessingError that still carries the server's status, for example 200.
                  // An empty check accepts any text.
                  if (request.result() != WebRequestResult::Success) {
                      failure = CloudRequestError(request, std::nullopt);
                  } else if (std::string why = check ? check(text) : std::string(); !why.empty()) {
                      failure = CloudRequestError(std::move(why), WebRequestResult::DataProcessingError,
                                                  request.responseCode(), std::nullopt);
                  }
                  // Telemetry goes out before the callbacks, and an answer rejected by the check
                  // counts as unsuccessful even though the transfer worked.
                  SendOperationTelemetry(duration, operation, !failure);
                  if (failure) {
                      ReportCloudFailure(operation, address, *failure);
                      if (error) error(*failure);
                  } else if (completed) {
                      completed(text);
                  }
              });
}

// For "read" the value is only a blank of the key's type: "" for STRING, 0.0 for FLOAT, 0 for INT.
// For any other operation the real value goes out as JSON text, so an INT holding 5 is sent as
// "5". ValueText accepts both texts and numbers on the way back.
CloudJson KeyValueJson(const KeyValue& key, std::string_view operation) {
    CloudJson value = nullptr;
    if (operation == "read") {
        if (key.Type == "STRING")
            value = "";
        else if (key.Type == "FLOAT")
            value = 0.0;
        else if (key.Type == "INT")
            value = 0;
        else if (key.Value)
            value = *key.Value;
    } else if (key.Value) {
        // Only STRING values are encoded; ReadTableAnswer undoes this for the same type, so the
        // two must change together.
        value = key.Type == "STRING" ? CloudJson(Security::Base64::Encode(*key.Value)) : CloudJson(*key.Value);
    }
    // An ordered object keeps the members in the order they are assigned below, so the text is the
    // same for the same key.
    CloudJson json = CloudJson::object();
    json["KeyName"] = key.KeyName;
    json["Type"] = key.Type;
    json["Value"] = std::move(value);
    json["IsEncrypted"] = key.IsEncrypted;
    json["ForceSend"] = key.ForceSend;
    json["CancelRead"] = key.CancelRead;
    json["Undeclared"] = key.Undeclared;
    json["IsWildcard"] = key.IsWildcard;
    json["CanBeUploaded"] = key.CanBeUploaded;
    json["HasICloudPair"] = key.HasICloudPair;
    return json;
}

/// A JSON answer value as the text the service keeps.
std::optional<std::string> ValueText(const CloudJson& value) {
    // A text is passed on unchanged, 7 becomes "7" and true becomes "True"; floats are narrowed to
    // single precision. Null, lists and objects give nothing, and ReadTableAnswer then drops the
    // key.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) return InvariantText(value.get<float>());
    if (value.is_boolean()) return std::string(CloudBool(value.get<bool>()));
    return std::nullopt;
}

// A missing or null member leaves the target's default in place. A member of another type makes
// get<T>() throw, which ParseTable catches and reports as a refusal of the whole answer.
template <typename T>
void ReadMember(const CloudJson& object, const char* name, T& target) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    target = found->get<T>();
}

// Serialises the table, digests and enciphers that text, wraps it all in a JSON body and checks
// the answer with ReadTableAnswer. The table sent is kept for two uses: its name must match the
// answer, and an error hands it back so that CloudSaving can queue its keys again.
void PutWebRequest(const std::string& url, const std::string& userId, const std::string& privateId,
                   const std::string& accountTableName, std::string_view operationName, const TableKey& tableKey,
                   CloudRequest::TableCallback completed, CloudRequest::ErrorCallback error) {
    const std::string operation = CloudLowered(operationName);
    if (!CloudUrlIsSecure(url, operation, error)) return;
    // The operation is passed in lower case, as ContentJson needs it. This string is both digested
    // and sent, so it must not be serialised a second time.
    const std::string content = CloudRequest::ContentJson(tableKey, operation);
    const auto digest = Security::Digest::Sha256(content);
    const auto signature = CloudEncipher(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
    const std::string encryptedId = CloudRequest::EncryptEscapedPrivateId(privateId);
    // An empty encryptedId means that enciphering failed, not that there was no private id: Read
    // passes an empty id, and the padding still turns it into a full block.
    if (!signature || encryptedId.empty()) {
        Detamsel::LogError(CloudRequest::LogTag,
                           "The account server's public key is missing or unusable; refused "
                           "the operation '" +
                               operation + "'.");
        if (error) error(CloudRequestError("No account server key", WebRequestResult::ConnectionError, 0, tableKey));
        return;
    }
    CloudJson body = CloudJson::object();
    body["operation"] = operation;
    body["userId"] = userId;
    body["privateId"] = encryptedId;
    body["accountTable"] = accountTableName;
    body["tableName"] = tableKey.TableName;
    // The table travels as a string inside the body and not as a nested object, so the text the
    // server unpacks is exactly the text that was digested.
    body["content"] = content;
    body["signature"] = Security::Base64::Encode(signature->data(), signature->size());
    auto request = Engine::WebRequest::Put(url, body.dump(), "application/json");
    CloudSend(request, [operation, url, sent = tableKey, completed = std::move(completed), error = std::move(error)](
                           const Engine::WebRequest& answer, double duration) {
        std::optional<CloudRequestError> failure;
        std::optional<TableKey> table;
        if (answer.result() != WebRequestResult::Success) {
            failure = CloudRequestError(answer, sent);
        } else {
            std::string why;
            // The answer must be a readable table with the name that was sent; otherwise the
            // operation fails with the reason in why, even though the transfer succeeded.
            table = CloudRequest::ReadTableAnswer(AnswerText(answer), operation, sent.TableName, &why);
            if (!table)
                failure = CloudRequestError("Server received table key data is unable to be deserialized (" + why + ")",
                                            WebRequestResult::DataProcessingError, answer.responseCode(), sent);
        }
        SendOperationTelemetry(duration, operation, !failure);
        if (failure) {
            ReportCloudFailure(operation, url, *failure);
            if (error) error(*failure);
        } else if (completed) {
            completed(*table);
        }
    });
}

}  // namespace

bool CloudRequest::SetPublicKey(std::string_view xmlKey) {
    if (xmlKey.empty()) {
        CloudRequestKey().reset();
        return false;
    }
    // The result replaces the former key in any case. A text that yields no key therefore leaves
    // none set, and later validations, reads and updates are refused.
    CloudRequestKey() = Security::RsaSignatureVerifier::FromXmlKey(xmlKey, LogTag);
    return CloudRequestKey() != nullptr;
}

bool CloudRequest::HasPublicKey() { return CloudRequestKey() != nullptr; }

void CloudRequest::SetMaxAnswerBytes(std::uint64_t bytes) {
    // The hook puts the limit back to 0, and so back to the default.
    Engine::Application::AddResetHook("Tamsel.Saving.Cloud.CloudRequest.MaxAnswerBytes",
                                      [] { CloudRequestMaxAnswerBytes() = 0; });
    CloudRequestMaxAnswerBytes() = bytes;
}

// With nothing set the limit is 1024 * 1024 = 1048576 bytes.
std::uint64_t CloudRequest::MaxAnswerBytes() {
    const std::uint64_t bytes = CloudRequestMaxAnswerBytes();
    return bytes > 0 ? bytes : DefaultMaxAnswerBytes;
}

// An empty result marks a failure. For a 2048-bit key the 256-byte block gives 344 Base64
// characters, of which two are padding, so 342 remain.
std::string CloudRequest::EncryptEscapedPrivateId(std::string_view privateId) {
    const auto enciphered = CloudEncipher(privateId);
    if (!enciphered) return {};
    std::string text;
    for (char c : Security::Base64::Encode(enciphered->data(), enciphered->size())) {
        if (c == '\n' || c == '=') continue;
        // Swaps the two Base64 characters that have a meaning in URLs, so "ab+/cd==" comes out as
        // "ab-_cd".
        text += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

void CloudRequest::Validate(const std::string& url, const std::string& userId, const std::string& privateId,
                            const std::string& accountTableName, bool canAssignNewId, TextCallback completed,
                            ErrorCallback error) {
    // Without an id, and without permission to get one, there is nothing to ask. The call
    // completes at once, before returning, with an empty id, so callers must be ready for a
    // callback during the call.
    if (userId.empty() && !canAssignNewId) {
        if (completed) completed(std::string());
        return;
    }
    const std::string encryptedId = EncryptEscapedPrivateId(privateId);
    if (encryptedId.empty()) {
        Detamsel::LogError(LogTag, "The account server's public key is missing or unusable; refused to validate.");
        if (error) error(CloudRequestError("No account server key", WebRequestResult::ConnectionError, 0, {}));
        return;
    }
    GetWebRequest(
        url, userId,
        "&privateId=" + CloudEscape(encryptedId) + "&accountTable=" + CloudEscape(accountTableName) +
            "&canAssignNewId=" + std::string(CloudBool(canAssignNewId)),
        "validate",
        [](const std::string& answer) {
            // ReadAccountId accepts an empty text, so "no id" passes as a valid answer and reaches
            // completed as "".
            return ReadAccountId(answer)
                       ? std::string()
                       : "The account server's answer is no account id: " + Engine::QuotedAnswerText(answer);
        },
        std::move(completed), std::move(error));
}

void CloudRequest::DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                               BoolCallback completed, ErrorCallback error, bool consistentRead) {
    // Both arguments are checked before sending. A missing completed callback is an error here,
    // unlike in Validate, because the lambda below calls it without a test.
    std::string problem;
    if (userId.empty())
        problem = "Invalid userId used when performing the CloudRequest.DoesIdExist operation.";
    else if (!completed)
        problem =
            "Invalid completed callback used when performing the CloudRequest.DoesIdExist operation. You must listen "
            "for a response from the server.";
    if (!problem.empty()) {
        Detamsel::LogError(LogTag, problem);
        if (error) error(CloudRequestError(problem, WebRequestResult::ConnectionError, 0, {}));
        return;
    }
    GetWebRequest(
        url, userId,
        "&accountTable=" + CloudEscape(tableName) + "&consistentRead=" + std::string(CloudBool(consistentRead)),
        "doesidexist",
        [](const std::string& answer) {
            // Only the two words count, in any case; "True" passes, while "true" followed by a
            // line break is refused.
            const std::string lowered = CloudLowered(answer);
            if (lowered == "true" || lowered == "false") return std::string();
            return "The server is not returning a valid response when performing the CloudRequest.DoesIdExist "
                   "operation. Server sent back: " +
                   Engine::QuotedAnswerText(answer);
        },
        [completed](const std::string& answer) { completed(CloudLowered(answer) == "true"); }, error);
}

void CloudRequest::Read(const std::string& url, const std::string& userId, const TableKey& tableKey,
                        TableCallback completed, ErrorCallback error) {
    // A read needs neither the private id nor the account table, so both go out empty.
    PutWebRequest(url, userId, "", "", "read", tableKey, std::move(completed), std::move(error));
}

void CloudRequest::Update(const std::string& url, const std::string& userId, const std::string& privateId,
                          const std::string& accountTableName, const TableKey& tableKey, TableCallback completed,
                          ErrorCallback error) {
    PutWebRequest(url, userId, privateId, accountTableName, "update", tableKey, std::move(completed), std::move(error));
}

std::string CloudRequest::ContentJson(const TableKey& tableKey, std::string_view operation) {
    CloudJson keys = CloudJson::array();
    // Wildcard patterns describe names and hold no value of their own, so they are left out. A
    // table without other keys gives an empty "SaveKeys" list.
    for (const KeyValue& key : tableKey.SaveKeys)
        if (!key.IsWildcard) keys.push_back(KeyValueJson(key, operation));
    CloudJson content = CloudJson::object();
    content["TableName"] = tableKey.TableName;
    content["SaveKeys"] = std::move(keys);
    return content.dump();
}

std::optional<TableKey> CloudRequest::ParseTable(std::string_view text, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<TableKey> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    CloudJson json;
    // The catch for length_error must stay before the one for std::exception, its base class, or a
    // too deep answer would be reported as "not JSON". Throwing from the callback stops the parser
    // at once.
    try {
        // Nesting is bounded before anything deeper is built.
        json = CloudJson::parse(text, [](int depth, CloudJson::parse_event_t, CloudJson&) {
            if (depth > MaxAnswerDepth) throw std::length_error("nested deeper than the limit");
            return true;
        });
    } catch (const std::length_error&) {
        return refuse("nested deeper than " + std::to_string(MaxAnswerDepth));
    } catch (const std::exception&) {
        return refuse("not JSON");
    }
    if (!json.is_object()) return refuse("not an object");
    TableKey table;
    try {
        ReadMember(json, "TableName", table.TableName);
        const auto keys = json.find("SaveKeys");
        // A missing or null "SaveKeys" is accepted as a table without keys, but one entry that is
        // not an object refuses the whole answer.
        if (keys != json.end() && !keys->is_null()) {
            if (!keys->is_array()) return refuse("SaveKeys is not a list");
            for (const CloudJson& entry : *keys) {
                if (!entry.is_object()) return refuse("a key is not an object");
                KeyValue key;
                ReadMember(entry, "KeyName", key.KeyName);
                ReadMember(entry, "Type", key.Type);
                // A value that has no text form is stored as nothing here and does not fail the
                // parse; ReadTableAnswer decides what becomes of the key.
                if (const auto value = entry.find("Value"); value != entry.end()) key.Value = ValueText(*value);
                ReadMember(entry, "IsEncrypted", key.IsEncrypted);
                ReadMember(entry, "ForceSend", key.ForceSend);
                ReadMember(entry, "CancelRead", key.CancelRead);
                ReadMember(entry, "Undeclared", key.Undeclared);
                ReadMember(entry, "IsWildcard", key.IsWildcard);
                ReadMember(entry, "CanBeUploaded", key.CanBeUploaded);
                ReadMember(entry, "HasICloudPair", key.HasICloudPair);
                table.SaveKeys.push_back(std::move(key));
            }
        }
    } catch (const std::exception&) {
        return refuse("a member has the wrong type");
    }
    return table;
}

std::optional<TableKey> CloudRequest::ReadTableAnswer(std::string_view text, std::string_view operation,
                                                      std::string_view tableName, std::string* why) {
    auto table = ParseTable(text, why);
    if (!table) return std::nullopt;
    if (table->TableName != tableName) {
        if (why)
            *why =
                "the answer is the table '" + Engine::QuotedAnswerText(table->TableName) + "', not the one asked for";
        return std::nullopt;
    }
    // Runs from the back because erasing shifts the later elements. With three keys the indices
    // are 2, 1, 0; with none the unsigned index is never used.
    for (auto index = table->SaveKeys.size(); index-- > 0;) {
        KeyValue& key = table->SaveKeys[index];
        std::optional<std::string> decoded = key.Value;
        // Keys of an unknown type keep their raw text here. CloudSaving::ReadSuccess decodes them
        // once the declaration has told their type.
        if (key.Value && key.Type == "STRING") decoded = DeserializeByteString(*key.Value);
        if (!decoded || key.KeyName.empty()) {
            Detamsel::LogWarning(LogTag, "-CloudSaving- The operation '" + std::string(operation) +
                                             "' was processed with an invalid type for key: " + key.KeyName +
                                             " and its type: " + key.Type);
            table->SaveKeys.erase(table->SaveKeys.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        key.Value = std::move(decoded);
    }
    return table;
}

std::optional<std::string> CloudRequest::ReadAccountId(std::string_view text) {
    static constexpr std::string_view kPunctuation = "-._~!$&()*+,;=:@/";
    // The length is tested first, so a long page is not scanned. "user-42" passes and so does an
    // empty text, while "<html>" fails at its first character.
    if (text.size() > MaxAccountIdLength) return std::nullopt;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && kPunctuation.find(c) == std::string_view::npos) return std::nullopt;
    }
    return std::string(text);
}

std::optional<std::string> CloudRequest::DeserializeByteString(std::string_view base64) {
    const auto bytes = Security::Base64::Decode(base64);
    if (!bytes) return std::nullopt;
    // The bytes are copied as they are, without a check that they form valid UTF-8.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Tamsel::Saving::Cloud
