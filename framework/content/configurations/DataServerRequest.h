// One configuration key's request to the configuration server: what was
// asked (the key and the hash of the verified cached copy), what came back
// (the payload or an error) and who is told. The client completes it once
// per answer or sending error; a request with callbacks may complete again
// when it is sent again after an error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/EnumNames.h"
#include "framework/core/json/JsonFile.h"

namespace Tamsel::Configurations {

/// How a request ended.
enum class DataServerRequestError {
    Unknown = -1,           // the request timed out
    Ok = 0,                 // no error
    NoInternet = 1,         // no internet when sending
    Duplicate = 2,          // a request for the same key is already queued
    Invalid = 3,            // the server answered an error object, nothing or no document for the key
    ServerError = 4,        // HTTP failure or an answer that is not JSON
    VerificationError = 5,  // the key's payload failed the signature check
};
// clang-format off
#define Tamsel_DataServerRequestError_LIST(X) \
    X(Unknown, -1) X(Ok) X(NoInternet) X(Duplicate) X(Invalid) X(ServerError) X(VerificationError)
// clang-format on
ENGINE_ENUM_NAMES(DataServerRequestError, Tamsel_DataServerRequestError_LIST)

/// What a second request for a queued key does.
enum class DataServerCallbackMode {
    Single = 0,    // it fails with Duplicate
    Additive = 1,  // its callback joins the queued request's
};

class DataServerRequest {
public:
    using Callback = std::function<void(DataServerRequest&)>;

    std::string Key;
    /// The ":hash" of the verified cached copy; empty when none.
    std::string Hash;
    /// The answer's payload.
    std::string Data;
    std::string Name;
    bool IsSent = false;
    bool IsCanceled = false;
    bool IsGdprComplianceRequired = true;
    std::string ErrorMessage;
    bool WriteToDisk = false;
    /// Parsed from Data on success.
    std::shared_ptr<Tamsel::Json::JsonFile> ProcessedJsonFile = std::make_shared<Tamsel::Json::JsonFile>();
    Callback RequestCallback;

    DataServerRequestError Error() const { return m_Error; }
    bool DidError() const { return m_Error != DataServerRequestError::Ok; }

    /// Hands the request to the client.
    void Send(const std::shared_ptr<DataServerRequest>& self);
    /// Parses Data on success, then runs the callback (without one the
    /// request is canceled instead).
    void RequestComplete();
    void SetError(DataServerRequestError kind, std::string message);
    /// Not sent, not canceled, no error.
    void Reset();
    void Cancel() { IsCanceled = true; }

    /// The query this request went out in (0: none); answers to other
    /// queries do not complete it as unlisted.
    std::uint64_t SentInQuery = 0;

private:
    DataServerRequestError m_Error = DataServerRequestError::Ok;
};

}  // namespace Tamsel::Configurations
