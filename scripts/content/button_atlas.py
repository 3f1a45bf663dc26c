"""Writes the button, widget and cast-character atlases under resources/UI/Atlases/:

- Buttons.json, the atlas data of the standard button: three faces (up,
  down and disabled, 128 x 48 units) and five coloured faces for the main
  menu's mode buttons, the play icon (enabled and disabled,
  32 x 32 units) and the main menu's settings gear and news star and car,
  in a 2x and a 1x resolution;
- Widgets.json, the images of the panels, toggles, sliders, directional
  buttons and touch pads of the widget sample: a panel back, three toggle
  faces (on, a frame between, off), two sound icons, a slider track and
  knob, two arrows and a pad; and the builder's trash icon, off and on;
- CastCharacters.json, one face for each of the six cast characters that
  the stadium's signs show;
- TrackCards.json, the stadium's track-card frames, the empty slot's
  create-new face and the signs behind the cast characters' faces;
- TrayTabs.json, the builder tray's tabs: a tab body, one icon per tray
  type with its pressed ("Push") variant, the tray background the tab
  panel tints, the new-item badge and a theme character's face;
- RaceHUD.json, the race HUD's tabs (the lap counter's and the race time's), wrong-way sprites, car icon,
  placement badge, power-up icons, the pause button's face and bars and the cars' position-bar icons;
- RaceControls.json, the race controls' faces (steering wheel, acceleration button and fan, edge-tap
  arrow), drawn as their shapes, the wheel through the race HUD's UI colour ramp;
- RaceResultBadge.json, the end-of-race badge's first, second and third place
  badges (gold, silver, bronze, 96 x 96 units);
- LapNumbers.json, the lap-count hologram's large numbers 0 to 5 (64 x 64
  units), each drawn as its digit in a colour of its own, clear around;
- CarCards.json, car selection's cards: the grey card back and edge holders,
  the other player's locks, the edge icons and backgrounds and a picture of
  each car (rendered from the car's template, its body in the car's colour, by item_pictures.py);
- WhatsNew.json, the what's-new popup's close button: its red face (up and pressed) and its cross icon (up
  and pressed);
- for each, the two materials (Materials/<Atlas>_2x.json, _1x.json) and
  their textures (Textures/<Atlas>_2x.png, _1x.png), flat colours with a
  darker rim, drawn here pixel by pixel; the race controls, the power-up icons and the icons of
  icon-only controls are drawn as shapes (a wheel, a pedal, a fan, an arrow, a bolt, a drop, a rocket, a
  shield, rings; a play mark, a loudspeaker, a bin, and the tray tabs' road, star, tree, hills and car), clear
  around.

Each image is a rectangle of the 1x texture given below (x, y from the top,
width, height); the texture of scale s is s times larger.
"""
import json
import math
import re

from .helpers import RESOURCES, Output, png_from_rows
from .item_pictures import CAR_COLOURS, car_picture

