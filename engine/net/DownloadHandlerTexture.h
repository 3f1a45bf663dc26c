// Keeps the body and, when the request succeeds, decodes it as an image
// into a new texture (PNG). A body that does not decode fails the request
// as a data-processing error.
#pragma once

#include <memory>

#include "engine/net/DownloadHandler.h"

namespace Engine {

class Texture2D;

class DownloadHandlerTexture : public DownloadHandler {
public:
    /// `readable`: whether code may read the texture's pixels afterwards.
    explicit DownloadHandlerTexture(bool readable = true) : m_Readable(readable) {}

    /// The decoded texture; null before success or when decoding failed.
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    void Dispose() override;

protected:
    bool ReceiveData(std::span<const std::uint8_t> chunk) override;
    std::optional<std::vector<std::uint8_t>> GetData() const override { return m_Bytes; }
    std::string OnRequestFinished(bool succeeded) override;

private:
    bool m_Readable;
    std::vector<std::uint8_t> m_Bytes;
    std::shared_ptr<Texture2D> m_Texture;
};

}  // namespace Engine
