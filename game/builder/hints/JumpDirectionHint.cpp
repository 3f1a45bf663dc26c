/*
 * Works out where the arrows of a variable jump belong and keeps them moving. OnRaceValidated lets
 * GetHintPositions fill m_HintPositions, pairs those points with the arrows of the pool and links
 * the arrows in one looping sequence. The transforms it placed stay in m_PreviousHintTargets, so
 * the next validation can tell whether the row would look the same and leave the animation alone.
 * The sequence writes each director's time itself and evaluates it; the directors are not set
 * playing.
 */
#include "game/builder/hints/JumpDirectionHint.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/Tile.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

// Compared with a squared length, so two facings count as equal when their difference is shorter
// than about 0.00001.
constexpr float kSameFacing = 1e-10f;

}  // namespace

// The result tells the caller whether to draw a marker of its own. False means the anchor is no
// variable jump; true also covers a variable jump with no free tile, where neither arrows nor a
// marker appear.
bool JumpDirectionHint::OnRaceValidated(const TrackAnchor* endConnectingAnchor, float gravity,
                                        const CollisionManager* collisionManager) {
    TrackPieceComponent* jumping =
        endConnectingAnchor != nullptr ? TrackPathHelper::GetTrackPieceComponent(endConnectingAnchor) : nullptr;
    if (jumping == nullptr || !TrackPathHelper::IsJumpAnchor(endConnectingAnchor) ||
        jumping->GetTrackJumpData().IsConstantJump()) {
        HideHint();
        return false;
    }
    // Has to come before the comparison below, which checks the standing arrows against the fresh
    // positions.
    GetHintPositions(endConnectingAnchor, gravity, collisionManager);
    const Engine::Vector3 forward = endConnectingAnchor->transform()->forward();
    // The shorter list wins: five free tiles and a pool of three arrows give a row of three, on
    // the three tiles nearest the launch.
    const std::size_t shown = std::min(m_HintPositions.size(), m_ArrowPool.size());
    // The running loop is kept only if it is still active, the number of arrows is the same, and
    // each arrow placed earlier faces the same way and stands on one of the new positions.
    // Restarting it on each validation would make the row jump back to its first frame.
    if (m_ArrowTweenSequence && m_ArrowTweenSequence.IsActive() && m_PreviousHintTargets.size() == shown) {
        const bool unchanged =
            std::all_of(m_PreviousHintTargets.begin(), m_PreviousHintTargets.end(), [&](const auto& target) {
                const Engine::Transform* node = target.get();
                return node != nullptr && (node->forward() - forward).sqrMagnitude() < kSameFacing &&
                       std::find(m_HintPositions.begin(), m_HintPositions.end(), node->position()) !=
                           m_HintPositions.end();
            });
        if (unchanged) return true;
    }
    // Kills the old sequence before a new one drives the same arrows, and switches off arrows that
    // a shorter row no longer uses.
    HideHint();
    if (m_HintPositions.empty()) return true;
    m_PreviousHintTargets.clear();
    m_ArrowTweenSequence = Engine::Tweening::Tweens::NewSequence();
    for (std::size_t i = 0; i < shown; ++i) {
        Engine::Director* arrow = m_ArrowPool[i].get();
        if (arrow == nullptr) continue;
        Engine::Transform* node = arrow->transform();
        node->setPosition(m_HintPositions[i]);
        node->setForward(forward);
        arrow->gameObject()->SetActive(true);
        // Puts the arrow on its first frame at once, since later arrows are already visible while
        // they wait for their turn in the sequence.
        arrow->setTime(0.0);
        arrow->setInitialTime(0.0);
        arrow->Evaluate();
        const float duration = static_cast<float>(arrow->duration());
        Engine::Ref<Engine::Director> ref(arrow);
        // Each arrow starts a quarter of its duration after the one before and runs through its
        // timeline in half that duration. With timelines of 2 seconds the arrows start at 0, 0.5
        // and 1 second, each takes 1 second, and a row of three repeats after 2 seconds.
        m_ArrowTweenSequence.Insert(
            static_cast<float>(i) * duration * 0.25f,
            Engine::Tweening::Tweens::To<float>([ref] { return ref ? static_cast<float>(ref->time()) : 0.0f; },
                                                [ref](float time) {
                                                    if (!ref) return;
                                                    ref->setTime(time);
                                                    ref->Evaluate();
                                                },
                                                duration, duration * 0.5f)
                .SetEase(Engine::Tweening::Ease::Linear));
        m_PreviousHintTargets.emplace_back(node);
    }
    m_ArrowTweenSequence.SetLoops(-1);
    m_ArrowTweenSequence.Play();
    return true;
}

