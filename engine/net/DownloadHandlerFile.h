// Writes the body to a file: into a temporary file beside the destination
// while it arrives, renamed over the destination only when the request
// succeeds. A transfer that is cut off, fails, answers an error status or is
// aborted leaves the destination untouched and removes the temporary file.
#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/net/DownloadHandler.h"

namespace Engine {

class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path destination);
    ~DownloadHandlerFile() override;

    const std::filesystem::path& destination() const { return m_Destination; }
    /// The temporary file while the body arrives; empty otherwise.
    const std::filesystem::path& temporaryPath() const { return m_Temporary; }
    void Dispose() override;

protected:
    void ReceiveResponse(std::int64_t statusCode, const WebHeaders& headers) override;
    bool ReceiveData(std::span<const std::uint8_t> chunk) override;
    std::optional<std::vector<std::uint8_t>> GetData() const override;
    std::string OnRequestFinished(bool succeeded) override;

private:
    bool Open();
    void CloseAndRemove();

    std::filesystem::path m_Destination;
    std::filesystem::path m_Temporary;
    std::FILE* m_File = nullptr;
    bool m_Placed = false;
};

}  // namespace Engine
