/*
 * Streams one response body to disk and hands the finished file to the move delegate.
 * PopulateRequestHeader runs before the request and notes how many bytes are already on disk;
 * ReceiveResponse then decides whether they count, and ReceiveData opens the file on the first
 * accepted chunk to append or start over. CompleteContent closes the file, and OnRequestFinished
 * makes the final decision from the outcome, the flags and the byte counts. m_BytesReceived and
 * m_ContentLength cover this answer only, while m_PreviousBytesReceived holds the resumed part.
 */
#include "framework/device/downloads/AssetDownloadHandler.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/manifest/Manifest.h"

namespace Tamsel::Downloads {

namespace fs = std::filesystem;

namespace {

// The first byte of a "Content-Range: bytes FIRST-LAST/TOTAL" value.
std::optional<std::int64_t> RangeStart(std::string_view value) {
    constexpr std::string_view prefix = "bytes ";
    if (value.substr(0, prefix.size()) != prefix) return std::nullopt;
    value.remove_prefix(prefix.size());
    std::int64_t first = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), first);
    if (error != std::errc() || end == value.data() || end == value.data() + value.size() || *end != '-')
        return std::nullopt;
    return first;
}

}  // namespace

bool IsFreeOrRegularFile(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link is seen as a link and refused, whatever it
    // points to.
    const fs::file_status status = fs::symlink_status(path, error);
    return !fs::exists(status) || fs::is_regular_file(status);
}

bool MakeFoldersBelow(const std::string& root, const std::string& path) {
    std::error_code error;
    fs::create_directories(root, error);
    if (!fs::is_directory(fs::symlink_status(root, error))) return false;
    // For root "/data" and path "/data/Temp/a/b.bin" this is "Temp/a"; the loop then checks or
    // creates "Temp" and "a" in turn.
    const fs::path relative = fs::path(path).parent_path().lexically_relative(root);
    if (relative.empty() || relative == ".") return true;
    fs::path at = root;
    for (const fs::path& part : relative) {
        // A ".." part would lead out of the root.
        if (part == ".." || part == ".") return false;
        at /= part;
        const fs::file_status status = fs::symlink_status(at, error);
        if (!fs::exists(status)) {
            // create_directory also returns false without an error when the folder already exists,
            // so only a real error counts as failure.
            if (!fs::create_directory(at, error) && error) return false;
        } else if (!fs::is_directory(status) || fs::is_symlink(status)) {
            return false;
        }
    }
    return true;
}

AssetDownloadHandler::AssetDownloadHandler(std::string persistentDirectory, std::string relativePath,
                                           DownloaderHandlerMoveDelegate moveDelegate)
    : m_PersistentDirectory(std::move(persistentDirectory)), m_MoveDelegate(std::move(moveDelegate)) {
    // relativePath must be relative, because joining an absolute path would replace the root. With
    // root "/data", "a/b.bin" completes at "/data/a/b.bin" and is written at "/data/Temp/a/b.bin".
    m_CompletedPath = (fs::path(m_PersistentDirectory) / relativePath).string();
    m_WorkingPath = (fs::path(m_PersistentDirectory) / WorkingDirectory / relativePath).string();
}

AssetDownloadHandler::~AssetDownloadHandler() { CloseWriter(); }

void AssetDownloadHandler::Dispose() { CloseWriter(); }

bool AssetDownloadHandler::PopulateRequestHeader(Engine::WebRequest& request) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(m_WorkingPath, error);
    if (!fs::exists(status)) return false;
    const std::string relativePath = GetRelativePath(m_WorkingPath);
    if (fs::is_regular_file(status) && ManifestManager::LocalManifest() &&
        ManifestManager::LocalManifest()->Contains(relativePath)) {
        const auto size = fs::file_size(m_WorkingPath, error);
        if (!error && size > 0) {
            m_PreviousBytesReceived = static_cast<std::int64_t>(size);
            // Byte offsets start at 0, so with 500 bytes on disk "bytes=500-" asks for the first
            // missing byte.
            request.SetRequestHeader("Range", "bytes=" + std::to_string(m_PreviousBytesReceived) + "-");
            return true;
        }
    }
    DeleteWorkingFile();
    return false;
}

