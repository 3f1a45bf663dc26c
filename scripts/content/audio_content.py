"""Writes the built-in audio content under resources/Audio/: a real clip (Ogg Vorbis) for every music
track, sound effect, interface sound and voice-over line the game plays, made by scripts/content/
audio_synth.py from the names alone (music and effects synthesised; voice-overs spoken by espeak-ng from
each line's words in each shipped locale's "voiceovers" table), and a few short test tones that tests and
the sample scene play. Every clip's bytes repeat from run to run. A clip is as long as what it holds: the
game reads a clip's length from its samples (the voice-overs' lengths that time the screens are the
spoken lines').
"""
import json
import math

from . import audio_synth, vehicle_content
from .helpers import RESOURCES, SOURCE, Output

# Music: long stereo pieces (seconds).
MUSIC = [
    'RXNA_Music_Builder', 'RXNA_Music_MT_Loop', 'RXNA_Music_MT_Start', 'RXNA_Music_Menu_Intro',
    'RXNA_Music_Menu_Intro_Holiday', 'RXNA_Music_Menu_Loop', 'RXNA_Music_Menu_Loop_Holiday', 'RXNA_Music_Race',
    'RXNA_Music_Race1_FAST', 'RXNA_Music_Race2_FAST', 'RXNA_Music_Race3_FAST', 'RXNA_Music_Race_2',
    'RXNA_Music_Race_3', 'RXNA_Music_Race_NR_LOOP', 'RXNA_Music_Race_NR_START', 'RXNA_Jingle_EORPayoff_Main',
]
# The endless score screen's jingle.
MUSIC += ['RXNA_Jingle_EOCPayoff_Intro']
# The jingle a puzzle's challenge starts with.
MUSIC += ['RXNA_Jingle_Challenge']
# The jingles of a race's end (a free race's, a won race challenge's) and of the payoffs.
MUSIC += ['RXNA_Jingle_EORPayoff_Intro', 'RXNA_Jingle_EORCPayoff_Intro', 'RXNA_Jingle_Payoff']
# The landing page of the maker's other apps.
MUSIC += ['TMS_CP_LandingPage']
# The race tracks' fast versions (the final lap's): the same piece a little quicker (the ratios of the
# race music table), so that the fast one takes over where the normal one was.
FAST_MUSIC = {"RXNA_Music_Race1_FAST": ("RXNA_Music_Race", 1.083853), "RXNA_Music_Race2_FAST": ("RXNA_Music_Race_2", 1.108356),
              "RXNA_Music_Race3_FAST": ("RXNA_Music_Race_3", 1.120448)}

