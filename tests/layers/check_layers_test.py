#!/usr/bin/env python3
"""Plants includes against the layer order in small trees and expects the check to name each one."""

import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]


def run(files):
    """Writes the files (path -> text) into a fresh tree and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


failures = []


def expect(name, files, code, *texts):
    got, out = run(files)
    if got != code or any(t not in out for t in texts):
        failures.append(f"{name}: exit {got} (wanted {code}), output:\n{out}")


BASE = {
    "model/core/Fields.h": "#pragma once\n",
    "model/player/PlayerController.h": '#pragma once\n#include "model/core/Fields.h"\n',
    "engine/ui/Widget.h": "#pragma once\n",
    "engine/tween/Tween.h": "#pragma once\n",
}

expect("a tree that keeps the order passes", BASE, 0, "layers hold")
expect("an upward include inside model/ fails with its file and line",
       {**BASE, "model/core/Random.cpp": '// x\n#include <vector>\n#include "model/player/PlayerController.h"\n'},
       1, "model/core/Random.cpp:3:", "model/player lies above model/core")
expect("engine/ including model/ fails",
       {**BASE, "engine/web/Client.h": '#pragma once\n#include "model/core/Fields.h"\n'},
       1, "engine/web/Client.h:2:", "engine/ may not include model/")
expect("engine/tween including engine/ui fails",
       {**BASE, "engine/tween/Animate.cpp": '#include "engine/ui/Widget.h"\n'},
       1, "engine/tween/Animate.cpp:1:", "engine/ui lies above engine/tween")
expect("two folders of one layer may not include each other",
       {**BASE, "engine/gfx/Image.cpp": '#include "engine/audio/Clip.h"\n', "engine/audio/Clip.h": ""},
       1, "engine/gfx/Image.cpp:1:", "share a layer")
expect("a folder without a place in the order fails",
       {**BASE, "model/newthing/Thing.cpp": "int x;\n"}, 1, "model/newthing has no place")
expect("the model may not reach the screens",
       {**BASE, "model/core/Bad.cpp": '#include "shell/UIScreen.h"\n', "shell/UIScreen.h": ""},
       1, "model/core/Bad.cpp:1:", "model/ may not include shell/")

for f in failures:
    print(f)
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