void AssetDownloadHandler::ReceiveResponse(std::int64_t statusCode, const Engine::WebHeaders& headers) {
    m_Status = statusCode;
    m_StartTime = Engine::Time::time();
    if (statusCode != 200 && statusCode != 206) {
        // An error document, or any other answer: never written.
        m_Discarding = true;
        // Set directly rather than through Fail, so no error text is recorded here; ReceiveData
        // recognises this outcome and lets the body drain.
        m_Outcome = Outcome::RefusedStatus;
        return;
    }
    if (statusCode == 200 && m_PreviousBytesReceived > 0) {
        // The server sent the whole file: the partial bytes must not stay in front of it.
        Detamsel::Log(
            LogTag, "The server ignored the range; downloading " + GetRelativePath(m_WorkingPath) + " from its start.");
        // Zero makes OpenWriter truncate the file instead of appending to it.
        m_PreviousBytesReceived = 0;
    }
    if (statusCode == 206) {
        const auto range = headers.find("Content-Range");
        const std::optional<std::int64_t> first = range == headers.end() ? std::nullopt : RangeStart(range->second);
        // A 206 answer without a resume is refused too. After asking from 500, an answer starting
        // at 0 would be appended in the wrong place and corrupt the file.
        if (m_PreviousBytesReceived == 0 || !first || *first != m_PreviousBytesReceived) {
            Fail(Outcome::RangeMismatch, "The server answered another range than asked.");
            m_Discarding = true;
        }
    }
}

void AssetDownloadHandler::ReceiveContentLength(std::uint64_t contentLength) {
    OnReceiveContentLength(static_cast<std::int64_t>(contentLength));
}

void AssetDownloadHandler::OnReceiveContentLength(std::int64_t contentLength) {
    m_ReceivedContentLength = true;
    m_ContentLength = contentLength;
    m_StartTime = Engine::Time::time();
}

bool AssetDownloadHandler::OpenWriter() {
    // Opening waits for the first accepted chunk, so a refused answer creates no file.
    if (m_Writer != nullptr) return true;
    if (!MakeFoldersBelow(m_PersistentDirectory, m_WorkingPath) || !IsFreeOrRegularFile(m_WorkingPath)) {
        Fail(Outcome::UnsafeTarget, "The working file's place is not a regular file.");
        return false;
    }
    m_Writer = std::fopen(m_WorkingPath.c_str(), m_PreviousBytesReceived > 0 ? "ab" : "wb");
    if (m_Writer == nullptr) {
        Fail(Outcome::WriteFailed, "The working file could not be opened.");
        return false;
    }
    return true;
}

bool AssetDownloadHandler::CloseWriter() {
    if (m_Writer == nullptr) return true;
    // Buffered bytes may fail to reach the disk only now, so both results matter. The file is
    // closed even when the flush fails, and the null pointer makes repeated calls from Abort,
    // Dispose and the destructor harmless.
    const bool flushed = std::fflush(m_Writer) == 0;
    const bool closed = std::fclose(m_Writer) == 0;
    m_Writer = nullptr;
    return flushed && closed;
}

void AssetDownloadHandler::Fail(Outcome outcome, std::string why) {
    // The first failure keeps its outcome; later ones replace only the error text.
    if (m_Outcome == Outcome::InProgress || m_Outcome == Outcome::Moved) m_Outcome = outcome;
    SetError(std::move(why));
}

bool AssetDownloadHandler::ReceiveData(std::span<const std::uint8_t> chunk) {
    if (m_RequestAborted) return false;
    // A refused status swallows the body and carries on, while a range mismatch stops the
    // transfer.
    if (m_Discarding) return m_Outcome == Outcome::RefusedStatus;
    std::size_t count = chunk.size();
    bool overlong = false;
    if (m_ReceivedContentLength && m_BytesReceived + static_cast<std::int64_t>(count) > m_ContentLength) {
        // With 1000 bytes announced and 900 received, a chunk of 200 is cut to 100; those are
        // written before the transfer fails as Overlong.
        count = static_cast<std::size_t>(m_ContentLength - m_BytesReceived);
        overlong = true;
    }
    if (!OpenWriter()) return false;
    if (count > 0 && std::fwrite(chunk.data(), 1, count, m_Writer) != count) {
        Fail(Outcome::WriteFailed, "The working file could not be written.");
        CloseWriter();
        return false;
    }
    m_BytesReceived += static_cast<std::int64_t>(count);
    if (overlong) {
        Fail(Outcome::Overlong, "The answer is longer than it announced.");
        return false;
    }
    return true;
}