# Sound effects: short mono sounds; the loop parts of looping sounds a little longer.
SFX = [
    # The endless score screen's.
    'RXNA_ELD_PO_DriveMeter', 'RXNA_ELD_PO_TrundaxPass', 'RXNA_ELD_NewHighScore',
    'RXNA_CS_CarSelect', 'RXNA_ELD_Coin_1', 'RXNA_ELD_Coin_11', 'RXNA_ELD_Magnet_END', 'RXNA_ELD_Magnet_LOOP',
    'RXNA_ELD_Magnet_START', 'RXNA_ELD_UI_NewBest', 'RXNA_MS_Banners', 'RXNA_MS_ChallengeDown',
    'RXNA_MS_ChallengeGreen', 'RXNA_MS_ChallengeSlam', 'RXNA_MS_ChallengeTap', 'RXNA_MS_UPtoCorner', 'RXNA_Race_321',
    'RXNA_Race_AMB_DangerLaser_END', 'RXNA_Race_AMB_DangerLaser_LOOP', 'RXNA_Race_AMB_DangerLaser_START',
    'RXNA_Race_AMB_PlasmaDome_END', 'RXNA_Race_AMB_PlasmaDome_LOOP', 'RXNA_Race_AMB_PlasmaDome_START',
    'RXNA_Race_Aquarium_END', 'RXNA_Race_Aquarium_LOOP', 'RXNA_Race_Aquarium_START', 'RXNA_Race_Atlantis_Emerge',
    'RXNA_Race_Atlantis_SharkTemple_DOWN', 'RXNA_Race_Atlantis_SharkTemple_UP', 'RXNA_Race_Atlantis_Submerge',
    'RXNA_Race_Atlantis_WaterCurrent_END', 'RXNA_Race_Atlantis_WaterCurrent_LOOP',
    'RXNA_Race_Atlantis_WaterCurrent_START', 'RXNA_Race_Atlantis_WavyDescent_Jump',
    'RXNA_Race_Atlantis_WavyDescent_WaterDrive_END', 'RXNA_Race_Atlantis_WavyDescent_WaterDrive_LOOP',
    'RXNA_Race_Atlantis_WavyDescent_WaterDrive_START', 'RXNA_Race_Atlantis_WavyDescent_WoodDrive_END',
    'RXNA_Race_Atlantis_WavyDescent_WoodDrive_LOOP', 'RXNA_Race_Atlantis_WavyDescent_WoodDrive_START',
    'RXNA_Race_BankDoorOpen', 'RXNA_Race_BankMoney_END', 'RXNA_Race_BankMoney_LOOP', 'RXNA_Race_BankMoney_START',
    'RXNA_Race_BladeHit', 'RXNA_Race_Blue_Boosts', 'RXNA_Race_Boost', 'RXNA_Race_BoostReady', 'RXNA_Race_BoostTrack',
    'RXNA_Race_CarCrush', 'RXNA_Race_CarExplosion', 'RXNA_Race_CarFlip', 'RXNA_Race_CarFlipTrack',
    'RXNA_Race_CarGroundBounce', 'RXNA_Race_CarLanding', 'RXNA_Race_CarReset', 'RXNA_Race_CarRespawn',
    'RXNA_Race_CarTrampoBounce_1', 'RXNA_Race_CarTrampoBounce_2', 'RXNA_Race_CarTrampoBounce_3',
    'RXNA_Race_DinoLeftStomp_1', 'RXNA_Race_DinoLeftStomp_2', 'RXNA_Race_DinoRightStomp_1',
    'RXNA_Race_DinoRightStomp_2', 'RXNA_Race_Dino_Amb_END', 'RXNA_Race_Dino_Amb_LOOP', 'RXNA_Race_Dino_Amb_START',
    'RXNA_Race_Dino_BlueRoar', 'RXNA_Race_Dino_PteroRoarJump',
    'RXNA_Race_Dino_RedRoar', 'RXNA_Race_EORPortal', 'RXNA_Race_FinalLap', 'RXNA_Race_FirehoseHit',
    'RXNA_Race_Firehose_END', 'RXNA_Race_Firehose_LOOP', 'RXNA_Race_Firehose_START',
    'RXNA_Race_Frostlings_AvalancheMountain_END', 'RXNA_Race_Frostlings_AvalancheMountain_Impact_01',
    'RXNA_Race_Frostlings_AvalancheMountain_Impact_02', 'RXNA_Race_Frostlings_AvalancheMountain_Impact_03',
    'RXNA_Race_Frostlings_AvalancheMountain_LOOP', 'RXNA_Race_Frostlings_AvalancheMountain_START',
    'RXNA_Race_Frostlings_StalactiteMoutain_01', 'RXNA_Race_Frostlings_StalactiteMoutain_02',
    'RXNA_Race_Frostlings_StalactiteMoutain_03', 'RXNA_Race_Frostlings_Yeti_Jump', 'RXNA_Race_Frostlings_Yeti_Slam',
    'RXNA_Race_FuelStop_END', 'RXNA_Race_FuelStop_LOOP', 'RXNA_Race_FuelStop_START', 'RXNA_Race_Go',
    'RXNA_Race_GorillaSlam', 'RXNA_Race_GorillaUp', 'RXNA_Race_IllusionTunnel_END', 'RXNA_Race_IllusionTunnel_LOOP',
    'RXNA_Race_IllusionTunnel_START', 'RXNA_Race_JumpRamp', 'RXNA_Race_KD_CrocoSlammer_WaterAMB_END',
    'RXNA_Race_KD_CrocoSlammer_WaterAMB_LOOP', 'RXNA_Race_KD_CrocoSlammer_WaterAMB_START',
    'RXNA_Race_KD_CrocoSlammer_WaterSplash_01', 'RXNA_Race_KD_CrocoSlammer_WaterSplash_02',
    'RXNA_Race_KD_CrocoSlammer_WaterSplash_03', 'RXNA_Race_KD_TTT_Alarm', 'RXNA_Race_KD_TTT_DoorBreak',
    'RXNA_Race_KD_TTT_Fire_END', 'RXNA_Race_KD_TTT_Fire_LOOP', 'RXNA_Race_KD_TTT_Fire_START',
    'RXNA_Race_KD_TTT_WindowBreak', 'RXNA_Race_LapCounter', 'RXNA_Race_LaserDriveBy_01', 'RXNA_Race_LaserDriveBy_02',
    'RXNA_Race_LaserDriveBy_03', 'RXNA_Race_LaserDriveBy_04', 'RXNA_Race_LaserHit_01', 'RXNA_Race_LaserHit_02',
    'RXNA_Race_LaserHit_03', 'RXNA_Race_LaunchGO', 'RXNA_Race_LaunchPad', 'RXNA_Race_LaunchPull',
    'RXNA_Race_LaunchTap_1', 'RXNA_Race_LaunchTap_2', 'RXNA_Race_LaunchTap_3', 'RXNA_Race_LaunchTap_4',
    'RXNA_Race_LaunchTap_5', 'RXNA_Race_LaunchTap_6', 'RXNA_Race_LaunchTap_7', 'RXNA_Race_LaunchTap_8',
    'RXNA_Race_LogoFlyBy', 'RXNA_Race_NitroBoost', 'RXNA_Race_Octopus', 'RXNA_Race_OilSkid',
    'RXNA_Race_OilSpill_END', 'RXNA_Race_OilSpill_LOOP', 'RXNA_Race_Pickup', 'RXNA_Race_Pickup2UI',
    'RXNA_Race_PlasmaDomeCore', 'RXNA_Race_PoliceDoorIN', 'RXNA_Race_PoliceDoorOUT', 'RXNA_Race_PoliceLights',
    'RXNA_Race_PositionIN', 'RXNA_Race_PositionOUT', 'RXNA_Race_PrisonCellCrash', 'RXNA_Race_PrisonCellSlide',
    'RXNA_Race_QuakeHit', 'RXNA_Race_QuakeSend', 'RXNA_Race_RWCollect', 'RXNA_Race_RocketBoost',
    'RXNA_Race_SharkBite', 'RXNA_Race_SharkWaves_END', 'RXNA_Race_SharkWaves_Intro', 'RXNA_Race_SharkWaves_LOOP',
    'RXNA_Race_ShieldHit', 'RXNA_Race_ShieldOff', 'RXNA_Race_ShieldOn', 'RXNA_Race_SideGrind_END',
    'RXNA_Race_SideGrind_LOOP', 'RXNA_Race_SideGrind_START', 'RXNA_Race_SideImpact_1', 'RXNA_Race_SideImpact_2',
    'RXNA_Race_SideImpact_3', 'RXNA_Race_SideImpact_4', 'RXNA_Race_SideImpact_5', 'RXNA_Race_SideImpact_6',
    'RXNA_Race_SignCrash', 'RXNA_Race_Skid360', 'RXNA_Race_SkidTurn_1', 'RXNA_Race_SkidTurn_2',
    'RXNA_Race_SkidTurn_3', 'RXNA_Race_SkidTurn_4', 'RXNA_Race_SkidTurn_5', 'RXNA_Race_SkidTurn_6',
    'RXNA_Race_Skyvane_ScorpionClaw_LEFT', 'RXNA_Race_Skyvane_ScorpionClaw_RIGHT', 'RXNA_Race_Skyvane_Spider_LEG_1',
    'RXNA_Race_Skyvane_Spider_LEG_2',
    'RXNA_Race_Speedbump', 'RXNA_Race_Teleport', 'RXNA_Race_TentacleSlam_1', 'RXNA_Race_TentacleSlam_2',
    'RXNA_Race_TentacleSlam_3', 'RXNA_Race_TimeIN', 'RXNA_Race_TimeOUT', 'RXNA_Race_Trampoline_Jump',
    'RXNA_Race_Trampoline_Land', 'RXNA_Race_TruckWreck_END',
    'RXNA_Race_TruckWreck_LOOP', 'RXNA_Race_TruckWreck_START', 'RXNA_Race_TurboTunnel_END',
    'RXNA_Race_TurboTunnel_LOOP', 'RXNA_Race_TurboTunnel_START', 'RXNA_Race_VolcanoErupt',
    'RXNA_Race_WaterfallCross', 'RXNA_TS_1pv2pSelect', 'RXNA_TS_SelectedTrack', 'RXNA_TS_TrackBurn',
    'RXNA_TS_TrackInPlace', 'RXNA_TS_TrackInfoPannel', 'RXNA_TS_VsScreen', 'RXNA_TS_VsScreenSmash',
]
# The stadium's run: its intro, crowd cheers, finish buzzer and outro.
# The app-icon drawer's tray sliding in and out.
SFX += ['TMS_CP_TrayIN', 'TMS_CP_TrayOUT']
SFX += ['RXNA_MT_Intro', 'RXNA_MT_Crowd_Cheer_1', 'RXNA_MT_Crowd_Cheer_2', 'RXNA_MT_Buzzer', 'RXNA_MT_Outro']
# The stadium crowd's loop: its start, the loop itself and its end.
SFX += ['RXNA_MT_CROWD_START', 'RXNA_MT_CROWD_LOOP', 'RXNA_MT_CROWD_END']

# Interface sounds: very short mono clicks (seconds): the buttons' press and fire sounds, the
# panels' slides in and out, the toggles' on and off, and the touch sounds of list entries and
# dragged objects (a finger lands, lifts, taps).
UI_SFX = {'RXNA_UI_ButtonDown': 0.1, 'RXNA_UI_ButtonFire': 0.15,
          'RXNA_UI_PanelIn': 0.3, 'RXNA_UI_PanelOut': 0.3, 'RXNA_UI_ToggleOn': 0.15, 'RXNA_UI_ToggleOff': 0.15,
          'RXNA_UI_TouchBegin': 0.1, 'RXNA_UI_TouchEnd': 0.1, 'RXNA_UI_Tap': 0.12,
          # The scroll lists' entries: chosen, tapped.
          'RXNA_UI_ListSelect': 0.15, 'RXNA_UI_ListTap': 0.1}

# The rest of the keys the menu, builder, engine, machine and race-scene
# sound players play (a key without a clip is logged and stays silent).
SFX_PLAYERS = [
    'RXNA_Build_1pVS2p', 'RXNA_Build_BombExplo', 'RXNA_Build_BombHold', 'RXNA_Build_Car2Launch',
    'RXNA_Build_Car2Track', 'RXNA_Build_CarExplo', 'RXNA_Build_CarOn', 'RXNA_Build_DecorInPlace',
    'RXNA_Build_Delete', 'RXNA_Build_HoloInPlace', 'RXNA_Build_HoloJet', 'RXNA_Build_HoloReady',
    'RXNA_Build_HoloShow', 'RXNA_Build_InPlace', 'RXNA_Build_JetsFlyBy', 'RXNA_Build_NameSparkles',
    'RXNA_Build_NewTab', 'RXNA_Build_RWIntro', 'RXNA_Build_ReelManual', 'RXNA_Build_Snap',
    'RXNA_Build_SpinNameLock', 'RXNA_Build_StuntPlace', 'RXNA_Build_TabSwitch', 'RXNA_Build_TerrainSprout_END',
    'RXNA_Build_TerrainSprout_LOOP', 'RXNA_Build_TerrainSprout_START', 'RXNA_Build_TileAcid',
    'RXNA_Build_TileCobble', 'RXNA_Build_TileConcrete', 'RXNA_Build_TileDirt', 'RXNA_Build_TileGrass',
    'RXNA_Build_TileLava', 'RXNA_Build_TileSandyRock', 'RXNA_Build_TileWater', 'RXNA_Build_TrackCompleted',
    'RXNA_Build_VolcanoErupt', 'RXNA_Build_WheelsSlowDown', 'RXNA_Build_WheelsSpin', 'RXNA_Build_Zepplin',
    'RXNA_Build_ZepplinOut', 'RXNA_ELD_Coin_10', 'RXNA_ELD_Coin_2', 'RXNA_ELD_Coin_3', 'RXNA_ELD_Coin_4',
    'RXNA_ELD_Coin_5', 'RXNA_ELD_Coin_6', 'RXNA_ELD_Coin_7', 'RXNA_ELD_Coin_8', 'RXNA_ELD_Coin_9',
    'RXNA_ELD_SwitchLane_1', 'RXNA_ELD_SwitchLane_2', 'RXNA_ELD_SwitchLane_3', 'RXNA_Gar_LiftDown',
    'RXNA_Gar_LiftUP', 'RXNA_PO_BannerIn', 'RXNA_PO_BannerOut', 'RXNA_PO_BoxOut', 'RXNA_PO_CarsIN',
    'RXNA_PO_CarsOUT', 'RXNA_PO_ChestDown', 'RXNA_PO_ChestOpen', 'RXNA_PO_ChestTap_1', 'RXNA_PO_ChestTap_2',
    'RXNA_PO_ChestTap_3', 'RXNA_PO_Fireworks', 'RXNA_PO_Flares', 'RXNA_PO_LensFlare', 'RXNA_PO_LiftDown',
    'RXNA_PO_LiftUp', 'RXNA_PO_MeterReset', 'RXNA_PO_NewWheels', 'RXNA_PO_PortalIN', 'RXNA_PO_TabsIn',
    'RXNA_PO_TabsOut', 'RXNA_Race_Engine_Accel_HR', 'RXNA_Race_Engine_Accel_Start_HR',
    'RXNA_Race_Engine_Accel_Start_V8', 'RXNA_Race_Engine_Accel_V8', 'RXNA_Race_Engine_BoostEnd_HR',
    'RXNA_Race_Engine_BoostEnd_V8', 'RXNA_Race_Engine_BoostLoop_HR', 'RXNA_Race_Engine_BoostLoop_V8',
    'RXNA_Race_Engine_Boost_HR', 'RXNA_Race_Engine_Boost_V8', 'RXNA_Race_Engine_Cruise_HR',
    'RXNA_Race_Engine_Cruise_V8', 'RXNA_Race_Engine_Decel_HR', 'RXNA_Race_Engine_Decel_V8',
    'RXNA_Race_Engine_Idle_HR', 'RXNA_Race_Engine_Idle_V8', 'RXNA_Race_Engine_Jump_HR',
    'RXNA_Race_Engine_Jump_V8', 'RXNA_Race_Engine_MaxSpeedLoop_HR', 'RXNA_Race_Engine_MaxSpeedLoop_V8',
    'RXNA_Race_Engine_Slowed_HR', 'RXNA_Race_Engine_Slowed_V8',
]

