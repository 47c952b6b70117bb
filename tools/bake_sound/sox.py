"""What both kinds of source need: running the sound tools, measuring, and setting the level."""

import re
import subprocess
from typing import NamedTuple

RATE = 44100
PEAK_CEILING_DB = -3
FLOAT = ["-e", "floating-point", "-b", "32"]

# Roughly how the ear weighs a sound: rumble counts for little and brightness for more.
EAR = ["highpass", "90", "treble", "4", "1500"]
# Drops the inaudible end of a decay, and lands what is left on zero.
TRIM_TAIL = "reverse silence 1 0.002 -56d fade h 0.015 reverse".split()


class BakeError(Exception):
    """A fault in a source; the message says where."""


class Levels(NamedTuple):
    seconds: float
    peak: float
    mean: float
    loudest: float  # The loudest tenth of a second.


def run(*command):
    """Runs a tool and returns all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    printed = done.stdout + done.stderr
    if done.returncode != 0:
        raise BakeError(printed.strip().partition("\n")[0] or f"{command[0]} failed")
    return printed


def sox(*arguments):
    # -R makes noise and dither the same in every bake.
    return run("sox", "-R", "-V1", *arguments)


def mix(inputs, output, effects=()):
    weighted = [word for path in inputs for word in ("-v", "1", path)]
    sox(*(["-m"] if len(inputs) > 1 else []), *weighted, *FLOAT, output, *effects)


def measure(path):
    def stats(*effects):
        printed = sox(path, "-n", *effects, "stats", "-w", "0.1")
        return {name: float(value) for name, value in re.findall(r"^(\w.*? (?:dB|s)) +(\S+)", printed, re.M)}

    plain = stats()
    if plain.get("Pk lev dB", -100) <= -100:
        raise BakeError("it is silent")
    # The padding lets the meter settle before a short sound begins.
    loudest = stats("pad", "0.6", "0.6", *EAR)["RMS Pk dB"]
    return Levels(plain["Length s"], plain["Pk lev dB"], stats(*EAR)["RMS lev dB"], loudest)


def write_effect(raw, output, level):
    """Writes a sound that plays once, with its loudest moment at `level` dB as far as its peak allows."""
    trimmed = raw.with_name("trimmed.wav")
    sox(raw, trimmed, "highpass", "30", "gain", "-n", "-6", *TRIM_TAIL)
    found = measure(trimmed)
    sox(trimmed, "-b", "16", output, "gain", min(level - found.loudest, PEAK_CEILING_DB - found.peak))


def write_loop(raw, output, level):
    """Writes a music track with its mean at `level` dB as far as its peak allows."""
    found = measure(raw)
    sox(raw, "-C", "5", output, "gain", min(level - found.mean, PEAK_CEILING_DB - found.peak))
