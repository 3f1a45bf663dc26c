#include "engine/render/RenderTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"

namespace Engine {

namespace {

void DescribeRenderer(FieldTable<Renderer>& f) {
    f.Property("enabled", &Renderer::enabled, &Renderer::setEnabled);
    f.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials);
    f.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    f.Field("receiveShadows", &Renderer::receiveShadows);
    f.Field("sortingOrder", &Renderer::sortingOrder);
    f.Field("sortingLayerName", &Renderer::sortingLayerName);
}

void DescribeMeshFilter(FieldTable<MeshFilter>& f) {
    f.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh);
}

// A group's levels are set by the code that fills them; a document sets its size and fading.
void DescribeLODGroup(FieldTable<LODGroup>& f) {
    f.Field("size", &LODGroup::size);
    f.Field("localReferencePoint", &LODGroup::localReferencePoint);
    f.Field("fadeMode", &LODGroup::fadeMode);
    f.Field("animateCrossFading", &LODGroup::animateCrossFading);
}

void DescribeCamera(FieldTable<Camera>& f) {
    f.Field("clearFlags", &Camera::clearFlags);
    f.Field("backgroundColor", &Camera::backgroundColor);
    f.Field("cullingMask", &Camera::cullingMask);
    f.Field("orthographic", &Camera::orthographic);
    f.Field("orthographicSize", &Camera::orthographicSize);
    f.Field("fieldOfView", &Camera::fieldOfView);
    f.Field("nearClipPlane", &Camera::nearClipPlane);
    f.Field("farClipPlane", &Camera::farClipPlane);
    f.Field("rect", &Camera::rect);
    f.Field("depth", &Camera::depth);
    f.Field("targetTexture", &Camera::targetTexture);
    f.Field("targetDisplay", &Camera::targetDisplay);
    f.Field("allowHDR", &Camera::allowHDR);
    f.Field("allowMSAA", &Camera::allowMSAA);
    f.Field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

void DescribeLight(FieldTable<Light>& f) {
    f.Field("type", &Light::type);
    f.Field("color", &Light::color);
    f.Field("intensity", &Light::intensity);
    f.Field("range", &Light::range);
    f.Field("spotAngle", &Light::spotAngle);
    f.Field("bounceIntensity", &Light::bounceIntensity);
    f.Field("shadows", &Light::shadows);
    f.Field("shadowStrength", &Light::shadowStrength);
    f.Field("renderMode", &Light::renderMode);
    f.Field("cullingMask", &Light::cullingMask);
}

}  // namespace

void RegisterRenderTypes() {
    TypeRegistry::Register<Renderer, Component>("Renderer", &DescribeRenderer, eTypeFlags::NoFactory);
    TypeRegistry::Register<MeshRenderer, Renderer>("MeshRenderer");
    TypeRegistry::Register<MeshFilter, Component>("MeshFilter", &DescribeMeshFilter);
    TypeRegistry::Register<Camera, Behaviour>("Camera", &DescribeCamera);
    TypeRegistry::Register<Light, Behaviour>("Light", &DescribeLight);
    TypeRegistry::Register<ParticleSystem, Component>("ParticleSystem", &DescribeParticleSystemFields);
    TypeRegistry::Register<LODGroup, Component>("LODGroup", &DescribeLODGroup);
}

}  // namespace Engine