# The endless run's ramp jump.
SFX += ['RXNA_ELD_Jump']
# The endless run's speed boost and the truck's warning; the payoffs' wheels, cars and garage; the
# loading screen's transition.
SFX += ['RXNA_ELD_SpeedBoost', 'RXNA_ELD_TrundaxWarning', 'RXNA_ELD_PO_CarMeter', 'RXNA_ELD_PO_FlaresNewCar',
        'RXNA_ELD_PO_GarageScroll', 'RXNA_ELD_PO_NewCarShine', 'RXNA_ELD_PO_Wheel2Socket', 'RXNA_ELD_PO_WheelsFly',
        'RXNA_PO_CarLand', 'RXNA_PO_CarZoomOut', 'RXNA_PO_WheelFly', 'RXNA_PO_WheelSlam', 'RXNA_PO_WheelSpin',
        'RXNA_Transi_LinesIN', 'RXNA_Transi_LinesOUT', 'RXNA_Transi_LogoSpin', 'RXNA_Transi_TextSlam']

# Voice-over lines: the clips of the single lines under "Voiceovers/", in
# every locale the game ships (the locale folders of "Audio/VO/").
VO = [
    'BUILDERMODE_IDLE_1', 'BUILDERMODE_IDLE_2', 'CHALLENGE_ACCEPTED', 'CHALLENGEZONE_CTA_1', 'CHALLENGEZONE_CTA_2',
    'CHALLENGEZONE_CTA_3', 'CHALLENGEZONE_INTRO', 'MAINMENU_IDLE_1', 'MAINMENU_IDLE_2', 'MAINMENU_IDLE_3',
    'ONBOARDING_CARSELECT_INTRO', 'ONBOARDING_FREEBUILDER_INTRO', 'ONBOARDING_PUZZLERACE_ACCELERATOR_CTA',
    'ONBOARDING_PUZZLERACE_BOOST_REACTION', 'ONBOARDING_VSRACE_BOOST_CTA', 'RACE_WRONG_WAY', 'RX_VO_TRUNDAX_INTRO_1',
    'RX_VO_TRUNDAX_INTRO_2', 'RX_VO_TRUNDAX_INTRO_3', 'TRACKBUILDERZONE_IDLE_1', 'TRACKBUILDERZONE_IDLE_2',
    'WORLD_TRACK_PLACE_HOLDER_CARD', 'RACE_FINISH_CHOICE_CHALLENGES', 'RACE_FINISH_CHOICE_1', 'TRACKSHARING_WHATSNEXT_1',
    'ONLINE_WHATSNEXT_1', 'LIKE_REWARD_1', 'CAR_WIN_PRESENTATION_ALT', 'ONBOARDING_RACE_PICKUP_EXPLANATION_ALT',
]
# The what's-new popup's line over the dinosaur theme's video.
VO += ['WHATSNEW_DINO_THEME']
# The stadium's onboarding and inactivity lines.
VO += ['RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_1', 'RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_2',
       'RX_VO_MONSTER_STADIUM_INACTIVITY']
