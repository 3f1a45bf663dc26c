/*
 * Binds each public member of TextMesh to the name it goes by in content, so a field table can
 * reach it.
 */
#include "engine/render/TextMesh.h"

#include "engine/content/FieldCodecs.h"

namespace Engine {

void TextMesh::DescribeFields(FieldTable<TextMesh>& f) {
    f.Field("m_Text", &TextMesh::text);
    f.Field("m_CharacterSize", &TextMesh::characterSize);
    f.Field("m_FontSize", &TextMesh::fontSize);
    f.Field("m_Anchor", &TextMesh::anchor);
    f.Field("m_Color", &TextMesh::color);
}

}  // namespace Engine
