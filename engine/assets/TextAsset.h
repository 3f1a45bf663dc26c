// A text or binary file kept as an asset: its bytes as they are stored
// (text is UTF-8). Loaded from the built-in resources or from a pack under
// the type name "TextAsset".
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"

namespace Engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string bytes) : Object(std::move(name)), m_Bytes(std::move(bytes)) {}

    const std::string& text() const { return m_Bytes; }
    std::string_view bytes() const { return m_Bytes; }

protected:
    /// Lets the bytes go: a destroyed text asset holds nothing.
    void DestroyNow() override {
        std::string().swap(m_Bytes);
        Object::DestroyNow();
    }

private:
    std::string m_Bytes;  // the file's bytes
};

}  // namespace Engine
