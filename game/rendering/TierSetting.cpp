/*
 * Carries out what each kind of setting does when a tier is prepared, applied or cleaned up, and
 * lists its fields for the engine's field tables. Initialize records the screen size or sorts the
 * mesh definitions, and ApplySetting then acts on the engine or writes a log line. Project quality
 * also keeps engine values in statics shared by all its alternatives, which ApplySetting fills and
 * Cleanup writes back. The kinds derived from TierSetting register their two minimum marks through
 * DescribeMarks before their own fields.
 */
#include "game/rendering/TierSetting.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/framework/logging/TRDetamsel.h"

namespace Tamsel::Racing::Tiers {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

void LogTiers(const std::string& message) { TRDetamsel::Log(TierSetting::LOG_TAG, message); }

}  // namespace

// A member of TierSetting because the marks are protected there. The template body lives in this
// source file, so the DescribeFields functions that use it are kept here too.
template <typename T>
void TierSetting::DescribeMarks(Engine::FieldTable<T>& fields) {
    fields.Field("m_Min3DMark", &T::m_Min3DMark);
    fields.Field("m_MinMemMark", &T::m_MinMemMark);
}

// Does not clamp the level itself; it relies on OnValidate having brought it into range and filled
// in the name that is logged.
void ProjectQuality::ApplySetting() {
    Engine::QualitySettings::SetQualityLevel(m_QualityLevel, true);
    // Read after the level is set, so these are the values the new level brings. Reading them
    // earlier would record those of the previous level. Being static, they hold the values of the
    // last alternative applied.
    AsyncUploadTimeSlice = Engine::QualitySettings::asyncUploadTimeSlice();
    AsyncUploadBufferSize = Engine::QualitySettings::asyncUploadBufferSize();
    DefaultShadowDistance = Engine::QualitySettings::shadowDistance();
    LogTiers(Format("Applied project settings:\n\tQuality Level: {0}", m_LevelId));
}

void ProjectQuality::OnValidate() {
    const std::vector<std::string> names = Engine::QualitySettings::names();
    // With no names the upper bound below would be -1, which std::clamp does not allow, and there
    // would be no name to take.
    if (names.empty()) return;
    // With three quality levels, a level of 5 becomes 2 and a negative one becomes 0.
    m_QualityLevel = std::clamp(m_QualityLevel, 0, static_cast<int>(names.size()) - 1);
    m_LevelId = names[static_cast<std::size_t>(m_QualityLevel)];
}

// The quality level itself is not changed back. The statics are zero until an ApplySetting has
// filled them, so that call has to come first.
void ProjectQuality::Cleanup() {
    Engine::QualitySettings::setShadowDistance(DefaultShadowDistance);
    Engine::QualitySettings::setAsyncUploadTimeSlice(AsyncUploadTimeSlice);
    Engine::QualitySettings::setAsyncUploadBufferSize(AsyncUploadBufferSize);
}

void ProjectQuality::DescribeFields(Engine::FieldTable<ProjectQuality>& fields) {
    DescribeMarks(fields);
    fields.Field("m_QualityLevel", &ProjectQuality::m_QualityLevel);
    fields.Field("m_LevelId", &ProjectQuality::m_LevelId);
}

// Until this runs the recorded size is 1 by 1, and a scale below 1 would give a resolution of 0 by
// 0.
void ResolutionSetting::Initialize() {
    m_OriginalResolution =
        Engine::Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
}

// Always scales from the recorded size, so repeated calls do not add up.
Engine::Vector2 ResolutionSetting::ApplyResolution(int numRacingCams) const {
    float scale = m_ResolutionScale;
    // Halves each side, which leaves a quarter of the pixels. At 1920 x 1080 with a scale of 0.75,
    // two cameras give 0.375 and so 720 x 405; one camera gives 1440 x 810. ApplySetting passes 0
    // cameras and so never halves.
    if (m_HalfResolutionFor2PMode && numRacingCams > 1) scale *= 0.5f;
    // The cast drops the fraction: 562.5 becomes 562.
    const int width = static_cast<int>(m_OriginalResolution.x * scale);
    const int height = static_cast<int>(m_OriginalResolution.y * scale);
    LogTiers(Format("Applied resolution setting:\n\tNew Resolution: ({0} x {1}) at {2} scale", width, height, scale));
    return {static_cast<float>(width), static_cast<float>(height)};
}

void ResolutionSetting::DescribeFields(Engine::FieldTable<ResolutionSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_ResolutionScale", &ResolutionSetting::m_ResolutionScale);
    fields.Field("m_HalfResolutionFor2PMode", &ResolutionSetting::m_HalfResolutionFor2PMode);
    fields.Field("m_OriginalResolution", &ResolutionSetting::m_OriginalResolution);
}

// The limit is global to the engine and this kind has no Cleanup of its own, so it stays until
// another value is set.
void ShaderSetting::ApplySetting() {
    Engine::Shader::setGlobalMaximumLOD(m_ShaderLOD);
    LogTiers(Format("Applied shader setting:\n\tShader LOD: {0}", m_ShaderLOD));
}

