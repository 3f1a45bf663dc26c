/*
 * Describes the note's text as the component's one field, under the name m_Comment; there is no
 * other behaviour.
 */
#include "game/stadium/sandbox/presentation/CommentScript.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Utilities {

void CommentScript::DescribeFields(Engine::FieldTable<CommentScript>& fields) {
    fields.Field("m_Comment", &CommentScript::m_Comment);
}

}  // namespace KOVA::Utilities
