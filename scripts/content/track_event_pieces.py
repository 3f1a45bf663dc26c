"""Writes the road pieces that carry track-attached events and zones.

Each is the one-tile straight (resources/Templates/TrackPieces/1x1_Straight)
with events authored on its base path (the lanes take them when they are
generated), the effects they run, and the zones that group them; the track
piece catalog (content.track_piece_catalog) lists them under "track-pieces".
Also writes the stat modifiers they use under resources/DataAssets/StatsModifiers/.
The sequences the pieces play are resources of their own, under
resources/Sequences/TrackPieces/; the pieces name them by path.
"""
from .helpers import (BASE_PATH, PIECE, RESOURCES, SEQUENCES, Output, director, event, marker, particles, piece,
                      ref, stats_modifier, visual, write_pieces)

MODIFIERS = {
    "SpeedBump": stats_modifier(0.0, False),
    "BoostPad": stats_modifier(20.0, True),
    "SpeedBumpExit": stats_modifier(5.0, True),
}


def pieces():
    made = {}
    made["1x1_Booster"] = piece("1x1_Booster", [
        event("Boost", 0.3, [("Tamsel.Racing.BoostTrackEventComponent", None),
                             ("Tamsel.Racing.StatModifierTrackAttachedEventComponent",
                              {"m_StatModifier": {"resource": "DataAssets/StatsModifiers/BoostPad"},
                               "m_StadiumAudioEvent": "BOOST_TRACK"}),
                             ("Tamsel.Racing.ParticleAttachedEventComponent",
                              {"m_ParticleSystemComponent": ref("BoostBurst", "ParticleSystem")})]),
    ], piece_events=["Boost"], extra_children=[particles("BoostBurst", [0.3, 0.8, 1, 1], 20)])
    spinning = visual("Spinning")
    spinning["components"].append(director("LauncherSpinForward", [("Spinning", ref("Spinning", "Transform"))],
                                           wrap_mode="Loop"))
    made["1x1_Launcher"] = piece("1x1_Launcher", [
        event("Launch", 0.5, [("Tamsel.Racing.LauncherEventComponent",
                               {"m_TrackPiece": PIECE, "m_TrajectoryAngle": 45,
                                "m_Animation": ref("Spinning", "Director"),
                                "m_Forward": {"resource": SEQUENCES + "LauncherSpinForward"},
                                "m_Reverse": {"resource": SEQUENCES + "LauncherSpinReverse"},
                                "m_SpinningVisual": {"ref": "Spinning"},
                                "m_StoppedVisual": {"ref": "Stopped"}})]),
    ], piece_events=["Launch"], extra_children=[spinning, visual("Stopped", active=False)])
    made["1x1_SpeedBump"] = piece("1x1_SpeedBump", [
        event("Bump", 0.3, [("Tamsel.Racing.SpeedBumpEventComponent",
                             {"m_StatModifier": {"resource": "DataAssets/StatsModifiers/SpeedBump"},
                              "m_OnExitModifier": {"resource": "DataAssets/StatsModifiers/SpeedBumpExit"},
                              "m_RemoveExitModifierOnEnter": True})], end="BumpEnd"),
        event("BumpEnd", 0.7),
    ], piece_events=["Bump", "BumpEnd"])
    made["1x1_DriftZone"] = piece("1x1_DriftZone", [event("DriftIn", 0.1), event("DriftOut", 0.9)],
                                    zone_layout=(["DriftIn"], ["DriftOut"],
                                               [("Tamsel.Racing.DriftZoneAttachedEventComponent",
                                                 {"m_MaxDriftAngle": "MAX", "m_CanPerformTrick": True})]))
    made["1x1_Autopilot"] = piece("1x1_Autopilot", [
        event("AutopilotStart", 0.1, [("Tamsel.Racing.AutopilotEventComponent", None)], end="AutopilotEnd"),
        event("AutopilotEnd", 0.9),
    ], piece_events=["AutopilotStart", "AutopilotEnd"])
    made["1x1_SidePush"] = piece("1x1_SidePush", [
        event("Push", 0.5, [("RXN.ForceLateralMovementEventComponent",
                             {"_lateralStrength": 0.5, "_towardsRight": True})]),
    ], piece_events=["Push"])
    sign = visual("DeathDomeSign", position=(0, 3, 0))
    sign["children"] = [visual("LeftArrow", position=(-1, 0, 0)), visual("RightArrow", position=(1, 0, 0))]
    sirens = visual("SirensTemplate", position=(0, 1, 0))
    sirens["components"].append({"type": "Tamsel.Racing.PoliceSirensAnimation"})
    dust = ("Tamsel.Racing.SharedParticleTriggerAttachedEventComponent",
            {"m_ParticleSystems": [ref("TunnelDust", "ParticleSystem")],
             "m_ParticleTriggerLocations": [ref("DustLeft", "Transform"), ref("DustRight", "Transform")],
             "m_ParticleEmitCount": 12})
    made["1x1_Tunnel"] = piece("1x1_Tunnel", [event("TunnelIn", 0.05, [dust]), event("TunnelOut", 0.95)],
                                 zone_layout=(["TunnelIn"], ["TunnelOut"], [
                                     ("Tamsel.Racing.DeathDomeWallTrackEventComponent",
                                      {"m_TrackPieceComponent": PIECE,
                                       "m_ArrowsParent": ref("DeathDomeSign", "Transform"),
                                       "m_SetArrowsOrientation": True}),
                                     ("Tamsel.Racing.PoliceSirensTrackEventComponent",
                                      {"m_SirensTemplate": ref("SirensTemplate", "Tamsel.Racing.PoliceSirensAnimation")}),
                                 ]), extra_children=[
                                     sign, sirens, particles("TunnelDust", [0.6, 0.55, 0.5, 0.8], 12, shape="Hemisphere"),
                                     marker("DustLeft", (-1.5, 0.2, -4.5)), marker("DustRight", (1.5, 0.2, -4.5))])
    overlay = visual("FadeOverlay", active=False, position=(0, 2, 0))
    scrubbed = {"name": "Sequence", "components": [director(
        "ScrubbedStretch", [("Gate", ref("Gate", "Transform")), ("Lights", {"ref": "Lights"})],
        update_mode="Manual", play_on_awake=False)]}
    made["1x1_ScrubbedStretch"] = piece("1x1_ScrubbedStretch", [
        event("Scrub", 0.02, [("Tamsel.Racing.TimelineTrackEventComponent",
                               {"m_Timeline": ref("Sequence", "Director"), "m_Path": BASE_PATH})]),
        event("StretchIn", 0.1), event("StretchOut", 0.9),
    ], piece_events=["Scrub"], zone_layout=(["StretchIn"], ["StretchOut"], [
        ("RXN.AudioLoopTrackEventComponent",
         {"m_PlayersOnly": False, "m_StartEvent": "START_LOOP_BANK_MONEY", "m_StopEvent": "STOP_LOOP_BANK_MONEY"}),
        ("RXN.FadeMaterialTrackAttachedComponent",
         {"_toFade": ref("FadeOverlay", "MeshRenderer"), "_targetedPlayerID": "PLAYER_ONE"}),
    ]), extra_children=[overlay, scrubbed, visual("Gate"), visual("Lights", active=False, position=(0, 3, 0))])
    volume = {
        "name": "WaterVolume",
        "transform": {"localPosition": [0, 1, 0]},
        "components": [
            {"type": "BoxCollider", "fields": {"size": [8, 2, 8], "isTrigger": True}},
            {"type": "Tamsel.Gameplay.Tracks.Track.AttachedEvents.ScreenEffectColliderTriggerEvent",
             "fields": {"m_TriggerOnEnter": True, "m_TriggerOnExit": True, "m_VFXType": "WATER"}},
        ],
    }
    made["1x1_Underwater"] = piece("1x1_Underwater", [event("Dive", 0.1), event("Surface", 0.9)],
                                     zone_layout=(["Dive"], ["Surface"], [
                                         ("Tamsel.LowPassFilterRatioEvent", None),
                                         ("Tamsel.Racing.ScreenEffectEventComponent", {"m_VFXType": "UNDER_WATER"}),
                                     ]), extra_children=[volume])

    return made


def write(root=RESOURCES):
    out = Output(root)
    for name, doc in MODIFIERS.items():
        out.json("DataAssets/StatsModifiers/" + name + ".json", doc)
    write_pieces(out, pieces())
    return out.written