void ShaderSetting::DescribeFields(Engine::FieldTable<ShaderSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_ShaderLOD", &ShaderSetting::m_ShaderLOD);
}

// Registers no marks: a definition is a plain record inside a MeshSetting, which carries the marks
// for the whole list.
void MeshSetting::sTierDefinition::DescribeFields(Engine::FieldTable<sTierDefinition>& fields) {
    fields.Field("LowerBounds", &sTierDefinition::LowerBounds);
    fields.Field("Definition", &sTierDefinition::Definition);
}

void MeshSetting::Initialize() {
    // Bounds of 0.1, 0.6 and 0.3 end up as 0.6, 0.3, 0.1. The stable sort keeps definitions with
    // equal bounds in their listed order, so running it again changes nothing.
    std::stable_sort(m_Definitions.begin(), m_Definitions.end(),
                     [](const sTierDefinition& a, const sTierDefinition& b) { return a.LowerBounds > b.LowerBounds; });
}

void MeshSetting::DescribeFields(Engine::FieldTable<MeshSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_Definitions", &MeshSetting::m_Definitions);
    fields.Field("m_HighEndDecorationDetails", &MeshSetting::m_HighEndDecorationDetails);
}

// TierMatrix::ApplyTier does not apply this kind; its values take effect where GetGridSetting is
// read.
void GridSetting::ApplySetting() {
    LogTiers(
        Format("Applied Grid Settings.\n\tMax Decorations: {0}\n\tMax GridObject Instance Multiplier{1}\n\tHigh End "
               "Transparent:{2}",
               m_MaxDecorations, m_MaxGridObjectInstanceMultiplier, BoolText(m_EnableHighEndTransparentRenderers)));
}

void GridSetting::DescribeFields(Engine::FieldTable<GridSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_MaxDecorations", &GridSetting::m_MaxDecorations);
    fields.Field("m_MaxGridObjectInstanceMultiplier", &GridSetting::m_MaxGridObjectInstanceMultiplier);
    fields.Field("m_EnableHighEndTransparentRenderers", &GridSetting::m_EnableHighEndTransparentRenderers);
}

void GarageSetting::ApplySetting() {
    LogTiers(Format("Applied Garage Settings.\n\tLoad Highpoly cars in garage: {0}", BoolText(m_LoadHighPolyCars)));
}

void GarageSetting::DescribeFields(Engine::FieldTable<GarageSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_LoadHighPolyCars", &GarageSetting::m_LoadHighPolyCars);
}

void BuilderModePayoffSettings::ApplySetting() {
    LogTiers(Format("Applied BuilderModePayoff Settings.\n\tLoad High End Payoff: {0}", BoolText(m_LoadHighEndPayoff)));
}

void BuilderModePayoffSettings::DescribeFields(Engine::FieldTable<BuilderModePayoffSettings>& fields) {
    DescribeMarks(fields);
    fields.Field("m_LoadHighEndPayoff", &BuilderModePayoffSettings::m_LoadHighEndPayoff);
}

void TrackPropsSetting::ApplySetting() {
    LogTiers(Format("Applied Track Props Settings.\n\tEnabled Track Props: {0}", BoolText(m_EnableTrackProps)));
}

void TrackPropsSetting::DescribeFields(Engine::FieldTable<TrackPropsSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_EnableTrackProps", &TrackPropsSetting::m_EnableTrackProps);
}

// Logs the spotlight alone; the bloom and physics switches are read through their getters.
void MTStadiumSetting::ApplySetting() {
    LogTiers(Format("Applied Monster Truck Settings Settings.\n\tEnabled Spotlight: {0}", BoolText(_enableSpotlight)));
}

void MTStadiumSetting::DescribeFields(Engine::FieldTable<MTStadiumSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("_enableSpotlight", &MTStadiumSetting::_enableSpotlight);
    fields.Field("_enableBloom", &MTStadiumSetting::_enableBloom);
    fields.Field("_enableHighEndPhysics", &MTStadiumSetting::_enableHighEndPhysics);
}

void PostProcessSetting::ApplySetting() {
    LogTiers(Format("Applied post process setting:\n\tBloom: {0}", m_BloomOn ? "ON" : "OFF"));
}

void PostProcessSetting::DescribeFields(Engine::FieldTable<PostProcessSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_BloomOn", &PostProcessSetting::m_BloomOn);
}

// The marks here are benchmark levels. With 30 frames at marks 0/0 and 60 at 4/4, level 3 must
// hold 30 and level 5 must hold 60.
void BenchmarkFramerateSetting::DescribeFields(Engine::FieldTable<BenchmarkFramerateSetting>& fields) {
    DescribeMarks(fields);
    fields.Field("m_Framerate", &BenchmarkFramerateSetting::m_Framerate);
}

}  // namespace Tamsel::Racing::Tiers
