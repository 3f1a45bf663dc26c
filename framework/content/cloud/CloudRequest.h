// The account server's protocol: validation of the device's id, the check
// that an id exists, and the read and update of a table. Every call is
// asynchronous and calls at most one of its two callbacks, on the main
// thread; nothing here throws to the caller.
//
// The private id and the content's digest are enciphered with the server's
// RSA public key (PKCS#1 v1.5). That "signature" is what the server expects
// on the wire, but anyone can compute it, so nothing treats it as proof of
// who sent a table. The server is reached only over HTTPS with its
// certificate checked: an address that is not https is refused before
// anything is sent. Every value in a query is escaped as URI data.
//
// Every request has the network settings' time-outs and the answer size
// limit set here; an answer that is no account id, no table or not the
// table asked for (malformed, HTML, another shape, nested too deep) fails
// the call as a data-processing error. Each failure is logged once, with
// its kind and the address without its query, and reaches the error callback.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/content/cloud/CloudRequestError.h"
#include "framework/content/cloud/KeyValue.h"

namespace Tamsel::Saving::Cloud {

class CloudRequest {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using BoolCallback = std::function<void(bool)>;
    using TableCallback = std::function<void(const TableKey&)>;
    using ErrorCallback = std::function<void(const CloudRequestError&)>;

    static constexpr std::string_view LogTag = "CloudSaving";
    static constexpr std::string_view TelemetryEvent = "CompleteCloudSaving";
    /// The answer size limit unless the settings set one: a table answer is small.
    static constexpr std::uint64_t DefaultMaxAnswerBytes = 1024 * 1024;
    /// Deepest nesting of arrays and objects a table answer may have (a table needs 3).
    static constexpr int MaxAnswerDepth = 16;
    /// Longest account id taken from a validation.
    static constexpr std::size_t MaxAccountIdLength = 128;

    CloudRequest() = delete;

    /// The server's RSA public key in the runtime's XML key form; false
    /// (logged) when the text is no such key. An empty text forgets the key.
    static bool SetPublicKey(std::string_view xmlKey);
    static bool HasPublicKey();
    /// The answer size limit of every request (0: DefaultMaxAnswerBytes).
    static void SetMaxAnswerBytes(std::uint64_t bytes);
    static std::uint64_t MaxAnswerBytes();

    static void Validate(const std::string& url, const std::string& userId, const std::string& privateId,
                         const std::string& accountTableName, bool canAssignNewId, TextCallback completed,
                         ErrorCallback error);
    static void DoesIdExist(const std::string& url, const std::string& userId, const std::string& tableName,
                            BoolCallback completed, ErrorCallback error, bool consistentRead = false);
    static void Read(const std::string& url, const std::string& userId, const TableKey& tableKey,
                     TableCallback completed, ErrorCallback error);
    static void Update(const std::string& url, const std::string& userId, const std::string& privateId,
                       const std::string& accountTableName, const TableKey& tableKey, TableCallback completed,
                       ErrorCallback error);

    /// The private id enciphered and in URL-safe Base64 without padding;
    /// empty when there is no key or enciphering failed (logged).
    static std::string EncryptEscapedPrivateId(std::string_view privateId);
    /// The table as the "content" member of a PUT: wildcard keys left out,
    /// values emptied by type for "read", "STRING" values in Base64 for
    /// "update".
    static std::string ContentJson(const TableKey& tableKey, std::string_view operation);
    /// A table from a server answer; nothing when it is none (why in `why`).
    static std::optional<TableKey> ParseTable(std::string_view text, std::string* why = nullptr);
    /// The table a read or an update of `tableName` answered, its "STRING"
    /// values decoded from Base64 (a key whose value does not decode, or
    /// that has no name, is left out with a logged warning); nothing when
    /// the answer is no table or another table (why in `why`).
    static std::optional<TableKey> ReadTableAnswer(std::string_view text, std::string_view operation,
                                                   std::string_view tableName, std::string* why = nullptr);
    /// The account id a validation answered ("" for none); nothing when the
    /// text cannot be one: longer than MaxAccountIdLength, or holding
    /// anything but ASCII letters, digits and "-._~!$&()*+,;=:@/" (the
    /// characters of a URI's path segment without escapes or quotes).
    static std::optional<std::string> ReadAccountId(std::string_view text);
    /// The text of Base64 UTF-8 bytes; nothing when it is not Base64.
    static std::optional<std::string> DeserializeByteString(std::string_view base64);
};

}  // namespace Tamsel::Saving::Cloud