# The builder onboarding's and the rotation tutorial's lines.
VO += [
    'ONBOARDING_FREEBUILDER_CONNECTING_TRACK', 'ONBOARDING_FREEBUILDER_RACE_BUTTON_INTRO',
    'ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_A', 'ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_B',
    'ONBOARDING_FREEBUILDER_STUNT_TAB_INTRO', 'ONBOARDING_FREEBUILDER_STUNT_TAB_CTA',
    'ONBOARDING_FREEBUILDER_STUNT_TAB_REACTION_SEQUENCE', 'ONBOARDING_FREEBUILDER_CAR_TAB_INTRO',
    'ONBOARDING_FREEBUILDER_CAR_TAB_CTA', 'ONBOARDING_FREEBUILDER_CAR_TAB_REACTION',
    'ONBOARDING_FREEBUILDER_PROPS_TAB_INTRO', 'ONBOARDING_FREEBUILDER_PROPS_TAB_CTA',
    'ONBOARDING_FREEBUILDER_PROPS_TAB_REACTION', 'ONBOARDING_FREEBUILDER_TERRAINS_TAB_INTRO',
    'ONBOARDING_FREEBUILDER_TERRAINS_TAB_CTA', 'ONBOARDING_FREEBUILDER_TERRAINS_TAB_REACTION_SEQUENCE',
    'RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_01', 'TUTORIAL_ROTATION_PANEL_1', 'TUTORIAL_ROTATION_PANEL_2',
]
# The race onboarding's lines.
VO += [
    'ONBOARDING_PUZZLERACE_LAUNCH_INTRO', 'ONBOARDING_PUZZLERACE_PRELAUNCH', 'ONBOARDING_PUZZLERACE_LAUNCH_REACTION',
    'ONBOARDING_VSRACE_INTRO_1', 'ONBOARDING_VSRACE_LAUNCH_RESTART', 'ONBOARDING_VSRACE_LAUNCH_REACTION',
    'ONBOARDING_VSRACE_ACCELERATE_CTA',
]
# The puzzle scene's idle lines.
VO += ['PUZZLE_CHALLENGE_IDLE_1', 'PUZZLE_CHALLENGE_IDLE_2']
# Car selection's edge lines: one per edge and the onboarding's introduction of the edges.
VO += [
    'EDGE_BOOST_SPEED_SEQUENCE', 'EDGE_LIGHTWEIGHT_SEQUENCE', 'EDGE_STURDY_SEQUENCE', 'EDGE_TOP_SPEED_SEQUENCE',
    'EDGE_DRIFT_SEQUENCE', 'EDGE_TRICKSTER_SEQUENCE', 'EDGE_INTRO_ALT_SEQUENCE',
]
# The garage's introduction: the sweep, the first car, and the onboarding's skip line.
VO += ['ONBOARDING_VANTORIA_INTRO_1', 'ONBOARDING_VANTORIA_INTRO_4', 'ONBOARDING_VANTORIA_INTRO_SKIP_SEQUENCE']
# The main menu's podium wheel reminder and the new-week callouts (the generic line and the winter season's).
VO += ['ONBOARDING_PRESENTING_MORE_WHEELS_ALT', 'VO_NEW_WORLDTRACKS_GENERIC_01', 'VO_NEW_WORLDTRACKS_WINTER_01']
# The stadium: the onboarding's go-to-race line and the card characters' theme lines;
# the track close-up's entry lines and the bomb's.
VO += ['ONBOARDING_BUILDER_GOTORACE_INTRO_1']
VO += ['RX_VO_SKY_VANE_THEME_%d' % n for n in range(42, 48)]
VO += [
    'ONBOARDING_TBZ_CUSTOMTRACK_BUTTONS_INTRO_1', 'ONBOARDING_TBZ_CUSTOMTRACK_BUTTONS_INTRO_2',
    'ONBOARDING_TBZ_2P_UPSELL', 'TRACKBUILDERZONE_HOLD_TO_DELETE', 'TRACKBUILDERZONE_TRACK_DELETED_1',
]
# The world-track stadium: the share's lines (the first share's and the later ones'), the entry lines
# (the holidays' and the plain one) and the track-is-online popup's.
VO += [
    'WORLD_TRACKS_ONBOARDING_FIRSTTRACK_SHARED', 'WORLD_TRACKS_YOU_SHARE_TRACK_1', 'WORLD_TRACKS_YOU_SHARE_TRACK_2',
    'SEASONAL_WORLDTRACKS_HOLIDAYS_1', 'WORLD_TRACKS_ACCESSED_1', 'WORLD_TRACKS_ACCESSED_2', 'ONLINE_REWARD_1',
]
# The showroom's introduction on the first visit.
VO += ['ONBOARDING_SHOWROOM_INTRO_SEQUENCE']
# The endless runner's onboarding popups.
VO += ['RX_VO_ENDLESS_ONBOARDING_SWIPE_LEFT', 'RX_VO_ENDLESS_ONBOARDING_SWIPE_RIGHT',
       'RX_VO_ENDLESS_ONBOARDING_AVOID_OBSTACLE', 'RX_VO_ENDLESS_ONBOARDING_UI_GAUGE']
