// A note left on a scene object for whoever edits the scene; it does nothing.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace KOVA::Utilities {

class CommentScript : public Engine::Behaviour {
public:
    const std::string& Comment() const { return m_Comment; }

    static void DescribeFields(Engine::FieldTable<CommentScript>& fields);

private:
    std::string m_Comment;
};

}  // namespace KOVA::Utilities
