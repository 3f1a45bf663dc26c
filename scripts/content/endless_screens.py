"""Writes the endless runner's screens (resources/Scenes/): the score screen (EndlessRunnerScore), the
onboarding popup (EndlessRunnerOnboardingPopup), the pause popup (EndlessRunnerPausePopup) and the payoff
(EndlessRunnerHighScorePayoff), with the score screen's animator controllers and clips
(resources/Animation/EndlessScreens/) and their look (resources/Materials/EndlessScreens/).

The score screen: the view on its root with its sequence; the bars' anchor holding the template bar (score
0, at the left edge of the screen, x -990) and the best-score flag; the fill bar, whose x scale reaches 1
at x 0; the marker (the car) and the truck, each with its animator (Chomp), the truck's explosion
(Explosion) and the flag (Flag_In); the counter (two texts, the words new and best, the new-record
sticker), the best-score label and text, the mask with its start and end, the motion lines, and a skip
button over the whole screen. The bars are 415 units apart, five on screen.

The onboarding popup: a frame around the paused run, a swipe surface over the whole screen (its detector shared by the four managers),
the obstacle and gauge highlights, and one manager a step, each with its text panel, hand, voice-over and
screen button; the avoid-obstacle manager waits for the run's first coin (time-out 6 s), the gauge manager
ends the onboarding.

The pause popup: the shared pause popup's view over the endless menu (play, restart, home and the
challenge-zone button; no builder button). The payoff: score, best score, the new-best icon, restart and
home. Interface sizes are in the GUI camera's units (768 to the screen's height).
"""
from .car_customization import BLOCK
from .helpers import RESOURCES, Output, clip, controller, icon, node
from .helpers import ref as component_ref

T = "Tamsel.Racing."
TEXT = "Tamsel.UI.Components.Text.BoundedText"
UI_LAYER = 8
MATERIALS = "Materials/EndlessScreens/"
CONTROLLERS = "Animation/EndlessScreens/"
CLIPS = "Animation/Clips/EndlessScreens/"
SCORE = "EndlessRunnerScore"
POPUP = "EndlessRunnerOnboardingPopup"
PAUSE = "EndlessRunnerPausePopup"
PAYOFF = "EndlessRunnerHighScorePayoff"
FIRST_BAR_X = -990
COLOURS = {
    "Backdrop": [0.10, 0.12, 0.20, 0.85], "Bar": [0.95, 0.85, 0.55, 1], "Fill": [0.25, 0.75, 0.35, 1],
    "Track": [0.20, 0.22, 0.30, 1], "Car": [0.95, 0.45, 0.10, 1], "Truck": [0.55, 0.20, 0.60, 1],
    "Flag": [0.90, 0.20, 0.20, 1], "Wheel": [0.85, 0.10, 0.10, 1], "Sticker": [0.97, 0.92, 0.11, 1],
    "Mask": [0.05, 0.05, 0.08, 1], "MotionLines": [1, 1, 1, 0], "Panel": [0.10, 0.12, 0.18, 0.9],
    "Hand": [0.98, 0.80, 0.65, 1], "Highlight": [0.97, 0.92, 0.11, 0.5], "Button": [0.95, 0.55, 0.15, 1],
    "Home": [0.85, 0.25, 0.20, 1], "Zone": [0.25, 0.55, 0.90, 1], "Icon": [0.97, 0.92, 0.11, 1],
}
# The score screen's animators: (controller, states, triggers, exits).
ANIMATORS = {
    "ScoreCar": (["Idle", "Chomp"], ["Chomp"], []),
    "ScoreTrundax": (["Idle", "Chomp"], ["Chomp"], []),
    "ScoreExplosion": (["Idle", "Explosion"], ["Explosion"], [("Explosion", "Idle")]),
    "ScoreFlag": (["Idle", "Flag_In"], ["Flag_In"], []),
}
CLIP_LENGTHS = {"Idle": 1.0, "Chomp": 0.5, "Explosion": 0.6, "Flag_In": 0.4}
# The onboarding steps: (manager, text, voice-over, starts the next step, ends the onboarding).
STEPS = [
    ("SwipeLeft", "SWIPE LEFT!", "RX_VO_ENDLESS_ONBOARDING_SWIPE_LEFT", True, False),
    ("SwipeRight", "SWIPE RIGHT!", "RX_VO_ENDLESS_ONBOARDING_SWIPE_RIGHT", True, False),
    ("AvoidObstacle", "DODGE THE OBSTACLE!", "RX_VO_ENDLESS_ONBOARDING_AVOID_OBSTACLE", False, False),
    ("UIGauge", "COINS FILL YOUR BOOST!", "RX_VO_ENDLESS_ONBOARDING_UI_GAUGE", True, True),
]
VOICE_OVERS = [step[2] for step in STEPS]


