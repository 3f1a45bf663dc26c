// The big framed screen behind the stadium's cards: its frame stretches
// between two anchors that follow the camera's aspect, its clipping keeps
// the cards inside the frame less a border, and the picture on its mask
// quads is the screen's shape cropped to the quad's around its centre.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace Engine
namespace Tamsel::UI::Components {
class RepositionToResizeCam;
}

namespace Tamsel::Racing {

class MaterialDuplicator;

class StadiumScreen : public Engine::Behaviour {
public:
    static constexpr float LEFT_BORDER_CLIP = 68.5f;
    static constexpr float RIGHT_BORDER_CLIP = 68.5f;
    static constexpr std::string_view QUAD_SIZE_PROPERTY = "_QuadSize";
    static constexpr std::string_view CLIP_MIN_PROPERTY = "_ClipMin";
    static constexpr std::string_view CLIP_MAX_PROPERTY = "_ClipMax";
    static constexpr std::string_view CLIP_WORLD_MIN_MAX_PROPERTY = "_ClipWorldMinMax";
    static constexpr int STADIUM_TIME_STEP = 70;

    /// A transform placed on an anchor's world position.
    struct sRepositionAnchor {
        Engine::Ref<Engine::Transform> ToReposition;
        Engine::Ref<Engine::Transform> ReferenceAnchor;
        static void DescribeFields(Engine::FieldTable<sRepositionAnchor>& f);
    };

    std::vector<Engine::Ref<Engine::Renderer>> m_FrameRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> m_ClipWidthRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> m_MaskClipRenderers;
    Engine::Ref<UI::Components::RepositionToResizeCam> m_LeftAnchor;
    Engine::Ref<UI::Components::RepositionToResizeCam> m_RightAnchor;
    std::vector<sRepositionAnchor> m_Repositioners;
    Engine::Ref<Engine::GameObject> m_WorldwidePanel;
    Engine::Ref<Engine::GameObject> m_WorldwideBar;

    /// Once: the onboarding's look, the anchors, the clipping, the picture's
    /// crop and the anchored visuals.
    void Initialize();
    void CleanUp();
    /// Right anchor x minus left anchor x (world).
    float FrameWidth() const;
    bool IsInitialized() const { return m_IsInitialized; }

    /// The crop of a screen of aspect `screenAspect` on a quad of aspect
    /// `quadAspect`: the main texture's scale and offset.
    static std::pair<Engine::Vector2, Engine::Vector2> ScreenshotCrop(float screenAspect, float quadAspect);

    void Start() override { Initialize(); }
    static void DescribeFields(Engine::FieldTable<StadiumScreen>& f);

private:
    void SetMaterialClipping();
    void SetScreenshotAspect();
    void RepositionVisuals();
    MaterialDuplicator* Duplicator();

    MaterialDuplicator* m_MaterialDuplicator = nullptr;  // looked up on first use
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing
