// Why a cloud request failed: the message, the web request's outcome kind,
// the answer's status (0 for errors found before sending) and, for PUT
// requests, the table the caller sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "framework/content/cloud/KeyValue.h"

namespace Tamsel::Saving::Cloud {

struct CloudRequestError {
    std::string ErrorMessage;
    Engine::WebRequestResult Result = Engine::WebRequestResult::ConnectionError;
    std::int64_t ResponseCode = 0;
    std::optional<TableKey> TableKeyUsed;

    CloudRequestError() = default;
    CloudRequestError(std::string message, Engine::WebRequestResult result, std::int64_t code,
                      std::optional<TableKey> table)
        : ErrorMessage(std::move(message)), Result(result), ResponseCode(code), TableKeyUsed(std::move(table)) {}
    CloudRequestError(const Engine::WebRequest& request, std::optional<TableKey> table)
        : CloudRequestError(request.error(), request.result(), request.responseCode() < 0 ? 0 : request.responseCode(),
                            std::move(table)) {}
};

}  // namespace Tamsel::Saving::Cloud