// m_PreviousHintTargets is left as it is: the emptied sequence handle alone makes the next
// OnRaceValidated build the row anew.
void JumpDirectionHint::HideHint() {
    if (m_ArrowTweenSequence) m_ArrowTweenSequence.Kill();
    m_ArrowTweenSequence = {};
    for (const Engine::Ref<Engine::Director>& arrow : m_ArrowPool)
        if (Engine::Director* alive = arrow.get()) alive->gameObject()->SetActive(false);
}

void JumpDirectionHint::GetHintPositions(const TrackAnchor* endConnectingAnchor, float gravity,
                                         const CollisionManager* collisionManager) {
    // Cleared first, so an early return leaves an empty row and not the positions of an earlier
    // anchor.
    m_HintPositions.clear();
    TrackPieceComponent* jumping = TrackPathHelper::GetTrackPieceComponent(endConnectingAnchor);
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (jumping == nullptr || handler == nullptr) return;
    const float tileSize = handler->TileSize();
    std::vector<TrackPieceComponent*> racePieces;
    if (const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>())
        if (const RacePath* path = race->ValidRacePath())
            for (const Engine::Ref<TrackPieceComponent>& piece : path->TracksInPath())
                racePieces.push_back(piece.get());
    int minJump = 0, maxJump = 0, maxJumpWithExtension = 0;
    RaceConfigurationManager::GetJumpDistances(minJump, maxJump, maxJumpWithExtension, jumping, racePieces);
    const Engine::Transform* node = endConnectingAnchor->transform();
    const float slope = TrackConnectionHelper::GetLaunchSlope(jumping);
    // The upper bound is included: a minimum of 1 and an extended maximum of 4 try 2, 3 and 4. The
    // point tested lies half a tile short of n tiles, so n = 2 with tiles of 10 units looks 15
    // units ahead of the anchor.
    for (int n = minJump + 1; n <= maxJumpWithExtension; ++n) {
        const Tile* tile =
            handler->GetTileFromWorldPosition(node->position() + node->forward() * ((float(n) - 0.5f) * tileSize));
        // The row ends at the edge of the grid; positions found so far are kept.
        if (tile == nullptr) return;
        if (tile->SnappingGridObject() == nullptr) {
            const Engine::Transform* anchor = tile->GridObjectAnchor();
            m_HintPositions.push_back(anchor != nullptr ? anchor->position() : tile->transform()->position());
            continue;
        }
        // An occupied tile gets no arrow, but the jump may still clear it. The path is tested to
        // the point one tile further on, 25 units ahead for n = 2 and tiles of 10; if that is off
        // the grid or blocked, no farther tile is tried.
        const Engine::Vector3 further = node->position() + node->forward() * ((float(n) + 0.5f) * tileSize);
        if (handler->GetTileFromWorldPosition(further) == nullptr) return;
        if (TrackConnectionHelper::IsJumpPathBlocked(node->position(), slope, further, gravity, collisionManager))
            return;
    }
}

// Refreshes the sprites only; the arrows' time is moved by the tween sequence, so the frame time
// is not needed.
void JumpDirectionHint::UpdateHint(float /*deltaTime*/) {
    for (const Engine::Ref<TamselSpriteTimeline>& sprite : m_TamselSprites)
        if (TamselSpriteTimeline* alive = sprite.get()) alive->UpdateTamselSprite();
}

// Lists the two fields that come from content; positions, targets and the sequence are built while
// running.
void JumpDirectionHint::DescribeFields(Engine::FieldTable<JumpDirectionHint>& fields) {
    fields.Field("m_ArrowPool", &JumpDirectionHint::m_ArrowPool);
    fields.Field("m_TamselSprites", &JumpDirectionHint::m_TamselSprites);
}

}  // namespace Tamsel::Racing
