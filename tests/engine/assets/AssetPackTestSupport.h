// What the asset-pack tests share: a folder of pack sources written by the
// test (a template, a texture with two sprites, a material over that
// texture, a clip, a text) and hand-made pack bytes for damaged packs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/assets/AssetPackFormat.h"
#include "engine/render/PngCodec.h"

namespace EngineTesting {

/// A PNG of `width` x `height` pixels, each pixel's red its index.
inline std::string TestPng(int width, int height) {
    Engine::Png::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        for (std::uint8_t v :
             {static_cast<std::uint8_t>(i * 16), std::uint8_t{0}, std::uint8_t{255}, std::uint8_t{255}})
            image.pixels.push_back(v);
    const auto bytes = Engine::Png::Encode(image);
    return std::string(bytes.begin(), bytes.end());
}

/// The bytes the test clip is stored as (an audio file is kept as it is).
inline const std::string& TestClipBytes() {
    static const std::string s_Bytes = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(20, '\x01');
    return s_Bytes;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, bytes)) << file;
}

/// The sources of a small pack: a template, a texture with two sprites, a
/// material over that texture, a clip and a text.
inline void WritePackSources(const std::filesystem::path& folder) {
    WriteFile(folder / "Templates/Crate.json", R"({ "name": "Crate", "children": [ { "name": "Lid" } ] })");
    WriteFile(folder / "Textures/Icons.png", TestPng(4, 2));
    WriteFile(folder / "Textures/Icons.sprites.json", R"({ "sprites": [
        { "name": "Left", "rect": [0, 0, 2, 2], "pivot": [0.5, 0.5] },
        { "name": "Right", "rect": [2, 0, 2, 2], "pixelsPerUnit": 50 } ] })");
    WriteFile(folder / "Materials/IconsMaterial.json",
              R"({ "shader": "Sprites/Default", "textures": { "_MainTex": { "resource": "UI/Packed/Icons" } } })");
    WriteFile(folder / "Audio/Honk.wav", TestClipBytes());
    WriteFile(folder / "Texts/Readme.txt", "hello pack");
}

/// An entry of a hand-made pack: `offset` counts from the start of the
/// entries' data.
struct RawPackEntry {
    std::string name;
    std::string typeName;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

/// Pack bytes laid out by hand (the archive size always right), so that a
/// test can damage exactly one thing.
inline std::string RawPack(const std::vector<RawPackEntry>& entries, std::string_view data,
                           std::optional<std::uint32_t> count = std::nullopt) {
    namespace Format = Engine::AssetPackFormat;
    std::string index;
    Format::AppendU32(index, count.value_or(static_cast<std::uint32_t>(entries.size())));
    std::vector<std::size_t> offsetAt;
    for (const auto& entry : entries) {
        Format::AppendU16(index, static_cast<std::uint16_t>(entry.name.size()));
        index += entry.name;
        Format::AppendU16(index, static_cast<std::uint16_t>(entry.typeName.size()));
        index += entry.typeName;
        offsetAt.push_back(index.size());
        Format::AppendU64(index, 0);
        Format::AppendU64(index, entry.length);
        Format::AppendU16(index, 0);
    }
    const std::uint64_t dataStart = Format::kHeaderSize + index.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string offset;
        Format::AppendU64(offset, dataStart + entries[i].offset);
        index.replace(offsetAt[i], offset.size(), offset);
    }
    return Format::WriteHeader(Format::kFormatNumber, dataStart + data.size()) + index + std::string(data);
}

}  // namespace EngineTesting
