// The plain enumerations of the rendering layer, each declared once through
// an X-macro list with the engine's name tables (engine/content/EnumNames.h),
// so that they print by name and parse by name or by number, as the content
// documents and the JSON records need.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"

/// Declares `enum class Name : int` from a list macro LIST(X) of X(member, number).
#define ENGINE_RENDER_ENUM(Name, LIST) ENGINE_ENUM(Name, int, LIST)

namespace Engine {

// clang-format off
#define ENGINE_SCREEN_ORIENTATION(X) \
    X(Unknown, 0) X(Portrait, 1) X(PortraitUpsideDown, 2) X(LandscapeLeft, 3) X(LandscapeRight, 4) X(AutoRotation, 5)
// clang-format on
ENGINE_RENDER_ENUM(ScreenOrientation, ENGINE_SCREEN_ORIENTATION)

#define ENGINE_CAMERA_CLEAR_FLAGS(X) X(Skybox, 1) X(SolidColor, 2) X(Depth, 3) X(Nothing, 4)
ENGINE_RENDER_ENUM(CameraClearFlags, ENGINE_CAMERA_CLEAR_FLAGS)

// clang-format off
#define ENGINE_TEXTURE_FORMAT(X)                                                                                   \
    X(Alpha8, 1)                                                                                                   \
    X(ARGB4444, 2) X(RGB24, 3) X(RGBA32, 4) X(ARGB32, 5) X(RGB565, 7) X(R16, 9) X(RGBA4444, 13) X(BGRA32, 14)      \
        X(RHalf, 15) X(RGHalf, 16) X(RGBAHalf, 17) X(RFloat, 18) X(RGFloat, 19) X(RGBAFloat, 20) X(ETC2_RGBA8, 47) \
            X(RG16, 62) X(R8, 63)
// clang-format on
ENGINE_RENDER_ENUM(TextureFormat, ENGINE_TEXTURE_FORMAT)

// clang-format off
#define ENGINE_RENDER_TEXTURE_FORMAT(X)                                                                              \
    X(ARGB32, 0)                                                                                                     \
    X(Depth, 1) X(ARGBHalf, 2) X(Shadowmap, 3) X(RGB565, 4) X(ARGB4444, 5) X(ARGB1555, 6) X(Default, 7)              \
        X(ARGB2101010, 8) X(DefaultHDR, 9) X(ARGB64, 10) X(ARGBFloat, 11) X(RGFloat, 12) X(RGHalf, 13) X(RFloat, 14) \
            X(RHalf, 15) X(R8, 16) X(ARGBInt, 17) X(RGInt, 18) X(RInt, 19) X(BGRA32, 20) X(RGB111110Float, 22)       \
                X(RG32, 23) X(RGBAUShort, 24) X(RG16, 25) X(R16, 28)
// clang-format on
ENGINE_RENDER_ENUM(RenderTextureFormat, ENGINE_RENDER_TEXTURE_FORMAT)

#define ENGINE_RENDER_TEXTURE_READ_WRITE(X) X(Default, 0) X(Linear, 1) X(sRGB, 2)
ENGINE_RENDER_ENUM(RenderTextureReadWrite, ENGINE_RENDER_TEXTURE_READ_WRITE)

#define ENGINE_FILTER_MODE(X) X(Point, 0) X(Bilinear, 1) X(Trilinear, 2)
ENGINE_RENDER_ENUM(FilterMode, ENGINE_FILTER_MODE)

#define ENGINE_TEXTURE_WRAP_MODE(X) X(Repeat, 0) X(Clamp, 1) X(Mirror, 2) X(MirrorOnce, 3)
ENGINE_RENDER_ENUM(TextureWrapMode, ENGINE_TEXTURE_WRAP_MODE)

// clang-format off
#define ENGINE_TEXTURE_DIMENSION(X) \
    X(Unknown, -1) X(None, 0) X(Any, 1) X(Tex2D, 2) X(Tex3D, 3) X(Cube, 4) X(Tex2DArray, 5)
// clang-format on
ENGINE_RENDER_ENUM(TextureDimension, ENGINE_TEXTURE_DIMENSION)

// clang-format off
#define ENGINE_CUBEMAP_FACE(X) \
    X(Unknown, -1) X(PositiveX, 0) X(NegativeX, 1) X(PositiveY, 2) X(NegativeY, 3) X(PositiveZ, 4) X(NegativeZ, 5)
// clang-format on
ENGINE_RENDER_ENUM(CubemapFace, ENGINE_CUBEMAP_FACE)

#define ENGINE_SHADER_PROPERTY_TYPE(X) X(Color, 0) X(Vector, 1) X(Float, 2) X(Range, 3) X(Texture, 4) X(Int, 5)
ENGINE_RENDER_ENUM(ShaderPropertyType, ENGINE_SHADER_PROPERTY_TYPE)

#define ENGINE_CULL_MODE(X) X(Off, 0) X(Front, 1) X(Back, 2)
ENGINE_RENDER_ENUM(CullMode, ENGINE_CULL_MODE)

// clang-format off
#define ENGINE_BLEND_MODE(X)                                                                             \
    X(Zero, 0)                                                                                           \
    X(One, 1) X(DstColor, 2) X(SrcColor, 3) X(OneMinusDstColor, 4) X(SrcAlpha, 5) X(OneMinusSrcColor, 6) \
        X(DstAlpha, 7) X(OneMinusDstAlpha, 8) X(SrcAlphaSaturate, 9) X(OneMinusSrcAlpha, 10)
// clang-format on
ENGINE_RENDER_ENUM(BlendMode, ENGINE_BLEND_MODE)

// clang-format off
/// A stencil test's comparison of the reference with the stored value (Disabled: no test).
#define ENGINE_COMPARE_FUNCTION(X) \
    X(Disabled, 0) X(Never, 1) X(Less, 2) X(Equal, 3) X(LessEqual, 4) X(Greater, 5) X(NotEqual, 6) X(GreaterEqual, 7) \
        X(Always, 8)
// clang-format on
ENGINE_RENDER_ENUM(CompareFunction, ENGINE_COMPARE_FUNCTION)

// clang-format off
/// What a drawn pixel does to the stored stencil value.
#define ENGINE_STENCIL_OP(X) \
    X(Keep, 0) X(Zero, 1) X(Replace, 2) X(IncrementSaturate, 3) X(DecrementSaturate, 4) X(Invert, 5) \
        X(IncrementWrap, 6) X(DecrementWrap, 7)
// clang-format on
ENGINE_RENDER_ENUM(StencilOp, ENGINE_STENCIL_OP)

#define ENGINE_SHADOW_CASTING_MODE(X) X(Off, 0) X(On, 1) X(TwoSided, 2) X(ShadowsOnly, 3)
ENGINE_RENDER_ENUM(ShadowCastingMode, ENGINE_SHADOW_CASTING_MODE)

#define ENGINE_MESH_TOPOLOGY(X) X(Triangles, 0) X(Quads, 2) X(Lines, 3) X(LineStrip, 4) X(Points, 5)
ENGINE_RENDER_ENUM(MeshTopology, ENGINE_MESH_TOPOLOGY)

#define ENGINE_LIGHT_TYPE(X) X(Spot, 0) X(Directional, 1) X(Point, 2) X(Area, 3) X(Disc, 4)
ENGINE_RENDER_ENUM(LightType, ENGINE_LIGHT_TYPE)

#define ENGINE_LIGHT_SHADOWS(X) X(None, 0) X(Hard, 1) X(Soft, 2)
ENGINE_RENDER_ENUM(LightShadows, ENGINE_LIGHT_SHADOWS)

#define ENGINE_LIGHT_RENDER_MODE(X) X(Auto, 0) X(ForcePixel, 1) X(ForceVertex, 2)
ENGINE_RENDER_ENUM(LightRenderMode, ENGINE_LIGHT_RENDER_MODE)

#define ENGINE_AMBIENT_MODE(X) X(Skybox, 0) X(Trilight, 1) X(Flat, 3) X(Custom, 4)
ENGINE_RENDER_ENUM(AmbientMode, ENGINE_AMBIENT_MODE)

#define ENGINE_FOG_MODE(X) X(Linear, 1) X(Exponential, 2) X(ExponentialSquared, 3)
ENGINE_RENDER_ENUM(FogMode, ENGINE_FOG_MODE)

#define ENGINE_SHADOW_QUALITY(X) X(Disable, 0) X(HardOnly, 1) X(All, 2)
ENGINE_RENDER_ENUM(ShadowQuality, ENGINE_SHADOW_QUALITY)

#define ENGINE_LOD_FADE_MODE(X) X(None, 0) X(CrossFade, 1) X(SpeedTree, 2)
ENGINE_RENDER_ENUM(LODFadeMode, ENGINE_LOD_FADE_MODE)

#define ENGINE_LINE_ALIGNMENT(X) X(View, 0) X(TransformZ, 1)
ENGINE_RENDER_ENUM(LineAlignment, ENGINE_LINE_ALIGNMENT)

#define ENGINE_PARTICLE_SYSTEM_STOP_BEHAVIOR(X) X(StopEmittingAndClear, 0) X(StopEmitting, 1)
ENGINE_RENDER_ENUM(ParticleSystemStopBehavior, ENGINE_PARTICLE_SYSTEM_STOP_BEHAVIOR)

#define ENGINE_PARTICLE_SYSTEM_SIMULATION_SPACE(X) X(Local, 0) X(World, 1) X(Custom, 2)
ENGINE_RENDER_ENUM(ParticleSystemSimulationSpace, ENGINE_PARTICLE_SYSTEM_SIMULATION_SPACE)

#define ENGINE_PARTICLE_SYSTEM_SCALING_MODE(X) X(Hierarchy, 0) X(Local, 1) X(Shape, 2)
ENGINE_RENDER_ENUM(ParticleSystemScalingMode, ENGINE_PARTICLE_SYSTEM_SCALING_MODE)

#define ENGINE_PARTICLE_SYSTEM_STOP_ACTION(X) X(None, 0) X(Disable, 1) X(Destroy, 2) X(Callback, 3)
ENGINE_RENDER_ENUM(ParticleSystemStopAction, ENGINE_PARTICLE_SYSTEM_STOP_ACTION)

#define ENGINE_PARTICLE_SYSTEM_CURVE_MODE(X) X(Constant, 0) X(Curve, 1) X(TwoCurves, 2) X(TwoConstants, 3)
ENGINE_RENDER_ENUM(ParticleSystemCurveMode, ENGINE_PARTICLE_SYSTEM_CURVE_MODE)

// clang-format off
#define ENGINE_PARTICLE_SYSTEM_GRADIENT_MODE(X) \
    X(Color, 0) X(Gradient, 1) X(TwoColors, 2) X(TwoGradients, 3) X(RandomColor, 4)
// clang-format on
ENGINE_RENDER_ENUM(ParticleSystemGradientMode, ENGINE_PARTICLE_SYSTEM_GRADIENT_MODE)

// clang-format off
#define ENGINE_PARTICLE_SYSTEM_SHAPE_TYPE(X)                                                                        \
    X(Sphere, 0)                                                                                                    \
    X(Hemisphere, 2) X(Cone, 4) X(Box, 5) X(Mesh, 6) X(ConeVolume, 8) X(Circle, 10) X(SingleSidedEdge, 12)          \
        X(MeshRenderer, 13) X(SkinnedMeshRenderer, 14) X(BoxShell, 15) X(BoxEdge, 16) X(Donut, 17) X(Rectangle, 18) \
            X(Sprite, 19) X(SpriteRenderer, 20)
// clang-format on
ENGINE_RENDER_ENUM(ParticleSystemShapeType, ENGINE_PARTICLE_SYSTEM_SHAPE_TYPE)

}  // namespace Engine
