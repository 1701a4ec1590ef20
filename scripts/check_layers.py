#!/usr/bin/env python3
"""Fails on an #include that goes against the layer order of the tree.

Usage: check_layers.py [ROOT]   (ROOT defaults to the folder above this script)

Top folders may include only the top folders listed for them. Inside a layered top folder a file of
sub-folder X may include its own folder and any folder of a LOWER layer; folders that share a layer
may not include each other. Each offending include is printed as "file:line: ..." and the exit
status is 1.
"""

import os
import re
import sys

# What each top folder may include (besides itself). Folders not listed here are not checked.
TOP = {
    "model": [],
    "engine": [],
    "server": ["model"],
    "shell": ["engine", "model"],
    "cards": ["shell", "engine", "model"],
    "show": ["cards", "shell", "engine", "model"],
    "booking": ["show", "cards", "shell", "engine", "model"],
}

# Files that may include more top folders than their own folder: the screen factory makes the screens
# of every screen folder.
TOP_EXCEPTIONS = {
    "shell/ScreenFactory.cpp": ["cards", "booking", "show"],
}

# Layers of a top folder, lowest first; a sub-folder not listed is an error (so a new folder gets a
# place). Files directly in the top folder are its highest layer.
LAYERS = {
    "model": [
        ["core"],
        ["store"],
        ["show"],
        ["cards"],
        ["session"],
        ["codec"],
        ["tables"],
        ["bundle", "net"],
        ["achievements"],
        ["catalogue"],
        ["content"],
        ["playback"],
        ["player"],
        ["progress"],
        ["rivals"],
        ["game"],
        ["records"],
        ["collection"],
        ["shop"],
        ["flavor"],
        ["storylines"],
        ["sim"],
        ["awards", "factions", "stats"],
        ["results"],
        ["rivalshows", "activity"],
        ["cloud"],
        ["booking", "menu"],
        ["tutorial"],
    ],
    "engine": [
        ["core"],
        ["platform", "gfx", "audio"],
        ["tween"],
        ["ui"],
        ["app", "web"],
        ["test"],
    ],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def layer_index(top, sub):
    for i, folders in enumerate(LAYERS[top]):
        if sub in folders:
            return i
    return None


def sub_of(parts):
    """The sub-folder of a path split into parts (None for a file directly in the top folder)."""
    return parts[1] if len(parts) > 2 else None


def check_file(root, rel):
    problems = []
    parts = rel.split("/")
    top = parts[0]
    allowed_tops = set(TOP[top]) | {top} | set(TOP_EXCEPTIONS.get(rel, []))
    own_sub = sub_of(parts)
    if top in LAYERS and own_sub is not None and layer_index(top, own_sub) is None:
        problems.append(f"{rel}:1: folder {top}/{own_sub} has no place in the layer order of {top}/")
        return problems
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if "/" not in target:
                continue  # a file beside this one
            t_parts = target.split("/")
            t_top = t_parts[0]
            if t_top not in TOP and not os.path.isdir(os.path.join(root, t_top)):
                continue  # a library's header
            if t_top not in allowed_tops:
                problems.append(f"{rel}:{number}: includes {target}: {top}/ may not include {t_top}/")
                continue
            if t_top != top or top not in LAYERS:
                continue
            t_sub = sub_of(t_parts)
            if t_sub == own_sub:
                continue
            if own_sub is None:
                continue  # the top folder's own files sit above every sub-folder
            mine = layer_index(top, own_sub)
            if t_sub is None:
                problems.append(f"{rel}:{number}: includes {target}, which lies above every folder of {top}/")
                continue
            theirs = layer_index(top, t_sub)
            if theirs is None:
                problems.append(f"{rel}:{number}: includes {target}: {top}/{t_sub} has no place in the layer order")
            elif theirs > mine:
                problems.append(
                    f"{rel}:{number}: includes {target}: {top}/{t_sub} lies above {top}/{own_sub} in the layer order")
            elif theirs == mine:
                problems.append(
                    f"{rel}:{number}: includes {target}: {top}/{t_sub} and {top}/{own_sub} share a layer and may not "
                    "include each other")
    return problems


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    checked = 0
    for top in sorted(TOP):
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                    problems += check_file(root, rel)
                    checked += 1
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer order ({checked} files checked)")
        return 1
    print(f"layers hold ({checked} files checked)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
