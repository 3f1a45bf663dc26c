/*
 * Supplies the neutral defaults of the download hooks, which accept and discard the body, and the
 * handler that gathers it in memory. data and text both go through the virtual GetData, so a
 * subclass that overrides it serves both.
 */
#include "engine/net/DownloadHandler.h"

namespace Engine {

std::vector<std::uint8_t> DownloadHandler::data() const {
    auto bytes = GetData();
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

std::string DownloadHandler::text() const {
    const auto bytes = data();
    return std::string(bytes.begin(), bytes.end());
}

void DownloadHandler::ReceiveResponse(std::int64_t, const WebHeaders&) {}
void DownloadHandler::ReceiveContentLength(std::uint64_t) {}
bool DownloadHandler::ReceiveData(std::span<const std::uint8_t>) { return true; }
void DownloadHandler::CompleteContent() {}

// Completion is tested first, so a finished body without an announced length still reports 1. The
// zero test avoids a division by zero; 50 of 200 bytes give 0.25.
float DownloadHandler::GetProgress() const {
    if (m_Complete) return 1.0f;
    if (m_ContentLength == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_ReceivedBytes) / static_cast<double>(m_ContentLength));
}

std::optional<std::vector<std::uint8_t>> DownloadHandler::GetData() const { return std::nullopt; }
std::string DownloadHandler::OnRequestFinished(bool) { return {}; }

bool DownloadHandlerBuffer::ReceiveData(std::span<const std::uint8_t> chunk) {
    m_Bytes.insert(m_Bytes.end(), chunk.begin(), chunk.end());
    return true;
}

void DownloadHandlerBuffer::Dispose() {
    m_Bytes.clear();
    // clear alone keeps the capacity, so the memory is asked back separately.
    m_Bytes.shrink_to_fit();
}

}  // namespace Engine
