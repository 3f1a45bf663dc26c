// A graphic that shows a texture (white without one) through a rectangle of
// texture coordinates, tinted by its colour: for render textures, downloaded
// pictures and video frames.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    /// The part of the texture shown, in texture coordinates.
    Rect uvRect() const { return m_UVRect; }
    void setUvRect(Rect rect);

    std::shared_ptr<Texture> mainTexture() const override;
    /// The rectangle takes the size of the part of the texture shown.
    void SetNativeSize() override;

    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<RawImage>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
