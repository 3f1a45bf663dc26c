// A resolution the atlas builder builds: the resolution settings, plus what
// the last build made of it (its atlases and the share of reused area) and
// the texture names it packed, on their own and by texture group.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/AssetResolution.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolutionAtlas.h"

namespace Tamsel::Sprites::AtlasBuilder {

class AtlasBuilderResolution : public AssetResolution {
public:
    std::vector<std::string>& Textures() { return _textures; }
    const std::vector<std::string>& Textures() const { return _textures; }
    std::vector<std::vector<std::string>>& TextureGroups() { return _textureGroups; }
    const std::vector<std::vector<std::string>>& TextureGroups() const { return _textureGroups; }
    std::vector<AtlasBuilderResolutionAtlas>& Atlases() { return _atlases; }
    const std::vector<AtlasBuilderResolutionAtlas>& Atlases() const { return _atlases; }

    /// The stored value, or 0 when it is not a number.
    float Reuse() const;
    void SetReuse(float value) { _reuse = value; }

    /// The editor's fold state (not stored).
    bool IsFoldout() const { return _isFoldout; }
    void SetIsFoldout(bool value) { _isFoldout = value; }

    static void DescribeFields(Engine::FieldTable<AtlasBuilderResolution>& f);

private:
    std::vector<AtlasBuilderResolutionAtlas> _atlases;     // built last
    float _reuse = 0.0f;                                   // share of area reused by identical textures
    std::vector<std::string> _textures;                    // texture names packed
    std::vector<std::vector<std::string>> _textureGroups;  // texture names per group
    bool _isFoldout = false;
};

}  // namespace Tamsel::Sprites::AtlasBuilder
