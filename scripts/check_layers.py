#!/usr/bin/env python3
"""Fails on an include against the layers: inside game/ a folder includes only the folders below it in
GAME_ORDER (and engine/ and platform/); engine/ and platform/ never include game/. Prints one line per
offending include and exits 1. Run from anywhere: check_layers.py [project root]."""
import os
import re
import sys

# Lowest first; each folder may include itself and the folders before it.
GAME_ORDER = ["tools", "common", "ui", "frame", "data", "holdings", "combat", "stage", "heroes", "gear",
              "shop", "quests", "live", "assembly"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root, top):
    for folder, _, names in os.walk(os.path.join(root, top)):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), root)


def game_folder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else None


def offences(root):
    rank = {name: i for i, name in enumerate(GAME_ORDER)}
    for top in ("game", "engine", "platform"):
        for path in sources(root, top):
            text = open(os.path.join(root, path), encoding="utf-8", errors="replace").read()
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                line = text.count("\n", 0, match.start()) + 1
                if top == "game":
                    own = game_folder(path)
                    if own not in rank:
                        yield path, line, target, f"game/{own or ''} is not a folder of the game's order"
                        continue
                    if target.startswith("game/"):
                        theirs = game_folder(target)
                        if theirs not in rank:
                            yield path, line, target, "not a folder of the game's order"
                        elif rank[theirs] > rank[own]:
                            yield path, line, target, f"{theirs} lies above {own}"
                elif target.startswith("game/"):
                    yield path, line, target, f"{top} never includes the game"
                elif top == "engine" and target.startswith("platform/"):
                    yield path, line, target, "engine never includes platform"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    bad = list(offences(root))
    for path, line, target, why in bad:
        print(f"{path}:{line}: includes {target}: {why}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
