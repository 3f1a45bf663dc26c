// The body a request sends, with its content type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UploadHandler {
public:
    UploadHandler() = default;
    UploadHandler(std::vector<std::uint8_t> data, std::string contentType)
        : m_Data(std::move(data)), m_ContentType(std::move(contentType)) {}
    /// The bytes of a text (UTF-8).
    UploadHandler(std::string_view text, std::string contentType)
        : m_Data(text.begin(), text.end()), m_ContentType(std::move(contentType)) {}

    const std::vector<std::uint8_t>& data() const { return m_Data; }
    /// Sent as the "Content-Type" header unless the request sets one;
    /// empty: "application/octet-stream".
    const std::string& contentType() const { return m_ContentType; }
    void setContentType(std::string contentType) { m_ContentType = std::move(contentType); }

private:
    std::vector<std::uint8_t> m_Data;
    std::string m_ContentType;
};

}  // namespace Engine