# The showroom's engine roars: one a car of the catalogue, named after the car ("<car>_EngineRoar").
ENGINE_ROARS = [car + '_EngineRoar' for car in vehicle_content.HAND_WRITTEN_CARS] + [
    extra[0] + '_EngineRoar' for extra in vehicle_content.EXTRA_CARS]
# Voice-over lines whose resources this writer writes as well ("Voiceovers/<name>", one single line
# each, its clip among the ones above): the lines the onboarding, car selection, garage, showroom,
# puzzles, race controls, track screens and the stadium play, and every car's name, car-of-the-day,
# unlock and versus lines (the keys its definition gives).
SPOKEN = [
    'CAR_SELECTION_1P_ENTRANCE_RANDOM', 'CAR_SELECTION_2P_ENTRANCE_RANDOM', 'CONTROLS_NAME_ARCADE',
    'CONTROLS_NAME_TWO_FINGER', 'CONTROLS_ONBOARDING_ARCADE', 'CONTROLS_ONBOARDING_TWO_FINGER',
    'GENERIC_PUZZLE_HANDOVER_RANDOM', 'GENERIC_PUZZLE_WELCOME_RANDOM', 'GENERIC_REWARD_RANDOM',
    'NAME_YOUR_TRACK', 'NEW_PIECE_IN_THE_TRAY_RANDOM', 'OBOARDING_2P_POPUP',
    'ONBOARDING_1ST_PUZZLE_CAR_CRASH_SEQUENCE', 'ONBOARDING_1ST_PUZZLE_INTRO_3',
    'ONBOARDING_1ST_PUZZLE_INTRO_SEQUENCE', 'ONBOARDING_1ST_PUZZLE_PLAY_CTA',
    'ONBOARDING_1ST_RACE_CHALLENGE_STEERING_REACTION', 'ONBOARDING_2ND_PUZZLE_COMPLETE_CTA',
    'ONBOARDING_2ND_PUZZLE_INTRO_1', 'ONBOARDING_3RD_PUZZLE_COMPLETE_CTA', 'ONBOARDING_3RD_PUZZLE_INTRO_1',
    'ONBOARDING_CARSELECT_GO_CTA', 'ONBOARDING_CHALLENGEZONE_INTRO_1', 'ONBOARDING_CHALLENGEZONE_RETURN1_1',
    'ONBOARDING_HELPBTN_CTA', 'ONBOARDING_HELPBTN_REACTION', 'ONBOARDING_MAINMENU_BUILDERZONE_CTA',
    'ONBOARDING_NAME_YOUR_TRACK', 'ONBOARDING_PRESENTING_CLASSIC_QUINTREL_1',
    'ONBOARDING_SHOWROOM_INTRO_SEQUENCE', 'ONBOARDING_VANTORIA_INTRO_1', 'ONBOARDING_VANTORIA_INTRO_4',
    'ONBOARDING_VANTORIA_INTRO_SKIP_SEQUENCE', 'ONBOARDING_WELCOME_ALT', 'PRIZE_DECO_UNLOCK_GENERIC_RANDOM',
    'PRIZE_UNLOCK_GENERIC_RANDOM', 'RACELASTROUND_01', 'RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_1',
    'RX_VO_MONSTER_STADIUM_FTUX_SEQUENCE_2', 'RX_VO_ONBOARDING_CHALLENGE_COMPLETE_SEQUENCE',
    'RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_02',
    'RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_03',
    'RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_04', 'RX_VO_ONBOARDING_WORLDWIDE_SEQUENCE',
    'MT_STADIUM_STREAK_RANDOM',
    # The race's start, the race challenge's introduction, the loading screen's versus line.
    'RACESTART_1P_C', 'RACESTART_1P_RANDOM', 'ONBOARDING_RACE_CHALLENGE_INTRO_SEQUENCE', 'VS_LOADING_SCREEN',
    # The main menu's first visit: the welcome prize, the first cars and the red wheels.
    'ONBOARDING_WELCOME_PRIZE_1', 'ONBOARDING_PRESENTING_CLASSIC_PEL_MARO_1',
    'ONBOARDING_PRESENTING_1STCAR_REDWHEELS', 'ONBOARDING_RED_WHEEL_INTRO_3',
    # The payoffs: a cleared challenge, its red wheel, a won car.
    'CHALLENGE_CLEARED', 'RED_WHEEL_REWARD_RANDOM', 'WINNING_PEL_MARO_1',
    # The endless run's truck: its power-ups, speed boost, close calls, record, loss and red wheel;
    # the score screen's high score.
    'RX_VO_TRUNDAX_POWERUP_MAGNET_RANDOM', 'RX_VO_TRUNDAX_POWERUP_SHIELD_RANDOM', 'RX_VO_TRUNDAX_SPEED_BOOST_RANDOM',
    'RX_VO_TRUNDAX_CLOSECALL_RANDOM', 'RX_VO_TRUNDAX_NEW_RECORD_SEQUENCE', 'RX_VO_TRUNDAX_LOSE_RANDOM',
    'RX_VO_TRUNDAX_REDWHEEL_EARNED_RANDOM', 'RX_VO_GAMEOVER_HIGHSCORE_RANDOM',
]
CARS = vehicle_content.HAND_WRITTEN_CARS + [extra[0] for extra in vehicle_content.EXTRA_CARS]
SPOKEN += [prefix + car.upper() for car in CARS
           for prefix in ('VO_CAR_NAME_', 'VO_CAR_OF_DAY_', 'VO_CAR_UNLOCK_', 'VO_CAR_NAME_VERSUS_')]
