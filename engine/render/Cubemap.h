// A six-faced texture (sky boxes, reflection maps): square faces of one size
// with pixels the code can set. The software renderer does not sample it;
// materials and global shader values keep it as a reference.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace Engine {

class Cubemap final : public Texture {
public:
    Cubemap(int size, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    int width() const override { return m_Size; }
    int height() const override { return m_Size; }
    TextureDimension dimension() const override { return TextureDimension::Cube; }
    bool isReadable() const override { return true; }
    TextureFormat format() const { return m_Format; }
    std::size_t runtimeMemorySize() const override;

    /// Outside the face or with an unknown face: ignored (set) or clear (get).
    void SetPixel(CubemapFace face, int x, int y, Color color);
    Color GetPixel(CubemapFace face, int x, int y) const;
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    int m_Size;
    TextureFormat m_Format;
    std::array<std::vector<Color32>, 6> m_Faces;
};

}  // namespace Engine
