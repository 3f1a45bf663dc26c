// What becomes of an answer's body. The engine calls a handler on the main
// thread, inside the frame step that runs the transfers: first with the
// answer's status and headers (before any byte of the body, also for an
// empty body), then with the announced content length when there is one,
// then with each chunk, and finally, once the whole body has arrived, with
// its completion. A chunk handler that returns false stops the transfer,
// which then ends as a data-processing error.
//
// DownloadHandler is also the base of handlers written above the engine (a
// "scripted" handler): override the hooks. The engine's own handlers are
// DownloadHandlerBuffer (the body in memory), DownloadHandlerFile (the body
// in a file, put in place only when the request succeeds) and
// DownloadHandlerTexture (the body decoded as an image).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/WebHeaders.h"

namespace Engine {

class DownloadHandler {
public:
    DownloadHandler() = default;
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    /// The body as the handler keeps it (GetData), or empty.
    std::vector<std::uint8_t> data() const;
    /// The body as UTF-8 text.
    std::string text() const;
    /// The whole body has arrived (CompleteContent ran).
    bool isDone() const { return m_Complete; }
    /// Why the handler failed; empty while it has not.
    const std::string& error() const { return m_Error; }
    /// Body bytes received so far and the announced length (0: none announced).
    std::uint64_t receivedBytes() const { return m_ReceivedBytes; }
    std::uint64_t announcedContentLength() const { return m_ContentLength; }

    /// Lets go of what the handler holds (a partial file is removed).
    virtual void Dispose() {}

protected:
    /// The final answer's status and headers, once, before any chunk.
    virtual void ReceiveResponse(std::int64_t statusCode, const WebHeaders& headers);
    /// The answer's Content-Length, once, when it has one.
    virtual void ReceiveContentLength(std::uint64_t contentLength);
    /// One chunk of the body; false stops the transfer.
    virtual bool ReceiveData(std::span<const std::uint8_t> chunk);
    /// The whole body has arrived (not called after a connection error, an
    /// abort, a time-out or a handler that stopped the transfer).
    virtual void CompleteContent();
    /// From 0 to 1: by default the share of the announced length received,
    /// 1 once complete; this is the request's download progress.
    virtual float GetProgress() const;
    /// The body, when the handler keeps one.
    virtual std::optional<std::vector<std::uint8_t>> GetData() const;
    /// Called last, when the request's outcome is known (also after an
    /// abort): `succeeded` is false for every outcome but success. A
    /// non-empty answer fails the request as a data-processing error with
    /// that text (a file that could not be put in place, an image that does
    /// not decode).
    virtual std::string OnRequestFinished(bool succeeded);

    /// Records why the handler failed (a chunk handler then returns false).
    void SetError(std::string error) { m_Error = std::move(error); }

private:
    friend class WebRequest;
    friend class WebTransfers;
    friend class WebTransferCallbacks;

    std::uint64_t m_ReceivedBytes = 0;
    std::uint64_t m_ContentLength = 0;
    bool m_Complete = false;
    std::string m_Error;
};

/// Keeps the body in memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    void Dispose() override;

protected:
    bool ReceiveData(std::span<const std::uint8_t> chunk) override;
    std::optional<std::vector<std::uint8_t>> GetData() const override { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace Engine