void AssetDownloadHandler::CompleteContent() {
    if (!CloseWriter()) Fail(Outcome::WriteFailed, "The working file could not be written.");
    m_IsComplete = true;
}

std::string AssetDownloadHandler::OnRequestFinished(bool succeeded) {
    if (!CloseWriter() && m_Outcome == Outcome::InProgress)
        Fail(Outcome::WriteFailed, "The working file could not be written.");
    // These two leave nothing worth resuming. After other failures the working file stays, so a
    // later attempt can continue from it.
    if (m_Outcome == Outcome::Overlong || m_Outcome == Outcome::RangeMismatch) DeleteWorkingFile();
    // The announced length covers this answer only, so resumed bytes are left out. Without an
    // announced length this check passes.
    const bool wholeBody = !m_ReceivedContentLength || m_BytesReceived == m_ContentLength;
    if (!succeeded || !m_IsComplete || m_RequestAborted || m_Outcome != Outcome::InProgress || !wholeBody) return {};
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(m_WorkingPath, error))) {
        // An empty body writes no chunk: it is an empty file.
        if (!OpenWriter() || !CloseWriter()) return "The working file could not be written.";
    }
    // Without a delegate the body stays at the working path and the outcome remains InProgress.
    if (!m_MoveDelegate) return {};
    std::string refused = m_MoveDelegate(m_WorkingPath, m_CompletedPath);
    if (!refused.empty()) {
        Fail(Outcome::MoveFailed, refused);
        return refused;
    }
    m_Outcome = Outcome::Moved;
    return {};
}

float AssetDownloadHandler::GetProgress() const {
    if (m_Outcome == Outcome::Moved) return 1.0f;
    // A resumed download also shows 0 until its first new chunk arrives.
    if (m_BytesReceived == 0 || !m_ReceivedContentLength) return 0.0f;
    // With 400 bytes from before, 600 announced and 300 received, progress is 700/1000, or 0.7.
    const double total = static_cast<double>(m_ContentLength + m_PreviousBytesReceived);
    if (total <= 0.0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_BytesReceived + m_PreviousBytesReceived) / total);
}

std::optional<std::vector<std::uint8_t>> AssetDownloadHandler::GetData() const {
    if (!m_IsComplete) return std::nullopt;
    // Reads the completed path, not the working one, so the new body is found here only after the
    // move.
    std::ifstream in(m_CompletedPath, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AssetDownloadHandler::Abort() {
    CloseWriter();
    // ReceiveData checks this flag first, so no later chunk can reopen the file, and
    // OnRequestFinished will not move it.
    m_RequestAborted = true;
}

float AssetDownloadHandler::ElapsedTime() const { return m_StartTime ? Engine::Time::time() - *m_StartTime : 0.0f; }

float AssetDownloadHandler::GetEstimatedSpeed() const {
    const float elapsed = ElapsedTime();
    if (elapsed <= 0.0f) return 0.0f;
    // Only this attempt's bytes count: 512000 bytes in 2 seconds give 250.
    return static_cast<float>(static_cast<double>(m_BytesReceived) / (static_cast<double>(elapsed) * 1024.0));
}

std::string AssetDownloadHandler::GetRelativePath(std::string_view absolutePath) const {
    std::string path(absolutePath);
    const std::string root = m_PersistentDirectory;
    // The order of the steps matters: "/data/Temp/a/b.bin" loses the root, then the leading '/',
    // and only then does "Temp/" match at the front, leaving "a/b.bin".
    if (!root.empty() && path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    const std::string working = std::string(WorkingDirectory) + "/";
    if (path.compare(0, working.size(), working) == 0) path.erase(0, working.size());
    return path;
}

void AssetDownloadHandler::DeleteWorkingFile() const {
    std::error_code error;
    // Removes nothing but a regular file; a link or folder at this path is left alone.
    if (fs::is_regular_file(fs::symlink_status(m_WorkingPath, error))) fs::remove(m_WorkingPath, error);
}

}  // namespace Tamsel::Downloads