def ref(path, component=None):
    """A reference to an object of the document, or to one of its components."""
    return component_ref(path, component) if component else {"ref": path}


def ui(doc):
    """The node and everything under it on the GUI camera's layer."""
    doc["layer"] = UI_LAYER
    for child in doc.get("children", []):
        ui(child)
    return doc


def block(name, position, scale, colour):
    return node(name, position, scale=scale, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": MATERIALS + colour}]}}])


def text(name, position, font_size, default="", size=(300, 60)):
    return node(name, position, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "TextMesh", "fields": {"m_FontSize": font_size, "m_CharacterSize": 10, "m_Text": default,
                                        "m_Anchor": "MiddleCenter"}},
        {"type": TEXT, "fields": {"TextColor": [1, 1, 1, 1]}}])


def mesh_text(name, position, font_size, default=""):
    return node(name, position, components=[
        {"type": "TextMesh", "fields": {"m_FontSize": font_size, "m_CharacterSize": 10, "m_Text": default,
                                        "m_Anchor": "MiddleCenter"}}])


# The icon each icon-only button of these screens shows on its face.
BUTTON_ICONS = {"Home": "Icon_Home", "HomeButton": "Icon_Home", "Restart": "Icon_Restart",
                "RestartButton": "Icon_Restart", "PlayButton": "Icon_Resume", "ChallengeZoneButton": "Icon_Back"}


def button(name, position, size, colour, children=()):
    # The block stands on its origin: lowered by half its height, the face is centred where a tap lands.
    own = [block("Face", (0, -size[1] / 2, 0), (size[0], size[1], 4), colour)]
    if name in BUTTON_ICONS:
        own.append(icon(BUTTON_ICONS[name], size=0.7 * min(size)))
    return node(name, position, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"}}}],
        children=own + list(children))


def animator(name):
    return {"type": "Animator", "fields": {"m_Controller": CONTROLLERS + name}}


def panel(name, position, hidden_offset, children):
    return node(name, position, components=[{"type": T + "EliteUIPanel", "fields": {
        "m_HiddenPositionDiff": list(hidden_offset), "m_AnimationDuration": 0.25, "m_HideOnStart": True}}],
        children=children)


# ---- the score screen --------------------------------------------------------------------------------


