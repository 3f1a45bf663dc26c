"""Writes the video sample scene (resources/Scenes/VideoSample.json): an orthographic camera whose video
player plays a looping clip on the camera's far plane, so the clip's test pattern is the background the
scene is drawn over, and two sprite renderers of the test picture side by side before it, the right one
flipped in x (its picture the mirror of the left one's).
"""
from .helpers import RESOURCES, Output, ref

CLIP = "Videos/Clips/TestPattern"
PICTURE = "Textures/TestPicture/Picture"
PICTURE_PIXELS = 32  # the test picture's side, so each sprite is one unit square
SPRITE_X = 0.8  # the sprites' centres at -0.8 and 0.8
CAMERA_SIZE = 1.0  # half the view's height in units


def sprite(name, x, flip_x):
    return {"name": name, "transform": {"localPosition": [x, 0, 0]}, "components": [
        {"type": "SpriteRenderer", "fields": {
            "sprite": {"resource": PICTURE, "pivot": [0.5, 0.5], "pixelsPerUnit": PICTURE_PIXELS},
            "flipX": flip_x}}]}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]},
              "components": [
                  {"type": "Camera", "fields": {
                      "orthographic": True, "orthographicSize": CAMERA_SIZE, "clearFlags": "SolidColor",
                      "backgroundColor": [0.1, 0.1, 0.1, 1], "nearClipPlane": 0.3, "farClipPlane": 100}},
                  {"type": "VideoPlayer", "fields": {
                      "source": "VideoClip", "clip": {"resource": CLIP}, "playOnAwake": True, "isLooping": True,
                      "renderMode": "CameraFarPlane", "targetCamera": ref("Main Camera", "Camera"),
                      "targetCameraAlpha": 1.0, "aspectRatio": "Stretch", "audioOutputMode": "None"}}]}
    return {"roots": [camera, sprite("Picture", -SPRITE_X, False), sprite("PictureFlipped", SPRITE_X, True)]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/VideoSample.json", scene())
    return out.written
