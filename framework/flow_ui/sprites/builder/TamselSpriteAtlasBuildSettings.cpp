/*
 * Copies build settings by writing them to their JSON stored form and reading that into the
 * target. The list in DescribeFields therefore serves both storage and copying, and Copy and
 * CopyFrom share the same two helpers. The custom shader takes part by name rather than as a
 * reference.
 */
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuildSettings.h"

#include <string>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"

namespace Tamsel::Sprites {

namespace {

// Writes through the field codec, so a member missing from DescribeFields is missing from copies
// as well.
nlohmann::json StoredForm(const TamselSpriteAtlasBuildSettings& settings) {
    Engine::WriteContext context("TamselSpriteAtlasBuildSettings", {}, false, false);
    return Engine::FieldCodec<TamselSpriteAtlasBuildSettings>::Write(settings, context);
}

// Fills an object that already exists, which lets Copy pass a new one and CopyFrom pass itself.
void ReadStoredForm(const nlohmann::json& form, TamselSpriteAtlasBuildSettings& into) {
    Engine::ReadContext context("TamselSpriteAtlasBuildSettings");
    Engine::FieldCodec<TamselSpriteAtlasBuildSettings>::Read(form, into, context);
}

std::string ShaderName(const TamselSpriteAtlasBuildSettings& settings) {
    // No shader is written as an empty name, which SetShaderName turns back into null without a
    // lookup.
    return settings.CustomShader ? settings.CustomShader->name() : std::string();
}

void SetShaderName(TamselSpriteAtlasBuildSettings& settings, const std::string& name) {
    // The shader is looked up again by name, so a copy gets whatever Find returns for that name,
    // not the source's own reference.
    settings.CustomShader = name.empty() ? nullptr : Engine::Shader::Find(name);
}

}  // namespace

std::shared_ptr<TamselSpriteAtlasBuildSettings> TamselSpriteAtlasBuildSettings::Copy() const {
    // Starts from default settings; a member that the stored form does not carry keeps its default
    // in the copy.
    auto copy = std::make_shared<TamselSpriteAtlasBuildSettings>();
    ReadStoredForm(StoredForm(*this), *copy);
    return copy;
}

void TamselSpriteAtlasBuildSettings::CopyFrom(const TamselSpriteAtlasBuildSettings* other) {
    // A null source leaves the settings as they are, and copying from itself is skipped as
    // needless work.
    if (other == nullptr || other == this) return;
    // The source is fully written out before the first member here is changed.
    ReadStoredForm(StoredForm(*other), *this);
}

// A new setting needs a line here to be stored and to survive Copy and CopyFrom. The keys are the
// names in stored documents, so renaming a member should not change its key.
void TamselSpriteAtlasBuildSettings::DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuildSettings>& f) {
    using S = TamselSpriteAtlasBuildSettings;
    f.Field("ShaderType", &S::ShaderType);
    // A property rather than a field, because the member refers to a shader object while the
    // stored value is its name; reading and writing go through the two functions above.
    f.Property("CustomShader", &ShaderName, &SetShaderName);
    f.Field("FixBilinearFiltering", &S::FixBilinearFiltering);
    f.Field("BilinearFilteringPassCount", &S::BilinearFilteringPassCount);
    f.Field("ScaleFactor", &S::ScaleFactor);
    f.Field("PackAlgorithms", &S::PackAlgorithms);
    f.Field("DiscardPaddedTransparency", &S::DiscardPaddedTransparency);
    f.Field("UseExtraPadding", &S::UseExtraPadding);
    f.Field("ExtraPadding", &S::ExtraPadding);
    f.Field("UseDicing", &S::UseDicing);
    f.Field("NormalizeVertices", &S::NormalizeVertices);
    f.Field("MaxVerticesCount", &S::MaxVerticesCount);
    f.Field("DetectIdentical", &S::DetectIdentical);
    f.Field("ColorTolerance", &S::ColorTolerance);
    f.Field("AlphaTolerance", &S::AlphaTolerance);
    f.Field("CanCreateMultipleAtlases", &S::CanCreateMultipleAtlases);
    f.Field("AtlasCompression", &S::AtlasCompression);
    f.Field("iPhoneTextureFormat", &S::iPhoneTextureFormat);
    f.Field("AndroidTextureFormat", &S::AndroidTextureFormat);
    f.Field("UseDithering", &S::UseDithering);
    f.Field("DiscardColor", &S::DiscardColor);
    f.Field("DiscardColorTolerance", &S::DiscardColorTolerance);
    f.Field("AutoSyncFiles", &S::AutoSyncFiles);
    f.Field("UseDiscardColor", &S::UseDiscardColor);
    f.Field("UseResolutionInName", &S::UseResolutionInName);
    f.Field("DeleteSourceTextures", &S::DeleteSourceTextures);
    f.Field("UseSpriteGroups", &S::UseSpriteGroups);
}

}  // namespace Tamsel::Sprites