def score_scene():
    r = SCORE + "/"
    bars = r + "Track/Bars/"
    bar = node("Bar0", (FIRST_BAR_X, 0, 0), components=[{"type": T + "ScoreBar", "fields": {
        "m_Text": ref(bars + "Bar0/Text", TEXT), "m_WheelCountText": ref(bars + "Bar0/WheelPanel/Count", TEXT),
        "m_WheelPanel": ref(bars + "Bar0/WheelPanel")}}], children=[
        block("Pillar", (0, 0, 0), (16, 120, 4), "Bar"),
        text("Text", (0, -100, -2), 32, "0", (160, 50)),
        node("WheelPanel", (0, 110, -2), children=[block("Wheel", (0, 0, 0), (40, 40, 4), "Wheel"),
                                                   text("Count", (45, 0, -1), 28, "x0", (80, 40))])])
    flag = node("RecordFlag", (FIRST_BAR_X, 80, -4), components=[animator("ScoreFlag")],
                children=[block("Pole", (0, 0, 0), (6, 90, 2), "Bar"), block("Cloth", (22, 30, -1), (40, 26, 2), "Flag")])
    fill = node("FillBar", (FIRST_BAR_X, -40, -1), scale=(0, 1, 1), children=[
        block("Fill", (-FIRST_BAR_X / 2, 0, 0), (-FIRST_BAR_X, 14, 2), "Fill")])
    track = node("Track", (0, -60, -10), children=[
        block("Road", (0, -40, 1), (2600, 18, 2), "Track"),
        node("Bars", children=[bar, flag]),
        fill,
        node("Player", (FIRST_BAR_X, 20, -6), components=[animator("ScoreCar")],
             children=[block("Body", (0, 0, 0), (70, 34, 4), "Car")]),
        node("Trundax", (-1500, 40, -8), components=[animator("ScoreTrundax")],
             children=[block("Body", (0, 0, 0), (160, 90, 4), "Truck"),
                       node("Explosion", (80, 0, -2), components=[animator("ScoreExplosion")])])])
    counter = node("Counter", (0, 230, -12), children=[
        text("ScoreText2", (3, -3, 1), 64, "0", (320, 90)),
        text("ScoreText", (0, 0, 0), 64, "0", (320, 90)),
        mesh_text("New", (-400, 80, 0), 36, "NEW"),
        mesh_text("Best", (400, 80, 0), 36, "BEST"),
        node("NewRecordSticker", (230, 40, -1), children=[block("Sticker", (0, 0, 0), (110, 50, 2), "Sticker")])])
    record = node("Record", (0, -280, -12), children=[
        text("BestLabel", (-120, 0, 0), 32, "BEST SCORE: ", (300, 50)),
        text("RecordText", (100, 0, 0), 32, "--", (160, 50))])
    mask = node("Mask", (0, 0, -20), children=[block("Cover", (0, 0, 0), (1400, 800, 2), "Mask")])
    jaw = node("Jaw", (0, 0, -30), components=[{"type": T + "TrundaxJawUIController"}])
    fields = {
        "m_CounterParent": ref(r + "Counter", "Transform"),
        "m_FillBar": ref(r + "Track/FillBar", "Transform"),
        "m_PlayerPosition": ref(r + "Track/Player", "Transform"),
        "m_RecordFlagPosition": ref(bars + "RecordFlag", "Transform"),
        "m_FirstScoreBar": ref(bars + "Bar0", T + "ScoreBar"),
        "m_ScoreBarsAnchor": ref(r + "Track/Bars", "Transform"),
        "m_ScoreText": ref(r + "Counter/ScoreText", TEXT),
        "m_ScoreText2": ref(r + "Counter/ScoreText2", TEXT),
        "m_Mask": ref(r + "Mask", "Transform"),
        "m_MaskStart": ref(r + "MaskStart", "Transform"),
        "m_MaskEnd": ref(r + "MaskEnd", "Transform"),
        "m_NewRecordSticker": ref(r + "Counter/NewRecordSticker"),
        "m_RecordTextTransform": ref(r + "Record/RecordText", "Transform"),
        "m_RecordText": ref(r + "Record/RecordText", TEXT),
        "m_NewTextTransform": ref(r + "Counter/New", "Transform"),
        "m_BestTextTransform": ref(r + "Counter/Best", "Transform"),
        "m_MotionLines": ref(r + "MotionLines/Lines", "MeshRenderer"),
        "m_CarAnimator": ref(r + "Track/Player", "Animator"),
        "m_TrundaxAnimator": ref(r + "Track/Trundax", "Animator"),
        "m_TrundaxExplosionAnimator": ref(r + "Track/Trundax/Explosion", "Animator"),
        "m_FlagAnimator": ref(bars + "RecordFlag", "Animator"),
        "m_JawUI": ref(r + "Jaw", T + "TrundaxJawUIController"),
        "m_Trundax": ref(r + "Track/Trundax", "Transform"),
        "m_SkipButton": ref(r + "Skip", "Tamsel.UI.UIButton"),
    }
    root = node(SCORE, components=[{"type": T + "EndlessScoreSceneView", "fields": {
        "m_Sequence": ref(r + "Sequence", T + "EndlessRunnerScoreSequence"),
        "m_BestScoreText": ref(r + "Record/BestLabel", TEXT), "m_BestScoreTextKey": "ENDLESS_BEST_SCORE"}}],
        children=[
            node("Sequence", components=[{"type": T + "EndlessRunnerScoreSequence", "fields": fields}]),
            block("Backdrop", (0, 0, 10), (2600, 900, 2), "Backdrop"),
            track, counter, record,
            node("MaskStart", (0, 0, -20)), node("MaskEnd", (0, 900, -20)), mask,
            node("MotionLines", (0, 230, -11), children=[block("Lines", (0, 0, 0), (1, 60, 2), "MotionLines")]),
            jaw,
            node("Skip", (0, 0, 50), components=[
                {"type": "BoxCollider", "fields": {"size": [2600, 900, 1]}}, {"type": "Tamsel.UI.UIButton"}])])
    return {"roots": [ui(root)]}