FOLDER = "UI/Atlases"
# atlas: (1x texture width, height in pixels, images); an image is
# name: (x, y from the top, width, height in 1x pixels, fill RGBA, rim RGBA).
ATLASES = {
    "Buttons": (128, 496, {
        "Button_Up": (0, 0, 128, 48, (66, 133, 244, 255), (25, 70, 160, 255)),
        "Button_Down": (0, 48, 128, 48, (30, 90, 190, 255), (15, 45, 110, 255)),
        "Button_Disabled": (0, 96, 128, 48, (170, 170, 170, 255), (110, 110, 110, 255)),
        "Icon_Play": (0, 144, 32, 32, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_Play_Disabled": (32, 144, 32, 32, (150, 150, 150, 255), (90, 90, 90, 255)),
        # The main menu's corner buttons: the settings gear, and the news button's star (new things, a new
        # theme) and car (new cars).
        "Icon_Settings": (64, 144, 32, 32, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_News": (96, 144, 32, 32, (255, 210, 60, 255), (150, 100, 10, 255)),
        "Icon_NewCars": (0, 176, 32, 32, (230, 80, 60, 255), (120, 30, 20, 255)),
        # The main menu's mode buttons, a face colour each so they tell apart at a glance.
        "Button_Up_Orange": (0, 208, 128, 48, (240, 130, 30, 255), (160, 75, 10, 255)),
        "Button_Up_Purple": (0, 256, 128, 48, (140, 85, 205, 255), (80, 40, 130, 255)),
        "Button_Up_Teal": (0, 304, 128, 48, (20, 150, 140, 255), (10, 90, 85, 255)),
        "Button_Up_Red": (0, 352, 128, 48, (215, 60, 50, 255), (130, 30, 25, 255)),
        "Button_Up_Pink": (0, 400, 128, 48, (205, 70, 150, 255), (125, 35, 90, 255)),
        # The challenge button while the onboarding points a new player at it: its orange face set in a bright
        # blue socket, so it still reads as the challenges' button and stands out from the hidden others.
        "UI_Button_Socket_Blue_Flipped": (0, 448, 128, 48, (240, 130, 30, 255), (60, 160, 255, 255)),
    }),
    "Widgets": (256, 464, {
        "Panel_Back": (0, 0, 256, 128, (40, 48, 64, 255), (90, 100, 120, 255)),
        "Toggle_On": (0, 128, 96, 48, (76, 175, 80, 255), (40, 110, 45, 255)),
        "Toggle_Mid": (96, 128, 96, 48, (150, 160, 120, 255), (95, 100, 70, 255)),
        "Icon_Sound_On": (192, 128, 32, 32, (255, 255, 255, 255), (230, 80, 60, 255)),
        "Icon_Sound_Off": (224, 128, 32, 32, (150, 150, 150, 255), (230, 80, 60, 255)),
        "Toggle_Off": (0, 176, 96, 48, (200, 70, 60, 255), (130, 40, 35, 255)),
        "Slider_Knob": (96, 176, 32, 32, (250, 250, 250, 255), (160, 160, 160, 255)),
        "Arrow_Left": (128, 176, 48, 48, (255, 193, 7, 255), (180, 130, 0, 255)),
        "Arrow_Right": (176, 176, 48, 48, (255, 193, 7, 255), (180, 130, 0, 255)),
        "Slider_Track": (0, 224, 256, 16, (120, 130, 150, 255), (70, 80, 100, 255)),
        "Pad_Area": (0, 240, 128, 128, (60, 70, 90, 255), (110, 120, 140, 255)),
        # The builder's trash icon, off and lit (grey faces the tray tints red).
        "UI_Icon_Trash_Off_GS": (128, 240, 48, 48, (200, 200, 200, 255), (90, 90, 90, 255)),
        "UI_Icon_Trash_On_GS": (176, 240, 48, 48, (250, 250, 250, 255), (120, 120, 120, 255)),
        # The builder's icon-only buttons: rotate the piece, put it down, undo, skip.
        "Icon_Rotate": (0, 368, 48, 48, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_Deselect": (48, 368, 48, 48, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_Undo": (96, 368, 48, 48, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_Skip": (144, 368, 48, 48, (255, 255, 255, 255), (40, 60, 110, 255)),
        "Icon_Delete": (192, 368, 48, 48, (230, 80, 60, 255), (120, 30, 20, 255)),
        # The screens' icon-only buttons: back, home, restart, stats, customise.
        "Icon_Back": (0, 416, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Home": (48, 416, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Restart": (96, 416, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Stats": (144, 416, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Customize": (192, 416, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Horn": (208, 288, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Resume": (128, 288, 48, 48, (255, 255, 255, 255), (40, 40, 40, 255)),
        "Icon_Confirm": (224, 336, 32, 32, (255, 255, 255, 255), (40, 40, 40, 255)),
    }),
    # The stadium's track cards: the frames of the player's own track, of a
    # shared one and of a world track (drawn behind the thumbnail), the
    # empty slot's create-new face, and the stadium's sign and face of each
    # cast character (pale, so no card's thumbnail colour is among them).
    "TrackCards": (288, 112, {
        "UI_TrackSharing_CardPersonal": (0, 0, 96, 64, (245, 245, 235, 255), (120, 110, 90, 255)),
        "UI_TrackSharing_CardPersonalWorldwide": (96, 0, 96, 64, (255, 205, 60, 255), (170, 120, 10, 255)),
        "UI_TrackSharing_CreateNew": (192, 0, 96, 64, (90, 170, 110, 255), (40, 100, 60, 255)),
        "UI_Stadium_Sign_Dorvo": (0, 64, 48, 24, (200, 130, 120, 255), (120, 80, 70, 255)),
        "UI_Stadium_Sign_Wembi": (48, 64, 48, 24, (130, 170, 210, 255), (80, 100, 130, 255)),
        "UI_Stadium_Sign_Ozzo": (96, 64, 48, 24, (220, 200, 120, 255), (130, 120, 70, 255)),
        "UI_Stadium_Sign_Pellow": (144, 64, 48, 24, (150, 200, 130, 255), (90, 120, 80, 255)),
        "UI_Stadium_Sign_Rindo": (192, 64, 48, 24, (180, 150, 210, 255), (110, 90, 130, 255)),
        "UI_Stadium_Sign_Jantz": (240, 64, 48, 24, (220, 160, 190, 255), (130, 100, 115, 255)),
        "UI_Stadium_Icon_Dorvo": (0, 88, 24, 24, (250, 190, 170, 255), (170, 120, 100, 255)),
        "UI_Stadium_Icon_Wembi": (24, 88, 24, 24, (190, 220, 250, 255), (120, 140, 170, 255)),
        "UI_Stadium_Icon_Ozzo": (48, 88, 24, 24, (250, 240, 170, 255), (170, 160, 100, 255)),
        "UI_Stadium_Icon_Pellow": (72, 88, 24, 24, (200, 240, 180, 255), (130, 160, 110, 255)),
        "UI_Stadium_Icon_Rindo": (96, 88, 24, 24, (220, 200, 250, 255), (150, 130, 170, 255)),
        "UI_Stadium_Icon_Jantz": (120, 88, 24, 24, (250, 210, 230, 255), (170, 140, 150, 255)),
    }),
    # The what's-new popup's close button: a red face and a white cross, each with its pressed look.
    "WhatsNew": (96, 80, {
        "UI_Button_Red": (0, 0, 48, 48, (215, 60, 50, 255), (130, 30, 25, 255)),
        "UI_Button_RedPush": (48, 0, 48, 48, (160, 40, 35, 255), (100, 20, 15, 255)),
        "UI_Button_Icon_Close": (0, 48, 32, 32, (255, 255, 255, 255), (120, 30, 20, 255)),
        "UI_Button_Icon_Close_Push": (32, 48, 32, 32, (220, 220, 220, 255), (90, 20, 15, 255)),
    }),
    # The six cast characters of the stadium's signs, one face colour each.
    "CastCharacters": (192, 32, {
        "Cast_Dorvo": (0, 0, 32, 32, (230, 80, 60, 255), (140, 40, 30, 255)),
        "Cast_Wembi": (32, 0, 32, 32, (70, 160, 230, 255), (30, 90, 150, 255)),
        "Cast_Ozzo": (64, 0, 32, 32, (250, 200, 40, 255), (170, 130, 10, 255)),
        "Cast_Pellow": (96, 0, 32, 32, (120, 200, 90, 255), (60, 120, 40, 255)),
        "Cast_Rindo": (128, 0, 32, 32, (170, 100, 220, 255), (100, 50, 140, 255)),
        "Cast_Jantz": (160, 0, 32, 32, (240, 140, 190, 255), (160, 70, 110, 255)),
    }),
    # The builder tray's tabs: body, icons (and their selected "Push" faces),
    # the tray background, the new-item badge and a theme character.
    "TrayTabs": (256, 184, {
        "Tab_Back": (0, 0, 96, 64, (245, 245, 245, 255), (170, 170, 170, 255)),
        "Tray_Back": (96, 0, 160, 32, (255, 255, 255, 255), (200, 200, 200, 255)),
        "Tab_Badge": (96, 32, 16, 16, (230, 40, 40, 255), (150, 20, 20, 255)),
        "Tab_Character": (112, 32, 24, 24, (120, 200, 250, 255), (60, 120, 170, 255)),
        "Tab_Basic": (0, 64, 40, 40, (66, 133, 244, 255), (245, 245, 245, 255)),
        "Tab_Epic": (40, 64, 40, 40, (244, 120, 40, 255), (160, 70, 20, 255)),
        "Tab_Decorations": (80, 64, 40, 40, (76, 175, 80, 255), (40, 110, 45, 255)),
        "Tab_Terrains": (120, 64, 40, 40, (160, 110, 60, 255), (100, 65, 30, 255)),
        "Tab_Cars": (160, 64, 40, 40, (220, 50, 60, 255), (140, 25, 30, 255)),
        "Tab_BasicPush": (0, 104, 40, 40, (140, 180, 255, 255), (255, 255, 255, 255)),
        "Tab_EpicPush": (40, 104, 40, 40, (255, 180, 120, 255), (244, 120, 40, 255)),
        "Tab_DecorationsPush": (80, 104, 40, 40, (150, 230, 150, 255), (76, 175, 80, 255)),
        "Tab_TerrainsPush": (120, 104, 40, 40, (210, 170, 120, 255), (160, 110, 60, 255)),
        "Tab_CarsPush": (160, 104, 40, 40, (255, 130, 140, 255), (220, 50, 60, 255)),
        # The theme tray's cards, an emblem a theme.
        **{"Theme_" + theme: (36 * i, 144, 36, 36, fill, (40, 40, 40, 255)) for i, (theme, fill) in enumerate((
            ("DEFAULT", (66, 133, 244, 255)), ("DINO", (90, 180, 70, 255)), ("ATLANTIS", (40, 170, 220, 255)),
            ("SKYVANE", (250, 200, 60, 255)), ("FROSTLINGS", (190, 230, 250, 255)), ("QUIVLETS", (220, 110, 200, 255)),
            ("KRAGGEN_DROME", (200, 90, 50, 255))))},
    }),
    # The lap-count hologram's large lap numbers.
    "LapNumbers": (384, 64, {
        "UI_0_GS": (0, 0, 64, 64, (200, 200, 200, 255), (120, 120, 120, 255)),
        "UI_1_GS": (64, 0, 64, 64, (80, 220, 255, 255), (30, 130, 170, 255)),
        "UI_2_GS": (128, 0, 64, 64, (120, 240, 120, 255), (50, 150, 50, 255)),
        "UI_3_GS": (192, 0, 64, 64, (255, 220, 60, 255), (170, 140, 20, 255)),
        "UI_4_GS": (256, 0, 64, 64, (255, 150, 60, 255), (170, 90, 20, 255)),
        "UI_5_GS": (320, 0, 64, 64, (255, 90, 120, 255), (170, 40, 70, 255)),
    }),
    # The race HUD: the lap counter's and the race time's tabs, the wrong-way sprites, the position bars' car
    # icon and badge, the power-up icons, the pause button's face and bars.
    "RaceHUD": (256, 96, {
        "UI_RaceMode_Tab_2PTimer": (0, 0, 64, 24, (40, 60, 120, 255), (20, 30, 70, 255)),
        "UI_RaceMode_Tab_2PLap": (64, 0, 64, 24, (200, 60, 40, 255), (120, 30, 20, 255)),
        "UI_WrongWay_Grid": (128, 0, 32, 32, (255, 60, 40, 255), (160, 20, 10, 255)),
        "UI_WrongWay_Overlay": (160, 0, 32, 32, (255, 40, 40, 160), (255, 40, 40, 0)),
        "UI_Placement_Badge": (192, 0, 32, 32, (255, 210, 60, 255), (170, 130, 20, 255)),
        "UI_CarIcon_Default": (224, 0, 32, 32, (240, 240, 240, 255), (90, 90, 90, 255)),
        "UI_Powerup_Nitro": (0, 32, 32, 32, (80, 200, 255, 255), (30, 110, 170, 255)),
        "UI_Powerup_Oil": (32, 32, 32, 32, (60, 50, 40, 255), (20, 15, 10, 255)),
        "UI_Powerup_Rocket": (64, 32, 32, 32, (250, 90, 50, 255), (160, 40, 20, 255)),
        "UI_Powerup_Shield": (96, 32, 32, 32, (120, 230, 140, 255), (50, 150, 70, 255)),
        "UI_Powerup_Shockwave": (128, 32, 32, 32, (250, 210, 70, 255), (170, 130, 20, 255)),
        "UI_Pause_Button": (160, 32, 32, 32, (30, 40, 70, 220), (240, 240, 240, 255)),
        "UI_Pause_Bar": (192, 32, 8, 24, (250, 250, 250, 255), (250, 250, 250, 255)),
        "UI_RaceMode_Tab_Time": (200, 32, 56, 24, (20, 25, 45, 200), (240, 240, 240, 255)),
        # The cars' icons on the position bars, by the name their definitions give.
        **{"RacingUI_" + name: (32 * i, 64, 32, 32, fill, (40, 40, 40, 255)) for i, (name, fill) in enumerate((
            ("Ambrak", (230, 90, 60, 255)), ("Corvane3", (70, 140, 230, 255)), ("Lumbrix", (240, 200, 60, 255)),
            ("Pelmaro", (120, 210, 110, 255)), ("PelmaroGildmark", (220, 180, 90, 255)),
            ("Quintrel", (200, 110, 220, 255)), ("QuintrelMonsterTruck", (160, 90, 200, 255)),
            ("Zantor", (90, 210, 210, 255))))},
    }),
    # The race controls, drawn as shapes (see SHAPES): the steering wheel's rim with its spokes and its grip,
    # light faces the UI colour ramp turns into the car's colour; the acceleration button's green face with
    # its pedal arrow and the white fan that spins on it; the edge-tap arrow.
    "RaceControls": (256, 64, {
        "UI_SteeringWheel": (0, 0, 64, 64, (250, 250, 250, 255), (170, 170, 170, 255)),
        "UI_Accelerate_Face": (64, 0, 64, 64, (70, 190, 90, 255), (245, 245, 245, 255)),
        "UI_Accelerate_Fan": (128, 0, 32, 32, (255, 255, 255, 235), (200, 200, 200, 235)),
        "UI_SteeringWheel_Grip": (128, 32, 32, 32, (120, 120, 120, 255), (60, 60, 60, 255)),
        "UI_EdgeTap_Arrow": (160, 0, 32, 32, (255, 255, 255, 255), (200, 200, 200, 255)),
    }),
    # The end-of-race badge's places 1 to 3 (places from 4 on are a text).
    "RaceResultBadge": (288, 96, {
        "UI_FirstPlaceBadge": (0, 0, 96, 96, (255, 200, 40, 255), (180, 120, 10, 255)),
        "UI_SecondPlaceBadge": (96, 0, 96, 96, (200, 205, 215, 255), (120, 125, 140, 255)),
        "UI_ThirdPlaceBadge": (192, 0, 96, 96, (210, 130, 70, 255), (130, 70, 30, 255)),
    }),
    # The car cards of car selection: the grey card back and edge holders (a ramp turns their grey level
    # into the player's colour), the other player's locks, the edge icons and backgrounds with their
    # pressed ("Push") faces, and a picture of each car.
    "CarCards": (256, 216, dict(
        [("UI_CarCard_Grayscale", (0, 0, 96, 128, (235, 235, 235, 255), (150, 150, 150, 255))),
         ("UI_CarCard_4Edge_GS", (96, 0, 96, 24, (215, 215, 215, 255), (130, 130, 130, 255))),
         ("UI_CarCard_3Edge_GS", (96, 24, 96, 24, (215, 215, 215, 255), (130, 130, 130, 255))),
         ("UI_CarCard_LockP1", (192, 0, 32, 32, (255, 140, 30, 255), (170, 80, 10, 255))),
         ("UI_CarCard_LockP2", (224, 0, 32, 32, (80, 200, 80, 255), (30, 120, 30, 255)))]
        + [("UI_Icon_" + name + push, (96 + 24 * i, 48 + 24 * row, 24, 24, fill, (60, 60, 60, 255)))
           for i, (name, fill) in enumerate([("Boost", (80, 200, 255, 255)), ("Light", (250, 250, 120, 255)),
                                              ("Heavy", (150, 110, 80, 255)), ("Speed", (255, 90, 60, 255)),
                                              ("Drift", (180, 120, 255, 255)), ("Stunt", (90, 230, 140, 255))])
           for row, push in enumerate(["", "Push"])]
        + [("UI_" + name + push, (96 + 24 * i, 96 + 32 * row, 24, 24, fill, (40, 40, 40, 255)))
           for i, (name, fill) in enumerate([("Boost", (30, 90, 160, 255)), ("Light", (150, 150, 40, 255)),
                                              ("Heavy", (90, 60, 40, 255)), ("Speed", (160, 40, 30, 255)),
                                              ("Drift", (100, 60, 160, 255)), ("Stunt", (40, 130, 70, 255))])
           for row, push in enumerate(["", "Push"])]
        + [("CarSelection_" + car, (64 * (i % 4), 152 + 32 * (i // 4), 64, 32, fill, (30, 30, 30, 255)))
           for i, (car, fill) in enumerate(CAR_COLOURS.items())])),
}
RESOLUTIONS = (2, 1)  # highest first, the default (lowest) last
# Extra textures of an atlas's materials.
EXTRA_TEXTURES = {
    # A sprite's red channel picks the row of the race HUD's UI colour ramp (one row per car colour).
    "RaceControls": {"_RampTex": {"resource": "Textures/RaceHUD/PositionRamp"}},
}
# An atlas's shader, when not the default sprite shader: the race controls' sprites tinted in a car's colour
# take their colour from the ramp's row the tint names.
SHADERS = {"RaceControls": "TamselRacing/UI/ColorRampSprite"}


# ---- shapes -------------------------------------------------------------------------------------------
# An image named in SHAPES is drawn as that shape instead of a filled rectangle: the shape tells, for a point
# of the image (x and y from -1 to 1, y up), whether it lies outside (0), in its fill (1) or on its outline
# (2), and each pixel takes the fill and outline colours by how much of it each covers (its alpha too, so
# the shape's edge is smooth and what lies outside it is clear).


def _polar(x, y):
    return math.hypot(x, y), math.degrees(math.atan2(y, x)) % 360


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def _band(distance_inside, outline):
    """Fill, outline or outside for a point `distance_inside` within its shape's border."""
    if distance_inside < 0:
        return 0
    return 2 if distance_inside < outline else 1


def steering_wheel(x, y):
    """A wheel seen from the driver's seat: the rim, the hub and three spokes (left, right, down)."""
    r, _ = _polar(x, y)
    if 0.68 <= r <= 0.97:
        return _band(min(r - 0.68, 0.97 - r), 0.07)
    if r <= 0.26:
        return _band(0.26 - r, 0.06)
    for ex, ey in ((-0.7, 0.0), (0.7, 0.0), (0.0, -0.7)):
        if _segment_distance(x, y, 0.0, 0.0, ex, ey) <= 0.11:
            return 1
    return 0


def wheel_grip(x, y):
    """The grip at the top of the wheel: a short rounded bar."""
    return _band(0.4 - _segment_distance(x, y, -0.5, 0.0, 0.5, 0.0), 0.1)


def pedal_face(x, y):
    """The acceleration button: a disc in a light ring, with an arrow pointing ahead at its top."""
    r, _ = _polar(x, y)
    if r > 0.97:
        return 0
    if r >= 0.84:
        return 2
    if 0.55 <= y <= 0.8 and abs(x) <= (0.8 - y) * 1.4:
        return 2
    return 1


def fan(x, y):
    """Three curved blades around a hub."""
    r, angle = _polar(x, y)
    if r <= 0.22:
        return _band(0.22 - r, 0.08)
    if r > 0.95:
        return 0
    offset = (angle - 25 * r) % 120 - 60
    return 1 if abs(offset) < 14 + 22 * r else 0


def arrow(x, y):
    """An arrow pointing right."""
    if -0.85 <= x <= 0.05 and abs(y) <= 0.22:
        return 1
    if 0.0 <= x <= 0.85 and abs(y) <= 0.8 * (0.85 - x) / 0.85:
        return 1
    return 0


def bolt(x, y):
    """A lightning bolt (nitro)."""
    def inside(px, py):
        # Two slanted bars meeting in a zigzag.
        return (_segment_distance(px, py, 0.35, 0.9, -0.25, 0.05) <= 0.17 or
                _segment_distance(px, py, -0.25, 0.05, 0.25, 0.05) <= 0.17 or
                _segment_distance(px, py, 0.25, 0.05, -0.35, -0.9) <= 0.17)
    return (2 if not inside(x * 1.25, y * 1.25) else 1) if inside(x, y) else 0


def drop(x, y):
    """A drop (oil): a disc below, a point above."""
    r = math.hypot(x, y + 0.3)
    if r <= 0.6:
        return _band(0.6 - r, 0.12)
    if -0.3 <= y <= 0.95 and abs(x) <= 0.6 * (0.95 - y) / 1.25:
        return _band(0.6 * (0.95 - y) / 1.25 - abs(x), 0.12)
    return 0


def rocket(x, y):
    """A rocket flying up: its pointed body and two fins."""
    body = 0.28 - abs(x) if -0.7 <= y <= 0.4 else (0.28 * (0.95 - y) / 0.55 - abs(x) if 0.4 < y <= 0.95 else -1)
    if body >= 0:
        return _band(body, 0.08)
    if -0.9 <= y <= -0.3 and 0.28 <= abs(x) <= 0.28 + 0.45 * (-0.3 - y) / 0.6:
        return 2
    return 0


def shield(x, y):
    """A shield: straight top, sides curving to a point below."""
    if y > 0.85 or y < -0.95:
        return 0
    half = 0.8 if y >= 0 else 0.8 * math.sqrt(max(0.0, 1 - (y / 0.95) ** 2))
    return _band(min(half - abs(x), 0.85 - y), 0.14)


def rings(x, y):
    """A shockwave: a dot in two rings."""
    r, _ = _polar(x, y)
    if r <= 0.25:
        return 1
    if 0.45 <= r <= 0.6 or 0.8 <= r <= 0.95:
        return 2
    return 0


def _polygon(points):
    """A polygon's shape: a point inside it is in its fill, or on its outline near its edges."""
    edges = list(zip(points, points[1:] + points[:1]))

    def shape(x, y):
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        if not inside:
            return 0
        return _band(min(_segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges), 0.12)
    return shape


# A play mark: a triangle pointing right.
play = _polygon([(-0.55, 0.8), (0.75, 0.0), (-0.55, -0.8)])
# A five-pointed star (the epic pieces).
star = _polygon([(r * math.cos(math.radians(90 + 36 * i)), r * math.sin(math.radians(90 + 36 * i)) - 0.05)
                 for i, r in zip(range(10), (0.98, 0.42) * 5)])


def gear(x, y):
    """A gear: a ring with eight square teeth round a hole."""
    r, angle = _polar(x, y)
    outer = 0.95 if (angle + 11.25) % 45 < 22.5 else 0.72
    if r < 0.3 or r > outer:
        return 0
    return _band(min(r - 0.3, outer - r), 0.1)


def road_piece(x, y):
    """A road bending round a corner (the basic pieces): a band with a dashed middle line."""
    r = math.hypot(x + 0.95, y + 0.95)
    if not (0.75 <= r <= 1.65) or x < -0.95 or y < -0.95:
        return 0
    if abs(r - 1.2) < 0.06 and (math.degrees(math.atan2(y + 0.95, x + 0.95)) // 15) % 2 == 0:
        return 2
    return _band(min(r - 0.75, 1.65 - r), 0.1)


def tree(x, y):
    """A tree (the decorations): a round crown on a trunk."""
    if abs(x) <= 0.14 and -0.95 <= y <= -0.2:
        return 2
    r = math.hypot(x, (y - 0.25) * 1.05)
    return _band(0.68 - r, 0.12) if r <= 0.68 else 0


def hills(x, y):
    """Two hills on the ground (the terrains)."""
    if y < -0.85:
        return 0
    top = max(0.7 - 1.3 * abs(x + 0.3), 0.35 - 1.1 * abs(x - 0.45))
    return _band(min(top - y, y + 0.85, 0.95 - abs(x)), 0.12) if y <= top and abs(x) <= 0.95 else 0


def car(x, y):
    """A car from the side (the cars): its body, its cabin and two wheels."""
    for wx in (-0.5, 0.5):
        if math.hypot(x - wx, y + 0.35) <= 0.24:
            return 2
    if -0.35 <= y <= 0.05 and abs(x) <= 0.92:
        return _band(min(y + 0.35, 0.05 - y, 0.92 - abs(x)), 0.1)
    if 0.05 < y <= 0.45 and abs(x + 0.05) <= 0.5 - (y - 0.05) * 0.6:
        return _band(min(0.45 - y, 0.5 - (y - 0.05) * 0.6 - abs(x + 0.05)), 0.1)
    return 0


def face(x, y):
    """A round face with two eyes and a smile (a theme's character)."""
    r, _ = _polar(x, y)
    if r > 0.95:
        return 0
    if math.hypot(abs(x) - 0.32, y - 0.25) <= 0.13:
        return 2
    if 0.4 <= math.hypot(x, y + 0.05) <= 0.55 and y < -0.2:
        return 2
    return _band(0.95 - r, 0.1)


def dot(x, y):
    """A round badge."""
    r, _ = _polar(x, y)
    return _band(0.95 - r, 0.2) if r <= 0.95 else 0


def speaker(waves):
    """A loudspeaker, with sound waves (on) or crossed out (off)."""
    def shape(x, y):
        if -0.85 <= x <= -0.45 and abs(y) <= 0.28:
            return 1
        if -0.45 < x <= 0.05 and abs(y) <= 0.28 + (x + 0.45) * 1.2:
            return 1
        r = math.hypot(x - 0.05, y)
        if waves:
            if x > 0.15 and (0.38 <= r <= 0.5 or 0.68 <= r <= 0.8) and abs(y) < 0.75 * (x - 0.05):
                return 2
        elif _segment_distance(x, y, 0.25, -0.35, 0.85, 0.35) <= 0.1 or _segment_distance(x, y, 0.25, 0.35, 0.85, -0.35) <= 0.1:
            return 2
        return 0
    return shape


def bin_(x, y):
    """A rubbish bin: its lid with a handle and its ribbed body."""
    if 0.62 <= y <= 0.78 and abs(x) <= 0.75:
        return 2
    if 0.78 < y <= 0.92 and abs(x) <= 0.22:
        return 2
    if -0.9 <= y < 0.55 and abs(x) <= 0.6 - (0.55 - y) * 0.1:
        if any(abs(x - rib) < 0.06 for rib in (-0.25, 0.0, 0.25)) and -0.7 < y < 0.4:
            return 2
        return _band(min(0.6 - (0.55 - y) * 0.1 - abs(x), y + 0.9), 0.1)
    return 0


def _arc_arrow(start, end, head_at_end):
    """A thick arc of the ring between two angles (degrees, counter-clockwise) with an arrowhead at one end."""
    def shape(x, y):
        r, angle = _polar(x, y)
        span = (end - start) % 360
        along = (angle - start) % 360
        if 0.42 <= r <= 0.68 and along <= span:
            return _band(min(r - 0.42, 0.68 - r), 0.08)
        tip = math.radians(end if head_at_end else start)
        cx, cy = 0.55 * math.cos(tip), 0.55 * math.sin(tip)
        # The head: a triangle across the ring's end, pointing along the arc.
        direction = 1 if head_at_end else -1
        tx, ty = -math.sin(tip) * direction, math.cos(tip) * direction
        u = (x - cx) * tx + (y - cy) * ty  # along the arrow
        v = (x - cx) * math.cos(tip) + (y - cy) * math.sin(tip)  # across it
        if 0 <= u <= 0.4 and abs(v) <= 0.32 * (1 - u / 0.4):
            return 1
        return 0
    return shape


def check_mark(x, y):
    """A tick: a short stroke down to the right, a long one up."""
    near = min(_segment_distance(x, y, -0.65, 0.0, -0.2, -0.5), _segment_distance(x, y, -0.2, -0.5, 0.7, 0.6))
    return _band(0.2 - near, 0.07) if near <= 0.2 else 0


def cross_mark(x, y):
    """A cross of two strokes."""
    near = min(_segment_distance(x, y, -0.6, -0.6, 0.6, 0.6), _segment_distance(x, y, -0.6, 0.6, 0.6, -0.6))
    return _band(0.2 - near, 0.07) if near <= 0.2 else 0


def create_new(x, y):
    """A card with a plus on it, the empty slot a new track is built in (its 3:2 face keeps the plus square)."""
    if max(abs(x), abs(y)) > 1:
        return 0
    if abs(x) > 0.96 or abs(y) > 0.94:
        return 2
    across = x * 1.5
    if (abs(across) <= 0.14 and abs(y) <= 0.55) or (abs(y) <= 0.14 and abs(across) <= 0.55):
        return 2
    return 1


def skip_mark(x, y):
    """Two triangles pointing right and a bar (skip ahead)."""
    for left in (-0.8, -0.15):
        if left <= x <= left + 0.6 and abs(y) <= 0.6 * (left + 0.6 - x) / 0.6:
            return _band(min(x - left, 0.6 * (left + 0.6 - x) / 0.6 - abs(y)), 0.1)
    if 0.52 <= x <= 0.72 and abs(y) <= 0.6:
        return 1
    return 0


def drop_down(x, y):
    """A drop (the sea's theme)."""
    return drop(x, y)


def cloud(x, y):
    """A cloud: three puffs on a flat base."""
    inside = max(0.42 - math.hypot(x + 0.4, y + 0.1), 0.55 - math.hypot(x - 0.05, y - 0.15),
                 0.4 - math.hypot(x - 0.45, y + 0.1))
    if y < -0.45:
        return 0
    return _band(min(inside, y + 0.45), 0.1) if inside >= 0 else 0


# An arrow pointing left (back), and one pointing right.
back_arrow = _polygon([(0.85, 0.22), (-0.05, 0.22), (-0.05, 0.7), (-0.85, 0.0), (-0.05, -0.7), (-0.05, -0.22),
                       (0.85, -0.22)])
forward_arrow = _polygon([(-x, y) for x, y in [(0.85, 0.22), (-0.05, 0.22), (-0.05, 0.7), (-0.85, 0.0), (-0.05, -0.7),
                                               (-0.05, -0.22), (0.85, -0.22)]])


def house(x, y):
    """A house: a roof over a square with a door."""
    if -0.8 <= y <= 0.1 and abs(x) <= 0.6:
        if abs(x) <= 0.16 and y <= -0.3:
            return 2
        return _band(min(0.6 - abs(x), y + 0.8), 0.1)
    if 0.1 < y <= 0.9 and abs(x) <= 0.85 * (0.9 - y) / 0.8:
        return _band(0.85 * (0.9 - y) / 0.8 - abs(x), 0.1)
    return 0


def bars(x, y):
    """Three bars rising to the right (stats)."""
    for left, top in ((-0.8, -0.2), (-0.25, 0.3), (0.3, 0.8)):
        if left <= x <= left + 0.45 and -0.8 <= y <= top:
            return _band(min(x - left, left + 0.45 - x, top - y, y + 0.8), 0.1)
    return 0


def brush(x, y):
    """A paint brush, its handle slanting up to the right and a blob of paint at its tip."""
    if _segment_distance(x, y, -0.05, -0.05, 0.75, 0.75) <= 0.2:
        return _band(0.2 - _segment_distance(x, y, -0.05, -0.05, 0.75, 0.75), 0.08)
    r = math.hypot(x + 0.35, y + 0.35)
    return _band(0.45 - r, 0.1) if r <= 0.45 else 0


# The segments of a digit as a display shows it (a top, b upper right, c lower right, d bottom, e lower left,
# f upper left, g middle), each a stroke between two points of the digit's box (x from -0.55 to 0.55).
SEGMENTS = {
    "a": (-0.48, 0.8, 0.48, 0.8), "b": (0.48, 0.8, 0.48, 0.0), "c": (0.48, 0.0, 0.48, -0.8),
    "d": (-0.48, -0.8, 0.48, -0.8), "e": (-0.48, 0.0, -0.48, -0.8), "f": (-0.48, 0.8, -0.48, 0.0),
    "g": (-0.48, 0.0, 0.48, 0.0),
}
DIGIT_SEGMENTS = ("abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg")
DIGIT_STROKE = 0.17  # half a stroke's width
DIGIT_OUTLINE = 0.07  # the darker rim around each stroke


def digit(number):
    """A big digit drawn in rounded strokes, with a darker rim, clear around it."""
    strokes = [SEGMENTS[s] for s in DIGIT_SEGMENTS[number]]

    def shape(x, y):
        near = min(_segment_distance(x, y, *stroke) for stroke in strokes)
        return _band(DIGIT_STROKE + DIGIT_OUTLINE - near, DIGIT_OUTLINE) if near <= DIGIT_STROKE + DIGIT_OUTLINE else 0
    return shape


SHAPES = {
    **{f"UI_{n}_GS": digit(n) for n in range(6)},
    "UI_SteeringWheel": steering_wheel, "UI_SteeringWheel_Grip": wheel_grip, "UI_Accelerate_Face": pedal_face,
    "UI_Accelerate_Fan": fan, "UI_EdgeTap_Arrow": arrow, "UI_Powerup_Nitro": bolt, "UI_Powerup_Oil": drop,
    "UI_Powerup_Rocket": rocket, "UI_Powerup_Shield": shield, "UI_Powerup_Shockwave": rings,
    # The icons of icon-only controls: play, sound on and off, the builder's bin, the tray's tabs (and their
    # pressed faces), its new-item badge and a theme's character.
    "Icon_Play": play, "Icon_Play_Disabled": play, "Icon_Sound_On": speaker(True), "Icon_Sound_Off": speaker(False),
    "Icon_Settings": gear, "Icon_News": star, "Icon_NewCars": car,
    "UI_Icon_Trash_Off_GS": bin_, "UI_Icon_Trash_On_GS": bin_,
    **{name + push: shape for name, shape in (("Tab_Basic", road_piece), ("Tab_Epic", star), ("Tab_Decorations", tree),
                                              ("Tab_Terrains", hills), ("Tab_Cars", car))
       for push in ("", "Push")},
    "Tab_Badge": dot, "Tab_Character": face,
    "Icon_Rotate": _arc_arrow(120, 60, True), "Icon_Undo": _arc_arrow(0, 180, True), "Icon_Deselect": cross_mark,
    "Icon_Skip": skip_mark, "Icon_Delete": bin_, "Icon_Back": back_arrow, "Icon_Home": house,
    "Icon_Restart": _arc_arrow(100, 60, True), "Icon_Stats": bars, "Icon_Customize": brush, "Icon_Horn": speaker(True),
    "Icon_Resume": play, "Icon_Confirm": check_mark, "Arrow_Left": back_arrow, "Arrow_Right": forward_arrow,
    "UI_TrackSharing_CreateNew": create_new,
    "UI_Button_Icon_Close": cross_mark, "UI_Button_Icon_Close_Push": cross_mark,
    # The car edges' icons (and their pressed faces) on the cards and nameplates.
    **{"UI_Icon_" + edge + push: shape for edge, shape in (
        ("Boost", bolt), ("Light", cloud), ("Heavy", _polygon([(-0.45, 0.55), (0.45, 0.55), (0.85, -0.8), (-0.85, -0.8)])),
        ("Speed", forward_arrow), ("Drift", road_piece), ("Stunt", star)) for push in ("", "Push")},
    "Theme_DEFAULT": road_piece, "Theme_DINO": tree, "Theme_ATLANTIS": drop_down, "Theme_SKYVANE": cloud,
    "Theme_FROSTLINGS": star, "Theme_QUIVLETS": face, "Theme_KRAGGEN_DROME": hills,
}
SAMPLES = 4  # a pixel's samples across and down


def shape_pixel(shape, px, py, w, h, fill, edge):
    """The colour of pixel (px, py) of a w x h image drawn as `shape` (y from the top)."""
    weights = [0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / w * 2 - 1
            y = 1 - (py + (sy + 0.5) / SAMPLES) / h * 2
            weights[shape(x, y)] += 1
    covered = weights[1] + weights[2]
    if covered == 0:
        return [0, 0, 0, 0]
    colour = [(fill[c] * weights[1] + edge[c] * weights[2]) / covered for c in range(4)]
    colour[3] *= covered / SAMPLES ** 2
    return [int(round(v)) for v in colour]


# Images drawn as a picture rendered from a template: a car card's car, in its own colour.
CAR_PICTURE_PREFIX = "CarSelection_"


def texture(root, width, height, images, scale):
    w, h = width * scale, height * scale
    rows = [[0] * (4 * w) for _ in range(h)]
    rim = 2 * scale
    for name, (x0, y0, iw, ih, fill, edge) in images.items():
        if name.startswith(CAR_PICTURE_PREFIX):
            picture = car_picture(root, name[len(CAR_PICTURE_PREFIX):], iw * scale, ih * scale, fill)
            for y, row in enumerate(picture):
                rows[y0 * scale + y][4 * x0 * scale:4 * (x0 + iw) * scale] = row
            continue
        shape = SHAPES.get(name)
        for y in range(y0 * scale, (y0 + ih) * scale):
            for x in range(x0 * scale, (x0 + iw) * scale):
                if shape is not None:
                    rows[y][4 * x:4 * x + 4] = shape_pixel(shape, x - x0 * scale, y - y0 * scale, iw * scale,
                                                           ih * scale, fill, edge)
                    continue
                inner = (x0 * scale + rim <= x < (x0 + iw) * scale - rim) and (y0 * scale + rim <= y < (y0 + ih) * scale - rim)
                rows[y][4 * x:4 * x + 4] = fill if inner else edge
    return png_from_rows(w, h, rows)


def sprite_data(atlas, width, height, images, name, scale):
    x0, y0, iw, ih, _, _ = images[name]
    hw, hh = iw / 2, ih / 2
    u0, u1 = x0 / width, (x0 + iw) / width
    v1 = 1 - y0 / height
    v0 = 1 - (y0 + ih) / height
    return {
        "Name": name,
        "Vertices": [[-hw, hh, 0], [hw, hh, 0], [-hw, -hh, 0], [hw, -hh, 0]],
        "Uvs": [[u0, v1], [u1, v1], [u0, v0], [u1, v0]],
        "Material": f"{FOLDER}/Materials/{atlas}_{scale}x",
        "Anchor": "MiddleCenter",
    }


def write_atlas(out, root, atlas, width, height, images):
    resolutions = []
    for scale in RESOLUTIONS:
        out.bytes(f"{FOLDER}/Textures/{atlas}_{scale}x.png", texture(root, width, height, images, scale))
        extra_textures = EXTRA_TEXTURES.get(atlas, {})
        material = {
            "shader": SHADERS.get(atlas, "Sprites/Default"),
            "renderQueue": 3000,
            "textures": {"_MainTex": {"resource": f"{FOLDER}/Textures/{atlas}_{scale}x"}, **extra_textures},
        }
        out.json(f"{FOLDER}/Materials/{atlas}_{scale}x.json", material)
        names = list(images)
        resolutions.append({
            "_scale": scale,
            "_spriteDataList": {
                "_keys": names,
                "_values": [sprite_data(atlas, width, height, images, n, scale) for n in names],
            },
        })
    document = {
        "type": "Tamsel.Sprites.TamselSpriteAtlasData",
        "fields": {
            "_atlasName": atlas,
            "_createdVersion": "1.0",
            "_generatedVersion": "1.0",
            "_sprites": list(images),
            "_resolutions": resolutions,
        },
    }
    text = json.dumps(document, indent=2)
    # Points on one line each: [x, y, z] rather than a number a line.
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)(?:,\s+(-?[\d.]+))?\s+\]",
                  lambda m: "[" + ", ".join(g for g in m.groups() if g is not None) + "]", text)
    out.text(f"{FOLDER}/{atlas}.json", text + "\n")


def write(root=RESOURCES):
    out = Output(root)
    for atlas, (width, height, images) in ATLASES.items():
        write_atlas(out, root, atlas, width, height, images)
    return out.written
