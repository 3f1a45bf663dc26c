/*
 * Stores six square faces of Color32 pixels, row after row; SetPixel quantises to the texture's
 * format on the way in, so GetPixel returns the stored result, and Apply only raises the update
 * count.
 */
#include "engine/render/Cubemap.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/render/Texture2D.h"

namespace Engine {

Cubemap::Cubemap(int size, TextureFormat format, bool) : m_Size(size), m_Format(format) {
    if (size < 1 || size > 8192) {
        Debug::LogErrorFormat("Cubemap: invalid size {0}; using 1.", size);
        m_Size = 1;
    }
    // Sized from the corrected m_Size, not the argument, so a refused size such as 0 still gives
    // each face one pixel.
    for (auto& face : m_Faces) face.assign(static_cast<std::size_t>(m_Size) * m_Size, Color32(0, 0, 0, 0));
}

std::size_t Cubemap::runtimeMemorySize() const { return m_Faces.size() * m_Faces[0].size() * sizeof(Color32); }

void Cubemap::SetPixel(CubemapFace face, int x, int y, Color color) {
    const int f = static_cast<int>(face);
    if (f < 0 || f > 5 || x < 0 || y < 0 || x >= m_Size || y >= m_Size) return;
    // Rows are m_Size apart: on a 4-pixel face, (1, 2) is element 9.
    m_Faces[static_cast<std::size_t>(f)][static_cast<std::size_t>(y) * m_Size + x] =
        Texture2D::Quantize(Color32(color), m_Format);
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
    const int f = static_cast<int>(face);
    if (f < 0 || f > 5 || x < 0 || y < 0 || x >= m_Size || y >= m_Size) return Color::clear;
    return m_Faces[static_cast<std::size_t>(f)][static_cast<std::size_t>(y) * m_Size + x];
}

void Cubemap::Apply(bool, bool) { IncrementUpdateCount(); }

}  // namespace Engine
