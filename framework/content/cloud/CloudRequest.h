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
#pragma once

#include <functional>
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

    CloudRequest() = delete;

    /// The server's RSA public key in the runtime's XML key form; false
    /// (logged) when the text is no such key. An empty text forgets the key.
    static bool SetPublicKey(std::string_view xmlKey);
    static bool HasPublicKey();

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
    /// A table from a server answer; nothing (logged) when it is none.
    static std::optional<TableKey> ParseTable(std::string_view text);
    /// The text of Base64 UTF-8 bytes; nothing when it is not Base64.
    static std::optional<std::string> DeserializeByteString(std::string_view base64);
};

}  // namespace Tamsel::Saving::Cloud
