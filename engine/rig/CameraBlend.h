// Blends between virtual cameras. A blend definition is a style (the curve
// the weight follows over the blend) and a time; custom blends pick a
// definition for a pair of cameras by name ("*" or "" stands for any camera,
// an exact pair beats a pair with one wildcard). A running blend goes from an
// outgoing camera (or from the blend it interrupted, which keeps running
// inside it) to an incoming camera.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/CameraState.h"

namespace Engine::Rig {

class VirtualCameraBase;

/// Cut: no blend. EaseInOut: slow at both ends; EaseIn: slow at the start;
/// EaseOut: slow at the end; HardIn and HardOut: cubic at the start or end;
/// Linear.
#define eBlendStyle_LIST(X) X(Cut, 0) X(EaseInOut, 1) X(EaseIn, 2) X(EaseOut, 3) X(HardIn, 4) X(HardOut, 5) X(Linear, 6)
ENGINE_ENUM(eBlendStyle, int, eBlendStyle_LIST)

struct BlendDefinition {
    eBlendStyle m_Style = eBlendStyle::EaseInOut;
    float m_Time = 2.0f;  // seconds

    /// The blend's weight of the incoming camera at a fraction of its time.
    float Weight(float fraction) const;
    bool IsCut() const { return m_Style == eBlendStyle::Cut || !(m_Time > 0.0f); }

    static void DescribeFields(FieldTable<BlendDefinition>& fields);
};

/// The blend to use from one camera to another, by their object names.
struct CustomBlend {
    std::string m_From;
    std::string m_To;
    BlendDefinition m_Blend;

    static void DescribeFields(FieldTable<CustomBlend>& fields);
};

/// The definition for a pair: the best match of `custom`, else `fallback`.
BlendDefinition FindBlend(const std::vector<CustomBlend>& custom, std::string_view from, std::string_view to,
                          const BlendDefinition& fallback);

class CameraBlend {
public:
    /// A blend from `from` (or from `interrupted`, which then runs on inside
    /// this one) to `to`.
    CameraBlend(VirtualCameraBase* from, std::unique_ptr<CameraBlend> interrupted, VirtualCameraBase* to,
                const BlendDefinition& definition);

    /// The outgoing camera: the one the interrupted blend was going to, or
    /// null when it is gone.
    VirtualCameraBase* CamA() const;
    /// The incoming camera, or null when it is gone.
    VirtualCameraBase* CamB() const { return m_CamB.get(); }
    const CameraBlend* Interrupted() const { return m_Interrupted.get(); }
    const BlendDefinition& Definition() const { return m_Definition; }
    float Duration() const { return m_Definition.m_Time; }
    float TimeInBlend() const { return m_TimeInBlend; }
    /// The incoming camera's weight now.
    float BlendWeight() const;
    bool IsComplete() const { return m_TimeInBlend >= m_Definition.m_Time; }
    /// Whether the camera takes part (either end, or inside the interrupted blend).
    bool Uses(const VirtualCameraBase* camera) const;
    /// Every camera that takes part and still exists.
    void Cameras(std::vector<VirtualCameraBase*>& out) const;
    /// Whether a camera that takes part has been destroyed.
    bool LostACamera() const;

    /// Advances the time (and the interrupted blend's), folding an
    /// interrupted blend that completed into its incoming camera.
    void Advance(float deltaTime);
    /// The blended state of the two ends' current states.
    CameraState State() const;

private:
    CameraState OutgoingState() const;

    Ref<VirtualCameraBase> m_CamA;
    std::unique_ptr<CameraBlend> m_Interrupted;
    Ref<VirtualCameraBase> m_CamB;
    BlendDefinition m_Definition;
    float m_TimeInBlend = 0.0f;
};

}  // namespace Engine::Rig
