// One source texture of an atlas build: its file, its catalog id, the sprite
// name taken from the file name, the anchor its geometry is placed around
// (a custom point for Custom) and whether its vertices may overlap.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/TamselSpriteAnchor.h"

namespace Tamsel::Sprites::AtlasBuilder {

class TamselSpriteAtlasBuilderTextureInfo {
public:
    TamselSpriteAtlasBuilderTextureInfo() = default;
    /// Anchored at the middle centre, named after the file.
    explicit TamselSpriteAtlasBuilderTextureInfo(std::string texturePath);
    virtual ~TamselSpriteAtlasBuilderTextureInfo() = default;
    TamselSpriteAtlasBuilderTextureInfo(const TamselSpriteAtlasBuilderTextureInfo&) = default;
    TamselSpriteAtlasBuilderTextureInfo& operator=(const TamselSpriteAtlasBuilderTextureInfo&) = default;

    /// Stores the path; the name becomes the path's file name with every
    /// occurrence of its extension removed.
    void SetTexturePath(std::string path);
    const std::string& GetTexturePath() const { return _texturePath; }
    /// A file exists at the path.
    bool Exists() const;

    const std::string& Name() const { return _name; }
    const std::string& TextureGuid() const { return _textureGuid; }
    TamselSpriteAnchor Anchor() const { return _anchor; }
    void SetAnchor(TamselSpriteAnchor value) { _anchor = value; }
    float CustomAnchorX() const { return _customAnchorX; }
    void SetCustomAnchorX(float value) { _customAnchorX = value; }
    float CustomAnchorY() const { return _customAnchorY; }
    void SetCustomAnchorY(float value) { _customAnchorY = value; }
    bool OverlapVertices() const { return _overlapVertices; }
    void SetOverlapVertices(bool value) { _overlapVertices = value; }
    bool IsEmpty() const { return _isEmpty; }
    void SetIsEmpty(bool value) { _isEmpty = value; }

    /// Before the entry is stored; nothing to do here.
    virtual void OnBeforeSerialize() {}
    /// After the entry was read; nothing to do here.
    virtual void OnAfterDeserialize() {}

    /// The sprite name of a texture path (exposed for tools).
    static std::string NameOfPath(const std::string& path);

    static void DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuilderTextureInfo>& f);

private:
    std::string _texturePath;
    std::string _textureGuid;
    std::string _name;
    TamselSpriteAnchor _anchor = TamselSpriteAnchor::MiddleCenter;
    float _customAnchorX = 0.0f;  // anchor point for Custom
    float _customAnchorY = 0.0f;
    bool _overlapVertices = false;
    bool _isEmpty = false;
};

}  // namespace Tamsel::Sprites::AtlasBuilder
