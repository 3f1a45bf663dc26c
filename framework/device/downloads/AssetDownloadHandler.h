// The streaming handler of a download: the body goes chunk by chunk into a
// working file under the persistent content folder's "Temp" folder, never
// into memory, and a partial file resumes with a byte range when the local
// manifest lists the file. Only an answer of status 200 or 206 is written;
// any other body (an error document among them) is dropped, whatever it
// holds. A 200 answer to a ranged request starts the working file afresh; a
// 206 answer for another range than asked is refused. A body longer than
// its announced length is cut there and fails. Only a request that ended
// well has the move delegate put the working file in place; no other path
// touches the completed file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/DownloadHandler.h"

namespace Engine {
class WebRequest;
}

namespace Tamsel::Downloads {

class AssetDownloadHandler : public Engine::DownloadHandler {
public:
    static constexpr std::string_view WorkingDirectory = "Temp";
    static constexpr std::string_view LogTag = "AssetDownloadHandler";

    /// Puts the finished working file (source) in place (destination); an
    /// empty answer on success, else why it could not.
    using DownloaderHandlerMoveDelegate =
        std::function<std::string(const std::string& source, const std::string& destination)>;

    /// How the transfer went, as far as the handler can tell.
    enum class Outcome {
        InProgress,
        Moved,          // complete and put in place
        RefusedStatus,  // an answer other than 200 or 206: nothing written
        RangeMismatch,  // a 206 answer for another range than asked
        Overlong,       // more bytes than announced
        WriteFailed,    // the working file could not be written (the disk is full)
        UnsafeTarget,   // the working file's place is not a regular file
        MoveFailed,     // the move delegate refused the file
    };

    AssetDownloadHandler(std::string persistentDirectory, std::string relativePath,
                         DownloaderHandlerMoveDelegate moveDelegate);
    ~AssetDownloadHandler() override;

    const std::string& CompletedPath() const { return m_CompletedPath; }
    const std::string& WorkingPath() const { return m_WorkingPath; }
    std::int64_t BytesReceived() const { return m_BytesReceived; }
    bool ReceivedContentLength() const { return m_ReceivedContentLength; }
    std::int64_t PreviousBytesReceived() const { return m_PreviousBytesReceived; }
    Outcome outcome() const { return m_Outcome; }
    /// The answer's status; -1 before it arrived.
    std::int64_t status() const { return m_Status; }
    bool IsComplete() const { return m_IsComplete; }
    /// The frame clock's time when the answer arrived; none before.
    std::optional<float> StartTime() const { return m_StartTime; }

    /// Prepares a resume: with a working file listed in the local manifest,
    /// sets "Range: bytes=N-" (true); an unlisted working file is deleted.
    bool PopulateRequestHeader(Engine::WebRequest& request);
    void OnReceiveContentLength(std::int64_t contentLength);
    /// From 0 to 1, the bytes of earlier attempts counted.
    float Progress() const { return GetProgress(); }
    /// Closes the working file; the next chunk stops the transfer.
    void Abort();
    bool IsAborted() const { return m_RequestAborted; }
    /// Kibibytes a second since the answer arrived; 0 before.
    float GetEstimatedSpeed() const;
    float EstimatedSpeed() const { return GetEstimatedSpeed(); }
    float ElapsedTime() const;
    /// The path without the persistent content folder and the working
    /// folder, leading '/' trimmed: a working path's relative path.
    std::string GetRelativePath(std::string_view absolutePath) const;

    void Dispose() override;

protected:
    void ReceiveResponse(std::int64_t statusCode, const Engine::WebHeaders& headers) override;
    void ReceiveContentLength(std::uint64_t contentLength) override;
    bool ReceiveData(std::span<const std::uint8_t> chunk) override;
    void CompleteContent() override;
    float GetProgress() const override;
    std::optional<std::vector<std::uint8_t>> GetData() const override;
    std::string OnRequestFinished(bool succeeded) override;

private:
    bool OpenWriter();
    bool CloseWriter();
    void Fail(Outcome outcome, std::string why);
    void DeleteWorkingFile() const;

    std::string m_PersistentDirectory;
    std::string m_CompletedPath;
    std::string m_WorkingPath;
    DownloaderHandlerMoveDelegate m_MoveDelegate;
    std::FILE* m_Writer = nullptr;
    std::optional<float> m_StartTime;
    bool m_RequestAborted = false;
    bool m_IsComplete = false;
    bool m_ReceivedContentLength = false;
    bool m_Discarding = false;
    std::int64_t m_Status = -1;
    std::int64_t m_ContentLength = 0;
    std::int64_t m_PreviousBytesReceived = 0;
    std::int64_t m_BytesReceived = 0;
    Outcome m_Outcome = Outcome::InProgress;
};

/// Creates the folders of `path` below `root` (which must exist or is
/// made), refusing to pass through anything but real folders; false when a
/// folder on the way is a link or a file, or cannot be made.
bool MakeFoldersBelow(const std::string& root, const std::string& path);
/// True when nothing is at the path, or a regular file (not a link).
bool IsFreeOrRegularFile(const std::string& path);

}  // namespace Tamsel::Downloads