# ---- the onboarding popup ----------------------------------------------------------------------------


def step_manager(index, step):
    name, caption, voice_over, next_step, completes = step
    path = POPUP + "/" + name + "/"
    fields = {
        "m_TextPanel": ref(path + "TextPanel", T + "EliteUIPanel"),
        "m_ScreenButton": ref(path + "ScreenButton", "Tamsel.UI.UIButton"),
        "m_SwipeDetector": ref(POPUP + "/Swipe", T + "VehicleSelection.SwipeDetector"),
        "m_HandHint": ref(path + "Hand", "Transform"),
        "m_VOToPlay": voice_over,
        "m_TriggerNextStepOnDone": next_step,
        "m_CompletesOnboarding": completes,
    }
    hand_at = [(150, -120, -20), (-150, -120, -20), (200, -160, -20), (380, 280, -20)][index]
    return node(name, components=[{"type": T + "EndlessRunnerOnboardingUIManager", "fields": fields}], children=[
        panel("TextPanel", (0, 0, 0), (0, 400, 0), [
            block("Board", (0, 250, -10), (700, 110, 2), "Panel"),
            text("Text", (0, 250, -12), 34, caption, (660, 90))]),
        node("Hand", hand_at, children=[block("Palm", (0, 0, 0), (60, 80, 2), "Hand"),
                                        block("Finger", (0, 55, 0), (18, 40, 2), "Hand")]),
        # Critical, as the popup's swipe surface: the tap is the popup's before the paused run's
        # grid (Lowest, and nearer its camera) under it swallows it.
        node("ScreenButton", (0, 0, 40), components=[
            {"type": "BoxCollider", "fields": {"size": [2600, 900, 1]}},
            {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Critical"}}])])


def popup_scene():
    r = POPUP + "/"
    managers = [step_manager(i, step) for i, step in enumerate(STEPS)]
    root = node(POPUP, components=[{"type": T + "EndlessRunnerOnboardingPopupView", "fields": {
        "m_SwipeDetectionCollider": ref(r + "Swipe", "BoxCollider"),
        "m_ObstacleHighlight": ref(r + "ObstacleHighlight"),
        "m_UIGaugeHighlight": ref(r + "UIGaugeHighlight"),
        "m_SwipeLeftUIManager": ref(r + "SwipeLeft", T + "EndlessRunnerOnboardingUIManager"),
        "m_SwipeRightUIManager": ref(r + "SwipeRight", T + "EndlessRunnerOnboardingUIManager"),
        "m_AvoidObstacleUIManager": ref(r + "AvoidObstacle", T + "EndlessRunnerOnboardingUIManager"),
        "m_UIGaugeUIManager": ref(r + "UIGauge", T + "EndlessRunnerOnboardingUIManager")}}],
        children=[
            # The frame around the paused run, shown with every step.
            node("Frame", (0, 0, -2), children=[
                block("Top", (0, 372, 0), (1400, 16, 2), "Highlight"),
                block("Bottom", (0, -372, 0), (1400, 16, 2), "Highlight"),
                block("Left", (-672, 0, 0), (16, 760, 2), "Highlight"),
                block("Right", (672, 0, 0), (16, 760, 2), "Highlight")]),
            # Critical: the popup takes the fingers before the run's own swipe surface
            # under it (High, in front of the chase camera), which the taught swipe enables.
            node("Swipe", (0, 0, 30), components=[
                {"type": T + "VehicleSelection.SwipeDetector", "fields": {
                    "m_HandleMultipleTouch": False, "m_SwallowsTouches": True, "m_Priority": "Critical"}},
                {"type": "BoxCollider", "fields": {"size": [2600, 900, 1], "isTrigger": True}}]),
            node("ObstacleHighlight", (0, -60, -5), children=[block("Ring", (0, 0, 0), (260, 160, 2), "Highlight")]),
            node("UIGaugeHighlight", (380, 300, -5), children=[block("Ring", (0, 0, 0), (220, 120, 2), "Highlight")]),
        ] + managers)
    return {"roots": [ui(root)]}


# ---- the pause popup ---------------------------------------------------------------------------------


def pause_scene():
    r = PAUSE + "/Menu/"
    main = r + "Visuals/MainPanel/"
    menu = node("Menu", components=[{"type": T + "EndlessRunnerPauseMenu", "fields": {
        "m_HomeButton": ref(r + "HomePanel/HomeButton", "Tamsel.UI.UIButton"),
        "m_HomeButtonPanel": ref(r + "HomePanel", T + "EliteUIPanel"),
        "m_MainUIPanel": ref(r + "Visuals/MainPanel", T + "EliteUIPanel"),
        "m_MainVisualContainer": ref(r + "Visuals"),
        "m_BackgroundContainer": ref(r + "Visuals/Background"),
        "m_Title": ref(main + "Title", "Transform"),
        "m_PlayButton": ref(main + "PlayButton", "Tamsel.UI.UIButton"),
        "m_RestartButton": ref(main + "RestartButton", "Tamsel.UI.UIButton"),
        "m_BackgroundContainerWorldwide": ref(r + "Visuals/BackgroundWorldwide"),
        "m_TitleWorldwideAnchor": ref(main + "Anchors/Title", "Transform"),
        "m_RaceControlsWorldwideAnchor": ref(main + "Anchors/RaceControls", "Transform"),
        "m_RestartWorldwideAnchor": ref(main + "Anchors/Restart", "Transform"),
        "m_PlayWorldwideAnchor": ref(main + "Anchors/Play", "Transform"),
        "m_PauseView": ref(PAUSE, T + "PausePopupView"),
        "m_ChallengeZoneButton": ref(main + "ChallengeZoneButton", "Tamsel.UI.UIButton")}}], children=[
        node("HomePanel", (-520, 300, 0), components=[{"type": T + "EliteUIPanel", "fields": {
            "m_HiddenPositionDiff": [-300, 0, 0], "m_AnimationDuration": 0.25}}],
            children=[button("HomeButton", (0, 0, -50), (100, 70), "Home")]),
        node("Visuals", children=[
            block("Background", (0, 0, 20), (2600, 900, 2), "Backdrop"),
            block("BackgroundWorldwide", (0, 0, 19), (900, 500, 2), "Panel"),
            node("MainPanel", components=[{"type": T + "EliteUIPanel", "fields": {
                "m_HiddenPositionDiff": [0, -800, 0], "m_AnimationDuration": 0.25}}], children=[
                mesh_text("Title", (0, 180, -10), 48, "PAUSE"),
                button("PlayButton", (0, 40, -50), (220, 110), "Button"),
                button("RestartButton", (-260, -120, -50), (160, 100), "Button"),
                button("ChallengeZoneButton", (260, -120, -50), (160, 100), "Zone"),
                node("Anchors", children=[node("Title", (0, 200, -10)), node("RaceControls", (260, -120, -50)),
                                          node("Restart", (-260, -120, -50)), node("Play", (0, 40, -50))])])])])
    root = node(PAUSE, components=[{"type": T + "PausePopupView", "fields": {
        "m_PauseMenu": ref(PAUSE + "/Menu", T + "EndlessRunnerPauseMenu")}}], children=[menu])
    return {"roots": [ui(root)]}


# ---- the payoff --------------------------------------------------------------------------------------


def payoff_scene():
    r = PAYOFF + "/UI/"
    manager = node("UI", components=[{"type": T + "EndlessRunnerPayoffUIManager", "fields": {
        "m_RestartRaceButton": ref(r + "Restart", "Tamsel.UI.UIButton"),
        "m_HomeButton": ref(r + "Home", "Tamsel.UI.UIButton"),
        "m_Score": ref(r + "Score", "TextMesh"), "m_HighScore": ref(r + "HighScore", "TextMesh"),
        "m_NewHighscoreIcon": ref(r + "NewHighscoreIcon"),
        # A new run from the payoff: the endless scene again (the flow graph reloads it).
        "m_RestartButtonAction": "GO_TO_ENDLESS_RUNNER_SCENE"}}], children=[
        block("Board", (0, 60, 0), (700, 360, 2), "Panel"),
        mesh_text("ScoreLabel", (0, 190, -2), 32, "SCORE"),
        mesh_text("Score", (0, 120, -2), 64, "0"),
        mesh_text("HighScoreLabel", (0, 30, -2), 32, "BEST"),
        mesh_text("HighScore", (0, -30, -2), 48, "0"),
        node("NewHighscoreIcon", (240, -30, -3), children=[block("Star", (0, 0, 0), (70, 70, 2), "Icon")]),
        button("Restart", (-180, -240, -50), (200, 100), "Button"),
        button("Home", (180, -240, -50), (200, 100), "Home")])
    root = node(PAYOFF, components=[{"type": T + "EndlessRunnerPayoffSceneView", "fields": {
        "m_EndlessRunnerPayoffUIManager": ref(PAYOFF + "/UI", T + "EndlessRunnerPayoffUIManager")}}],
        children=[block("Backdrop", (0, 0, 10), (2600, 900, 2), "Backdrop"), manager])
    return {"roots": [ui(root)]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/" + SCORE + ".json", score_scene())
    out.json("Scenes/" + POPUP + ".json", popup_scene())
    out.json("Scenes/" + PAUSE + ".json", pause_scene())
    out.json("Scenes/" + PAYOFF + ".json", payoff_scene())
    for name, (states, triggers, exits) in ANIMATORS.items():
        out.json(CONTROLLERS + name + ".json", controller(name, "Idle", states, triggers, exits, CLIPS + name + "/"))
        for state in states:
            out.json(CLIPS + name + "/" + state + ".json", clip(state, CLIP_LENGTHS[state], state == "Idle"))
    for name, colour in COLOURS.items():
        out.json(MATERIALS + name + ".json", {"shader": "Unlit/Color", "colors": {"_Color": colour}})
    for name in VOICE_OVERS:
        out.json("Voiceovers/" + name + ".json", {"type": "Tamsel.Audio.Voiceovers.Assets.Voiceover", "fields": {}})
    return out.written
