/*
 * Carries a request to the client and its outcome back to the callback.
 */
#include "framework/content/configurations/DataServerRequest.h"

#include "framework/content/configurations/DataServerClient.h"

namespace Tamsel::Configurations {

// The caller passes the owning pointer; without a client instance the request is dropped and no
// callback runs.
void DataServerRequest::Send(const std::shared_ptr<DataServerRequest>& self) {
    if (DataServerClient* client = DataServerClient::Instance()) client->Request(self);
}

void DataServerRequest::RequestComplete() {
    // Parsing comes first so that the callback finds ProcessedJsonFile filled; after an error it
    // keeps its earlier content.
    if (m_Error == DataServerRequestError::Ok && !Data.empty()) ProcessedJsonFile->ParseFromString(Data);
    if (RequestCallback) {
        RequestCallback(*this);
    } else {
        Cancel();
    }
}

void DataServerRequest::SetError(DataServerRequestError kind, std::string message) {
    m_Error = kind;
    ErrorMessage = std::move(message);
}

void DataServerRequest::Reset() {
    IsSent = false;
    IsCanceled = false;
    SentInQuery = 0;
    SetError(DataServerRequestError::Ok, "");
}

}  // namespace Tamsel::Configurations
