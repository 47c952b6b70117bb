#!/usr/bin/env python3
"""Bakes the recipes in assets/sounds and the scores in assets/music."""

import argparse
import hashlib
import os
import re
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import recipes
import scores
import sox
from sox import BakeError

NOTICE = "// Generated from assets/sounds and assets/music.\n\n"


def read_sources(assets):
    sources = {}
    for source in recipes.read(assets / "sounds") + scores.read(assets / "music"):
        if not re.fullmatch(r"snd_\w+", source.name, re.ASCII):
            raise BakeError(f"{source.place}: the name {source.name} does not start with snd_")
        if source.name in sources:
            raise BakeError(f"{source.place}: {source.name} is also in {sources[source.name].place}")
        sources[source.name] = source
    return [sources[name] for name in sorted(sources)]


def write_if_changed(path, content):
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def write_names(sources, folder):
    def each(line):
        return "".join(line.replace("NAME", source.name) + "\n" for source in sources)

    def write(file, opening, body):
        text = f"{NOTICE}{opening}\n\nnamespace pb {{\n\n{body}\n}}  // namespace pb\n"
        write_if_changed(folder / file, text.encode())

    all_sounds = "std::span<const Sound* const> allSounds()"
    write("sounds.h", '#pragma once\n\n#include "runtime/assets.h"',
          each("extern const Sound NAME;") + f"\n{all_sounds};\n")
    write("sounds.cpp", '#include "sounds.h"',
          each('constinit const Sound NAME{"NAME"};')
          + f"\n{all_sounds} {{\n  static constexpr const Sound* kAll[] = {{\n"
          + each("      &NAME,") + "  };\n  return kAll;\n}\n")


def cache_folder(fallback):
    """Where baked sounds are kept by the hash of what made them, for all build folders to share."""
    try:
        folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "plumbreeze" / "sounds"
        folder.mkdir(parents=True, exist_ok=True)
        if os.access(folder, os.W_OK):
            return folder
    except (OSError, RuntimeError):
        pass
    fallback.mkdir(parents=True, exist_ok=True)
    return fallback


def write_samples(sources, folder, soundfont, report):
    cache = cache_folder(report.parent / "cache")
    tools = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    tools += f"{soundfont.name} {soundfont.stat().st_size}".encode()

    def bake(source):
        baked = cache / (hashlib.sha256(tools + repr(source).encode()).hexdigest()[:32] + source.suffix)
        levels = baked.with_suffix(".txt")
        if not (baked.exists() and levels.exists()):
            # Renaming into place keeps a bake that runs beside this one from reading half a file.
            with tempfile.TemporaryDirectory(dir=cache) as name:
                scratch = Path(name)
                try:
                    source.render(scratch, scratch / baked.name, soundfont)
                    found = sox.measure(scratch / baked.name)
                except BakeError as error:
                    raise BakeError(f"{source.place}: {source.name}: {error}") from None
                (scratch / levels.name).write_text("".join(f"{value:9.2f}" for value in found))
                for path in (baked, levels):
                    (scratch / path.name).replace(path)
        write_if_changed(folder / (source.name + source.suffix), baked.read_bytes())
        return f"{source.name:28}{levels.read_text()}\n"

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rows = list(pool.map(bake, sources))
    wanted = {source.name + source.suffix for source in sources}
    for path in folder.glob("snd_*"):
        if path.name not in wanted:
            path.unlink()
    report.write_text(" " * 28 + "".join(f"{title:>9}" for title in sox.Levels._fields) + "\n" + "".join(rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, required=True)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("names", help="write sounds.h and sounds.cpp").add_argument("folder", type=Path)
    samples = commands.add_parser("samples", help="write a file for each sound")
    samples.add_argument("folder", type=Path)
    samples.add_argument("--soundfont", type=Path, required=True)
    samples.add_argument("--report", type=Path, required=True, help="where to write the table of levels")
    options = parser.parse_args()
    try:
        sources = read_sources(options.assets)
        if options.command == "names":
            write_names(sources, options.folder)
        else:
            write_samples(sources, options.folder, options.soundfont, options.report)
    except (BakeError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
