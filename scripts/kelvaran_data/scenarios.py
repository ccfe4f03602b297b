"""The offer scenarios' timelines, one per offer scenario of the product table.

Every scenario runs the same script on its own lines: the mysterious man talks (each line holds
until the player taps on), the hero answers once, the selection opens and holds; each choice k
has its track "Ending<k>": the man's closing line, then a loop where he idles with a bubble until
the player skips to the end. Root tracks one and two always play, "main" always plays, the
endings are muted but the chosen one.
"""

from .design import OFFER_SCENARIOS

LINE = 2.0            # seconds a line's clip lasts before it holds
CLOSE = 0.5           # the clip that hides the dialogue box
SELECTION = 10.0      # the selection clip's start
ENDINGS_FROM = 20.0   # ending 1 starts here, each further ending 10 s later
ENDING_GAP = 10.0
IDLE = 2.5            # the idle loop of an ending
HERO = "001"          # the hero who answers the man
ENDING_BUBBLES = ("Question", "Amused", "Exclamation")


def clip(start, duration, **fields):
    return dict(start=start, duration=duration, **fields)


def track(name, kind, binding=None, clips=(), children=()):
    t = {"name": name, "type": kind + "Track", "clips": list(clips)}
    if binding:
        t["binding"] = binding
    if children:
        t["children"] = list(children)
    return t


def opening():
    # (dialogue id, spoken by the hero)
    order = [("01", False), ("04", True), ("02", False), ("03", False)]
    clips = [clip(0.5 + LINE * i, LINE, dialogueType="START", dialogueID=d,
                  **({"IsChamp": True, "ChampID": HERO} if hero else {}))
             for i, (d, hero) in enumerate(order)]
    close_at = 0.5 + LINE * len(order)
    clips.append(clip(close_at, CLOSE, closeDialogue=True))
    return clips, close_at


def ending(k):
    start = ENDINGS_FROM + ENDING_GAP * (k - 1)
    idle_at = start + LINE + CLOSE
    return track("Ending%d" % k, "Dialogue", "controller",
                 [clip(start, LINE, dialogueType="END", dialogueID="%02d" % k),
                  clip(start + LINE, CLOSE, closeDialogue=True)],
                 [track("Emotion", "Emotional", "speaker", [clip(start, 1.0, bubbleType=ENDING_BUBBLES[k - 1])]),
                  track("Idle", "Loop", None, [clip(idle_at, IDLE)],
                        [track("IdleBubble", "Emotional", "speaker", [clip(idle_at, 1.0, bubbleType="Amused", loop=True)])])])


def timeline(scenario):
    lines, close_at = opening()
    return {
        "scenarioIndex": scenario,
        "tracks": [
            track("Dialogue", "Dialogue", "controller", lines),
            track("Speaker", "AnimationClip", "speakerAnimator", [clip(0.0, close_at, clip="Talk", animationSpeed=1.0)]),
            track("main", "Loop", None, [], [
                track("Camera", "CameraFocus", "camera", [clip(0.0, 0.5, target1="speaker", isInstant=True)]),
                track("Emotion", "Emotional", "speaker", [clip(0.5, 1.0, bubbleType="Exclamation")]),
                track("Selection", "ConditionalProduct", None, [clip(SELECTION, 1.0)]),
            ]),
        ] + [ending(k) for k in (1, 2, 3)],
    }


def timelines():
    return [timeline(s) for s in range(1, OFFER_SCENARIOS + 1)]
