/*
 * Streams a body to disk through a temporary file that takes the destination's name at the very
 * end. Open creates that file on demand, ReceiveData appends to it, and OnRequestFinished either
 * puts it in place or discards it. A non-empty m_Temporary means there is a file still to be
 * removed.
 */
#include "engine/net/DownloadHandlerFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtil.h"

namespace Engine {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path destination) : m_Destination(std::move(destination)) {}

DownloadHandlerFile::~DownloadHandlerFile() { CloseAndRemove(); }

void DownloadHandlerFile::Dispose() { CloseAndRemove(); }

// Does nothing when the file is already open, so each hook can call it first.
bool DownloadHandlerFile::Open() {
    if (m_File) return true;
    std::error_code ec;
    const auto folder = m_Destination.parent_path();
    // An error here is not examined: if the folder is missing, mkstemp fails next and reports it.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // Sharing the destination's folder keeps both names on one file system, which rename requires.
    // mkstemp replaces the six X's in place, so `pattern` then holds the real name.
    std::string pattern = m_Destination.string() + ".download-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        SetError("cannot create a temporary file beside " + m_Destination.string() + ": " + std::strerror(errno));
        return false;
    }
    m_File = fdopen(fd, "wb");
    if (!m_File) {
        // Without a stream nothing else owns the descriptor, so it is closed by hand.
        close(fd);
        std::filesystem::remove(pattern, ec);
        SetError("cannot open a temporary file beside " + m_Destination.string());
        return false;
    }
    m_Temporary = pattern;
    return true;
}

void DownloadHandlerFile::ReceiveResponse(std::int64_t, const WebHeaders&) { Open(); }

bool DownloadHandlerFile::ReceiveData(std::span<const std::uint8_t> chunk) {
    if (!Open()) return false;
    if (std::fwrite(chunk.data(), 1, chunk.size(), m_File) != chunk.size()) {
        SetError("cannot write " + m_Temporary.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> DownloadHandlerFile::GetData() const {
    // Before the rename, the destination may hold an older file that is not this body.
    if (!m_Placed) return std::nullopt;
    auto bytes = FileUtil::ReadAll(m_Destination);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::string DownloadHandlerFile::OnRequestFinished(bool succeeded) {
    if (!succeeded || !error().empty()) {
        CloseAndRemove();
        return {};
    }
    // An empty body still makes a file.
    if (!Open()) return error();
    // fflush hands the stream's buffer to the kernel and fsync forces it to disk, so the rename
    // does not expose a file whose contents are still unwritten.
    const bool flushed = std::fflush(m_File) == 0 && fsync(fileno(m_File)) == 0;
    const bool closed = std::fclose(m_File) == 0;
    // fclose ends the stream even when it reports failure, so the pointer must not be used again.
    m_File = nullptr;
    std::error_code ec;
    if (!flushed || !closed) {
        std::filesystem::remove(m_Temporary, ec);
        m_Temporary.clear();
        return "cannot write " + m_Destination.string();
    }
    std::filesystem::rename(m_Temporary, m_Destination, ec);
    if (ec) {
        std::filesystem::remove(m_Temporary, ec);
        m_Temporary.clear();
        return "cannot put the download in place at " + m_Destination.string();
    }
    m_Temporary.clear();
    m_Placed = true;
    return {};
}

// Can run repeatedly, as Dispose and the destructor both call it. After a successful rename both
// members are already empty, so the placed file stays.
void DownloadHandlerFile::CloseAndRemove() {
    if (m_File) {
        std::fclose(m_File);
        m_File = nullptr;
    }
    if (!m_Temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_Temporary, ec);
        m_Temporary.clear();
    }
}

}  // namespace Engine
