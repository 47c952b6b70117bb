"""A broken recipe or score stops the bake with one line that names its file. Takes the sound font's path."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake_sound" / "bake.py"
TUNE = "X:1\nT:Tune\n% sound snd_a -20\n{}M:4/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n"

BROKEN = [
    ("sounds/a.txt", "sound snd_a -20\n  0 0 gong C5\n", "a.txt:2: there is no voice 'gong'"),
    ("sounds/a.txt", "sound snd_a -20\n  0 loud synth 1 sine 440\n", "a.txt:2: 'loud' is not a number"),
    ("sounds/a.txt", "sound snd_a -20\n  0 0 synth 1 sine 440 wobble\n", "a.txt:1: snd_a: sox"),
    ("sounds/a.txt", "sound snd_a -20\n  0 0 synth 1 sine 440\n" * 2, "a.txt:3: snd_a is also in"),
    ("music/a.abc", TUNE.format("", "CDEF|CDE|CDEF|C4|"), "a.abc: snd_a: Warning"),
    ("music/a.abc", TUNE.format("% loop 4 bars\n", "CDEF|C4|"), "a.abc: snd_a: the loop is 2.0 bars long"),
]


class BrokenSources(unittest.TestCase):
    def test_each_is_reported_with_its_file(self):
        for file, text, message in BROKEN:
            with self.subTest(message), tempfile.TemporaryDirectory() as name:
                folder = Path(name)
                (folder / file).parent.mkdir()
                (folder / file).write_text(text)
                done = subprocess.run(
                    [sys.executable, "-B", BAKE, "--assets", folder, "samples", folder / "baked",
                     "--soundfont", sys.argv[1], "--report", folder / "levels.txt"],
                    env=os.environ | {"XDG_CACHE_HOME": name}, capture_output=True, text=True)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(message, done.stderr)
                self.assertEqual(done.stderr.count("\n"), 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