VO += [name for name in SPOKEN if name not in VO]
# The locales the game ships: the localisation configuration's list.
VO_LOCALES = json.loads((SOURCE / "Configs/Localization.json").read_text(encoding="utf-8"))["SupportedLocales"]
# The words each locale speaks a line with: its "voiceovers" table, by clip name.
VO_WORDS = "Configs/Localization/%s/voiceovers.json"

# name: (frequency Hz, seconds, amplitude, Ogg stream serial number); each a plain sine with short fades.
TONES = {
    "Tone_A4": (440.0, 0.5, 0.5, 0x29A7A47C),
    "Tone_E5": (659.25, 0.25, 0.5, 0x2E2D56CC),
    "Tone_A5": (880.0, 0.25, 0.4, 0x7AC13D1C),
    "Tone_Hum": (110.0, 1.0, 0.4, 0x4898576C),
    # The styled controls' click (the sample screen's buttons, toggles and switch).
    "TUI_Click": (1760.0, 0.06, 0.4, 0x3C1A5E2B),
    # The parental gate's wrong answer: a short low buzz.
    "AgeGate_Fail": (196.0, 0.3, 0.5, 0x51D3A7E9),
}
RATE = 48000


def music_loops(name):
    """Whether the music player loops a track: all but the intros, starts and jingles (a payoff's main
    jingle loops under its screen)."""
    if name.endswith("_Main"):
        return True
    return not any(word in name for word in ("Intro", "_Start", "_START", "Jingle"))


