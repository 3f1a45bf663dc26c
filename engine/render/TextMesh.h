// Text drawn in the scene as a mesh: the text itself and how it is laid out.
// Headless, nothing is drawn; the component keeps its text and settings so
// that screens can fill it and tests can read it back.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Color.h"

namespace Engine {

#define ENGINE_TEXT_ANCHOR(X)                                                                                \
    X(UpperLeft, 0)                                                                                          \
    X(UpperCenter, 1) X(UpperRight, 2) X(MiddleLeft, 3) X(MiddleCenter, 4) X(MiddleRight, 5) X(LowerLeft, 6) \
        X(LowerCenter, 7) X(LowerRight, 8)
ENGINE_ENUM(TextAnchor, int, ENGINE_TEXT_ANCHOR)

class TextMesh final : public Component {
public:
    std::string text;                           // what is shown
    float characterSize = 1.0f;                 // world size of one character
    int fontSize = 0;                           // 0: the font's own size
    TextAnchor anchor = TextAnchor::UpperLeft;  // which point of the text sits at the object
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    static void DescribeFields(FieldTable<TextMesh>& f);
};

}  // namespace Engine
