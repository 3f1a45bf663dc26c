// Reading the pictures the app captures (`--capture`) and the scenes it
// dumps (`--dump-scene`) in picture tests: a capture's pixels (row 0 at the
// bottom), the pixel showing a world point through a camera centred on the
// screen, counts of the pixels a colour test accepts, and where a named
// object of a dumped scene stands.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace PictureTesting {

/// A captured picture's pixels, row 0 at the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;

    bool empty() const { return pixels.empty(); }

    /// The pixel at (x, y); transparent black off the picture.
    Engine::Color32 At(int x, int y) const {
        if (x < 0 || x >= width || y < 0 || y >= height) return Engine::Color32(0, 0, 0, 0);
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }

    /// The pixel showing a world point through a camera centred on the
    /// screen that draws `pixelsPerUnit` pixels a world unit.
    Engine::Color32 AtWorld(float worldX, float worldY, float pixelsPerUnit = 1.0f) const {
        return At(static_cast<int>(worldX * pixelsPerUnit + static_cast<float>(width) / 2.0f),
                  static_cast<int>(worldY * pixelsPerUnit + static_cast<float>(height) / 2.0f));
    }

    /// The pixels `accepts` takes.
    template <typename Predicate>
    int Count(Predicate accepts) const {
        int count = 0;
        for (const Engine::Color32& p : pixels) count += accepts(p) ? 1 : 0;
        return count;
    }
};

/// The picture the app wrote to `file`; empty, with a test failure, when it
/// cannot be read or is not `width` x `height` (0 x 0: any size).
inline Picture LoadPicture(const std::filesystem::path& file, int width = 0, int height = 0) {
    Engine::Texture2D image(1, 1);
    const auto bytes = Engine::FileUtil::ReadAll(file);
    const bool read = bytes.has_value() && image.LoadImage(*bytes);
    const bool sized = width == 0 || (image.width() == width && image.height() == height);
    EXPECT_TRUE(read && sized) << file.string() << " is " << image.width() << " x " << image.height();
    if (!read || !sized) return {};
    return {image.width(), image.height(), image.GetPixels32()};
}

/// Each channel within `tolerance` of (r, g, b).
inline bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 10) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

/// A grey: the channels within `tolerance` of each other.
inline bool Grey(Engine::Color32 c, int tolerance = 12) {
    return std::abs(c.r - c.g) <= tolerance && std::abs(c.g - c.b) <= tolerance;
}

/// "r,g,b", for failure messages.
inline std::string Show(Engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

/// An object of a dumped scene and the world point it stands at.
struct Placed {
    const nlohmann::json* node = nullptr;
    float x = 0, y = 0, scale = 1;  // world position (x, y) and uniform scale
};

/// Every active object under `node` named `name`, placed by composing the
/// local positions and uniform scales on the way (turns on the way move no
/// origin).
inline void CollectPlaced(const nlohmann::json& node, Placed parent, const std::string& name,
                          std::vector<Placed>& out) {
    if (!node.value("active", true)) return;
    Placed here = parent;
    here.node = &node;
    if (node.contains("transform")) {
        const auto& t = node["transform"];
        if (t.contains("localPosition")) {
            here.x += parent.scale * t["localPosition"][0].get<float>();
            here.y += parent.scale * t["localPosition"][1].get<float>();
        }
        if (t.contains("localScale")) here.scale *= t["localScale"][0].get<float>();
    }
    if (node.value("name", "") == name) out.push_back(here);
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectPlaced(child, here, name, out);  // by reference: out keeps nodes
}

inline std::vector<Placed> FindPlaced(const nlohmann::json& node, const std::string& name) {
    std::vector<Placed> found;
    CollectPlaced(node, {}, name, found);
    return found;
}

/// The root object `name` of a scene the app dumped to `file`, or null (a
/// test failure when the file cannot be read). The document lives in `dump`.
inline const nlohmann::json* DumpedRoot(const std::filesystem::path& file, nlohmann::json& dump,
                                        const std::string& name) {
    const auto text = Engine::FileUtil::ReadAll(file);
    EXPECT_TRUE(text.has_value()) << file.string();
    if (!text) return nullptr;
    dump = nlohmann::json::parse(std::string(text->begin(), text->end()));
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["document"]["roots"])
            if (root.value("name", "") == name) return &root;
    return nullptr;
}

}  // namespace PictureTesting
