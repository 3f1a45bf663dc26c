/*
 * Gathers the body in memory and decodes it in one go once the request has succeeded.
 */
#include "engine/net/DownloadHandlerTexture.h"

#include "engine/render/Texture2D.h"

namespace Engine {

bool DownloadHandlerTexture::ReceiveData(std::span<const std::uint8_t> chunk) {
    m_Bytes.insert(m_Bytes.end(), chunk.begin(), chunk.end());
    return true;
}

std::string DownloadHandlerTexture::OnRequestFinished(bool succeeded) {
    if (!succeeded) return {};
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    // The flag is inverted: LoadImage is told when the pixels need not stay readable. m_Texture is
    // set only after a successful decode.
    if (!texture->LoadImage(std::span<const std::uint8_t>(m_Bytes), !m_Readable))
        return "the downloaded image cannot be decoded";
    m_Texture = std::move(texture);
    return {};
}

void DownloadHandlerTexture::Dispose() {
    m_Bytes.clear();
    m_Bytes.shrink_to_fit();
    // Drops this handler's reference only; other holders of the shared pointer keep the texture.
    m_Texture.reset();
}

}  // namespace Engine
