#!/usr/bin/env python3
"""Rewrites the engine includes of a tree for the engine's modules: "engine/Scene.h" becomes
"engine/core/Scene.h" and so on. Every .h and .cpp file below game, platform, app, tests, bench,
fuzz and engine is read; each run of adjacent engine includes that changed is sorted again, so the
include blocks stay in order. Running it twice changes nothing.

    python3 scripts/move_engine_includes.py [ROOT]     (ROOT: the project root, by default this script's)
"""
import os
import re
import sys

FOLDERS = ["game", "platform", "app", "tests", "bench", "fuzz", "engine"]

MOVES = {
    # core
    "engine/Application.h": "engine/core/Application.h",
    "engine/Camera.h": "engine/core/Camera.h",
    "engine/Color.h": "engine/core/Color.h",
    "engine/Component.h": "engine/core/Component.h",
    "engine/ContactReceiver2D.h": "engine/core/ContactReceiver2D.h",
    "engine/CreationOrderList.h": "engine/core/CreationOrderList.h",
    "engine/FollowCamera2D.h": "engine/core/FollowCamera2D.h",
    "engine/GameObject.h": "engine/core/GameObject.h",
    "engine/Layers.h": "engine/core/Layers.h",
    "engine/Localization.h": "engine/core/Localization.h",
    "engine/Log.h": "engine/core/Log.h",
    "engine/Object.h": "engine/core/Object.h",
    "engine/ParticleSystem.h": "engine/core/ParticleSystem.h",
    "engine/Prefab.h": "engine/core/Prefab.h",
    "engine/Random.h": "engine/core/Random.h",
    "engine/Rect.h": "engine/core/Rect.h",
    "engine/Resources.h": "engine/core/Resources.h",
    "engine/Routine.h": "engine/core/Routine.h",
    "engine/Runtime.h": "engine/core/Runtime.h",
    "engine/RuntimeService.h": "engine/core/RuntimeService.h",
    "engine/Scene.h": "engine/core/Scene.h",
    "engine/SettingsStore.h": "engine/core/SettingsStore.h",
    "engine/SpriteMaterial.h": "engine/core/SpriteMaterial.h",
    "engine/SpriteRenderer.h": "engine/core/SpriteRenderer.h",
    "engine/Time.h": "engine/core/Time.h",
    "engine/Transform.h": "engine/core/Transform.h",
    "engine/UIEvent.h": "engine/core/UIEvent.h",
    "engine/UpdateClock.h": "engine/core/UpdateClock.h",
    "engine/Vector2.h": "engine/core/Vector2.h",
    # physics
    "engine/BoxCollider2D.h": "engine/physics/BoxCollider2D.h",
    "engine/CapsuleCollider2D.h": "engine/physics/CapsuleCollider2D.h",
    "engine/CircleCollider2D.h": "engine/physics/CircleCollider2D.h",
    "engine/Collider2D.h": "engine/physics/Collider2D.h",
    "engine/PhysicsWorld.h": "engine/physics/PhysicsWorld.h",
    "engine/Rigidbody2D.h": "engine/physics/Rigidbody2D.h",
    # bullets
    "engine/Bullet.h": "engine/bullets/Bullet.h",
    "engine/BulletEmitter.h": "engine/bullets/BulletEmitter.h",
    "engine/BulletPattern.h": "engine/bullets/BulletPattern.h",
    # animation
    "engine/AnimationCurve.h": "engine/animation/AnimationCurve.h",
    "engine/AnimationEvent.h": "engine/animation/AnimationEvent.h",
    "engine/AnimationEventReceiver.h": "engine/animation/AnimationEventReceiver.h",
    "engine/Animator.h": "engine/animation/Animator.h",
    "engine/AnimatorController.h": "engine/animation/AnimatorController.h",
    "engine/AnimatorStateBehaviour.h": "engine/animation/AnimatorStateBehaviour.h",
    "engine/AnimatorSystem.h": "engine/animation/AnimatorSystem.h",
    "engine/PlayableBehaviour.h": "engine/animation/PlayableBehaviour.h",
    "engine/SpriteLibrary.h": "engine/animation/SpriteLibrary.h",
    "engine/SpriteLibraryAsset.h": "engine/animation/SpriteLibraryAsset.h",
    "engine/SpriteResolver.h": "engine/animation/SpriteResolver.h",
    "engine/TimelineAsset.h": "engine/animation/TimelineAsset.h",
    "engine/TimelineClip.h": "engine/animation/TimelineClip.h",
    "engine/TimelinePlayer.h": "engine/animation/TimelinePlayer.h",
    "engine/TimelineTrack.h": "engine/animation/TimelineTrack.h",
    "engine/TimelineUpdater.h": "engine/animation/TimelineUpdater.h",
    "engine/TrackMixer.h": "engine/animation/TrackMixer.h",
    # audio
    "engine/AudioBackend.h": "engine/audio/AudioBackend.h",
    "engine/AudioClip.h": "engine/audio/AudioClip.h",
    "engine/AudioLog.h": "engine/audio/AudioLog.h",
    "engine/AudioMixer.h": "engine/audio/AudioMixer.h",
    "engine/AudioSource.h": "engine/audio/AudioSource.h",
    "engine/SoundBank.h": "engine/audio/SoundBank.h",
    "engine/SoundInstance.h": "engine/audio/SoundInstance.h",
    # ui
    "engine/Button.h": "engine/ui/Button.h",
    "engine/Canvas.h": "engine/ui/Canvas.h",
    "engine/CanvasGroup.h": "engine/ui/CanvasGroup.h",
    "engine/CanvasPoint.h": "engine/ui/CanvasPoint.h",
    "engine/ContentSizeFitter.h": "engine/ui/ContentSizeFitter.h",
    "engine/EventSystem.h": "engine/ui/EventSystem.h",
    "engine/EventTrigger.h": "engine/ui/EventTrigger.h",
    "engine/Graphic.h": "engine/ui/Graphic.h",
    "engine/Image.h": "engine/ui/Image.h",
    "engine/Input.h": "engine/ui/Input.h",
    "engine/InputField.h": "engine/ui/InputField.h",
    "engine/LayoutGroup.h": "engine/ui/LayoutGroup.h",
    "engine/PointerHandler.h": "engine/ui/PointerHandler.h",
    "engine/RectMask2D.h": "engine/ui/RectMask2D.h",
    "engine/RectTransform.h": "engine/ui/RectTransform.h",
    "engine/ScrollRect.h": "engine/ui/ScrollRect.h",
    "engine/Selectable.h": "engine/ui/Selectable.h",
    "engine/Slider.h": "engine/ui/Slider.h",
    "engine/Text.h": "engine/ui/Text.h",
    "engine/Toggle.h": "engine/ui/Toggle.h",
    "engine/TouchJoystick.h": "engine/ui/TouchJoystick.h",
    "engine/Typewriter.h": "engine/ui/Typewriter.h",
    "engine/UIDriver.h": "engine/ui/UIDriver.h",
    "engine/UIFactory.h": "engine/ui/UIFactory.h",
    # tween
    "engine/Ease.h": "engine/tween/Ease.h",
    "engine/Sequence.h": "engine/tween/Sequence.h",
    "engine/Tween.h": "engine/tween/Tween.h",
    "engine/TweenAnimation.h": "engine/tween/TweenAnimation.h",
    "engine/TweenManager.h": "engine/tween/TweenManager.h",
    "engine/Tweener.h": "engine/tween/Tweener.h",
    "engine/Tweens.h": "engine/tween/Tweens.h",
}

INCLUDE = re.compile(r'^#include "(engine/[^"]+)"')


def rewrite(lines):
    out, run, changed = [], [], False

    def flush():
        nonlocal run, changed
        out.extend(sorted(run) if changed else run)
        run, changed = [], False

    for line in lines:
        match = INCLUDE.match(line)
        if not match:
            flush()
            out.append(line)
            continue
        old = match.group(1)
        if old in MOVES:
            line = line.replace(old, MOVES[old], 1)
            changed = True
        run.append(line)
    flush()
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    count = 0
    for folder in FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", newline="") as f:
                    lines = f.readlines()
                new = rewrite(lines)
                if new != lines:
                    with open(path, "w", encoding="utf-8", newline="") as f:
                        f.writelines(new)
                    count += 1
    print(f"move_engine_includes: {count} files rewritten")


if __name__ == "__main__":
    main()
