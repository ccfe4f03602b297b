#!/usr/bin/env python3
"""Checks that the includes between the folders of a layered tree point one way only.

Each table below names a top folder and its subfolders bottom first. A file in one of those
subfolders may include its own subfolder and the ones before it in the table; an include of a later
subfolder, of one missing from the table, or of a file lying directly in the top folder is an error,
and so is a file lying directly in the top folder. Between the top folders, each may include only
the ones BELOW names for it.

    python3 scripts/check_layers.py [ROOT]     (ROOT: the project root, by default this script's)

Prints one line per offending include (file, line, what it includes, why not) and exits 1 if any.
"""
import os
import re
import sys

LAYERS = {
    # The window back end is the top of the engine: it may use every module, and none may use it.
    # The speaker (the sound device) plays what the audio module asks.
    "engine": ["core", "physics", "bullets", "animation", "audio", "ui", "tween", "speaker", "window"],
    # The game's subsystem folders, bottom first: the shared types low, the scene's assembly on top.
    "game": ["tools", "common", "ui", "frame", "data", "holdings", "combat", "stage", "heroes", "gear", "shop",
             "quests", "live", "assembly"],
}
# The top folders each top folder may include besides itself.
BELOW = {
    "engine": [],
    "platform": ["engine"],
    "game": ["engine", "platform"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_of(path):
    """The subfolder of a path below its top folder, or None for a file directly in the top folder."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else None


def check_file(top, order, path, problems):
    own = module_of(path)
    # A folder without a table (platform/) has no modules: only its includes of other top folders count.
    if order is not None:
        if own is None:
            problems.append(f"{path}: lies directly in {top}/, outside every module of the table")
            return
        if own not in order:
            problems.append(f"{path}: its folder {top}/{own} is not in the table of {top}")
            return
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            target_top = target.split("/")[0]
            if target_top in BELOW and target_top != top and target_top not in BELOW[top]:
                problems.append(f"{path}:{number}: includes {target}: {top}/ never includes {target_top}/")
                continue
            if target_top != top or order is None:
                continue
            other = module_of(target)
            if other is None:
                why = f"a file directly in {top}/ belongs to no module"
            elif other not in order:
                why = f"{top}/{other} is not in the table of {top}"
            elif order.index(other) > order.index(own):
                why = f"{top}/{other} is above {top}/{own}"
            else:
                continue
            problems.append(f"{path}:{number}: includes {target}: {why}")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.chdir(root)
    problems = []
    for top in BELOW:
        order = LAYERS.get(top)
        for base, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                if name.endswith((".h", ".hpp", ".cpp")):
                    check_file(top, order, os.path.join(base, name).replace(os.sep, "/"), problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
