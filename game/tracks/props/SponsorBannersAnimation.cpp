/*
 * Keeps the sponsor screens in step by giving them one copied material and letting a single banner
 * slide its texture offset. Initialize sets up the copy, starts the banner's own endless sequence
 * and counts the banner; CleanUp undoes this, and the last one out drops the copy. Every banner
 * runs its sequence, but SwitchSponsor lets only the main animator act. A scene number guards the
 * shared state against banners left over from before a reset.
 */
#include "game/tracks/props/SponsorBannersAnimation.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

namespace {

struct SponsorBannersSharedState {
    bool m_IsAnimationPlaying = false;
    std::shared_ptr<Engine::Material> m_DuplicatedSharedMaterial;
    int m_SponsorBannerCount = 0;
    int m_Scene = 0;  // which scene's banners the state counts: a banner of an earlier one leaves it alone
};

SponsorBannersSharedState& SponsorBannersStatics() {
    static SponsorBannersSharedState state;
    return state;
}

// Tweens are looked up by their target, so this must run while the material is still held, before
// the copy is released.
void KillSponsorMaterialTweens(const std::shared_ptr<Engine::Material>& material) {
    if (material) Engine::Tweening::Tweens::Kill(static_cast<const Engine::Object*>(material.get()));
}

}  // namespace

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

void SponsorBannersAnimation::DescribeFields(Engine::FieldTable<SponsorBannersAnimation>& f) {
    f.Field("m_ScreenMeshRenderers", &SponsorBannersAnimation::m_ScreenMeshRenderers);
}

const std::shared_ptr<Engine::Material>& SponsorBannersAnimation::SharedMaterial() {
    return SponsorBannersStatics().m_DuplicatedSharedMaterial;
}

int SponsorBannersAnimation::SponsorBannerCount() { return SponsorBannersStatics().m_SponsorBannerCount; }

bool SponsorBannersAnimation::IsAnimationPlaying() { return SponsorBannersStatics().m_IsAnimationPlaying; }

void SponsorBannersAnimation::ResetSharedState() {
    SponsorBannersSharedState& shared = SponsorBannersStatics();
    KillSponsorMaterialTweens(shared.m_DuplicatedSharedMaterial);
    // The number must survive the wipe: a banner counted under 0 then finds 1 here and leaves the
    // new state alone.
    const int nextScene = shared.m_Scene + 1;
    shared = SponsorBannersSharedState{};
    shared.m_Scene = nextScene;
}

void SponsorBannersAnimation::Initialize(GridObject* gridObject) {
    // The copy comes before play, since the slides act on it. The flag below keeps a repeated
    // Initialize from counting the same banner twice.
    DuplicateSharedMaterial();
    PropsAnimation::Initialize(gridObject);
    if (!m_Counted) {
        m_Counted = true;
        m_Scene = SponsorBannersStatics().m_Scene;
        ++SponsorBannersStatics().m_SponsorBannerCount;
    }
}

void SponsorBannersAnimation::DuplicateSharedMaterial() {
    SponsorBannersSharedState& shared = SponsorBannersStatics();
    if (!shared.m_DuplicatedSharedMaterial) {
        for (const auto& renderer : m_ScreenMeshRenderers) {
            if (renderer == nullptr) continue;
            // A copy is made so that sliding the offset does not alter the source material.
            if (std::shared_ptr<Engine::Material> source = renderer->sharedMaterial())
                shared.m_DuplicatedSharedMaterial = std::make_shared<Engine::Material>(*source);
            break;  // the first screen's material, or none
        }
    }
    if (!shared.m_DuplicatedSharedMaterial) return;
    for (const auto& renderer : m_ScreenMeshRenderers)
        if (Engine::MeshRenderer* screen = renderer.get()) screen->setSharedMaterial(shared.m_DuplicatedSharedMaterial);
}

void SponsorBannersAnimation::PlayAnimation() {
    using Engine::Tweening::Tweens;
    KillSequence();
    // The callbacks hold a reference that is checked on each call, so one that fires after the
    // banner is gone does nothing.
    Engine::Ref<SponsorBannersAnimation> self = this;
    auto switchTo = [self](Engine::Vector2 offset) {
        return [self, offset] {
            if (SponsorBannersAnimation* banner = self.get()) banner->SwitchSponsor(offset);
        };
    };
    m_OffsetSequence = Tweens::NewSequence();
    // The first switch comes after 5 s, to {0.5, 0}, and the fourth after 20 s, back to {0, 0}.
    // The 0.5 s slides are separate tweens and do not lengthen the cycle.
    for (Engine::Vector2 offset : {BOTTOM_RIGHT_SPONSOR, TOP_RIGHT_SPONSOR, TOP_LEFT_SPONSOR, BOTTOM_LEFT_SPONSOR}) {
        m_OffsetSequence.AppendInterval(DURATION_BEFORE_SWITCHING_SPONSOR);
        m_OffsetSequence.AppendCallback(switchTo(offset));
    }
    m_OffsetSequence.SetLoops(-1, Engine::Tweening::LoopType::Restart);
}

void SponsorBannersAnimation::SwitchSponsor(Engine::Vector2 offset) {
    SponsorBannersSharedState& shared = SponsorBannersStatics();
    if (m_Counted && m_Scene != shared.m_Scene) return;  // a banner of a scene that has ended
    // The first banner to get here takes the role. The others keep their sequences running, so
    // once the main animator is cleaned up, the next one to reach a switch takes over.
    if (shared.m_IsAnimationPlaying && !m_IsMainAnimator) return;
    m_IsMainAnimator = true;
    shared.m_IsAnimationPlaying = true;
    if (Engine::Material* material = shared.m_DuplicatedSharedMaterial.get())
        Engine::Tweening::DOOffset(material, offset, MAIN_TEXTURE_KEY, SWITCHING_SPONSOR_ANIMATION_DURATION);
}

void SponsorBannersAnimation::KillSequence() {
    m_OffsetSequence.Kill();
    m_OffsetSequence = Engine::Tweening::Sequence();
}

void SponsorBannersAnimation::CleanUp() {
    // Done before the early returns, so the sequence stops even for a banner that is not counted.
    KillSequence();
    SponsorBannersSharedState& shared = SponsorBannersStatics();
    if (!m_Counted) return;  // cleaned up already, or never initialised
    m_Counted = false;
    if (m_Scene != shared.m_Scene) {  // the scene's state was reset since: nothing of it is this banner's
        m_IsMainAnimator = false;
        return;
    }
    // The count still includes this banner here, so 1 means it is the last; at 2 the copy stays
    // for the other one.
    if (shared.m_SponsorBannerCount <= 1 && shared.m_DuplicatedSharedMaterial) {
        KillSponsorMaterialTweens(shared.m_DuplicatedSharedMaterial);
        shared.m_DuplicatedSharedMaterial.reset();
    }
    if (m_IsMainAnimator) {
        m_IsMainAnimator = false;
        shared.m_IsAnimationPlaying = false;
    }
    shared.m_SponsorBannerCount = std::max(shared.m_SponsorBannerCount - 1, 0);
}

// After an earlier CleanUp m_Counted is already false, so the count does not drop twice.
void SponsorBannersAnimation::OnDestroy() { CleanUp(); }

}  // namespace Tamsel::Racing