def sfx_seconds(name):
    if name.endswith("_EngineRoar"):
        return 1.5
    if name.startswith("RXNA_Race_Engine_") and sfx_loops(name):
        return 1.0
    if name.endswith("_LOOP"):
        return 2.0
    if name.endswith("_START") or name.endswith("_END"):
        return 0.5
    return 0.75


def sfx_loops(name):
    """Whether a sound effect is a loop: a looping sound's loop part, and the engine clips the engine
    sound settings play looping."""
    if name.endswith("_LOOP"):
        return True
    engine = json.loads((SOURCE / "DataAssets/Audio/EngineSFXSettings.json").read_text(encoding="utf-8"))
    for state in engine["fields"]["StateSFXDatas"]:
        for clip in state["ClipDatas"]:
            if clip["IsLooping"] and name.startswith(clip["ClipPrefix"]) and "_" not in name[len(clip["ClipPrefix"]):]:
                return True
    return False


def encode_tone(path, hertz, seconds, amplitude):
    """Writes a mono Ogg Vorbis sine with short fades to `path`."""
    frames = int(RATE * seconds)
    fade = int(RATE * 0.01)
    samples = [amplitude * min(1.0, i / fade, (frames - 1 - i) / fade) * math.sin(2.0 * math.pi * hertz * i / RATE)
               for i in range(frames)]
    audio_synth.encode_ogg(path, samples, 1, RATE, 0.1)  # small files: the tones are plain sines


def effect_clip(name, seconds):
    """The Ogg Vorbis bytes of the sound effect `name` (under "Audio/SFX/"), for the writers that write a
    sound of their own beside their content."""
    relative = "Audio/SFX/" + name + ".ogg"
    return relative, audio_synth.make(("sfx", relative, name, seconds, sfx_loops(name)))[1]


def clip_jobs():
    """The clips to make (audio_synth.make's jobs)."""
    jobs = []
    for name in MUSIC:
        seed, scale = FAST_MUSIC.get(name, (name, 1.0))
        jobs.append(("music", "Audio/Music/" + name + ".ogg", name, music_loops(name), scale, seed))
    for name in SFX + SFX_PLAYERS + ENGINE_ROARS:
        jobs.append(("sfx", "Audio/SFX/" + name + ".ogg", name, sfx_seconds(name), sfx_loops(name)))
    for name, seconds in UI_SFX.items():
        jobs.append(("sfx", "Audio/SFX/" + name + ".ogg", name, seconds, False))
    for locale in VO_LOCALES:
        words = json.loads((SOURCE / (VO_WORDS % locale)).read_text(encoding="utf-8"))
        for name in VO:
            if not words.get(name):
                raise RuntimeError("the voice-over line %s has no words in %s (%s)" % (name, locale, VO_WORDS % locale))
            jobs.append(("vo", "Audio/VO/" + locale + "/" + name + ".wav", name, locale, words[name]))
    return jobs


def write(root=RESOURCES):
    out = Output(root)
    clips = audio_synth.make_all(clip_jobs())
    for relative in sorted(clips):
        out.bytes(relative, clips[relative])
    for name in SPOKEN:
        out.json("Voiceovers/" + name + ".json", {"type": "Tamsel.Audio.Voiceovers.Assets.Voiceover", "fields": {}})
    for name, (hertz, seconds, amplitude, serial) in TONES.items():
        relative = "Audio/Tones/" + name + ".ogg"
        encoded = out.path(relative).with_suffix(".encoding")
        try:
            encode_tone(encoded, hertz, seconds, amplitude)
            data = encoded.read_bytes()
        finally:
            encoded.unlink(missing_ok=True)
        out.bytes(relative, audio_synth.with_serial(data, serial))
    return out.written
