"""Effects made of layered sox chains. assets/sounds/README.md describes the recipes."""

import re
from dataclasses import dataclass, field

import sox
from sox import BakeError

HEADROOM_DB = -18  # Lets many layers add up without clipping.
NOTES = {
    f"{letter}{octave}": 440 * 2 ** (octave - 4 + semitones / 12)
    for letter, semitones in zip("CDEFGAB", (-9, -7, -5, -4, -2, 0, 2))
    for octave in range(1, 9)
}


@dataclass
class Block:
    """A `sound` or a `voice` as it is written; each line of the body keeps its place for messages."""

    place: str
    name: str
    parameters: list
    body: list = field(default_factory=list)


@dataclass
class Recipe:
    place: str = field(repr=False)
    name: str
    level: float
    layers: list  # Each a sox chain that starts from nothing.
    finish: list  # The chain that the mix goes through.
    suffix = ".wav"

    def render(self, scratch, output, _soundfont):
        parts = [scratch / f"layer{index}.wav" for index in range(len(self.layers))]
        for part, chain in zip(parts, self.layers):
            sox.sox("-r", sox.RATE, "-c", "1", "-n", *sox.FLOAT, part, *chain)
        mixed = scratch / "mixed.wav"
        sox.mix(parts, mixed, ["pad", "0", "1.5", *self.finish, "channels", "1"])
        sox.write_effect(mixed, output, self.level)


def read(folder):
    """Every recipe in the folder. A voice serves all of its files."""
    blocks = {"sound": [], "voice": []}
    for path in sorted(folder.glob("*.txt")):
        block = None
        for row, line in enumerate(path.read_text().splitlines(), 1):
            place, words = f"{path}:{row}", line.partition("#")[0].split()
            if not words:
                continue
            if block and line[0].isspace():
                block.body.append((place, words))
            elif words[0] in blocks and len(words) > 1:
                block = Block(place, words[1], words[2:])
                blocks[words[0]].append(block)
            else:
                raise BakeError(f"{place}: expected 'sound NAME LEVEL' or 'voice NAME PARAMETERS'")
    voices = {voice.name: voice for voice in blocks["voice"]}
    return [_recipe(block, voices) for block in blocks["sound"]]


def _recipe(block, voices):
    if len(block.parameters) != 1:
        raise BakeError(f"{block.place}: expected 'sound NAME LEVEL'")
    finish = [word for _, words in block.body if words[0] == "then" for word in words[1:]]
    lines = [(place, words) for place, words in block.body if words[0] != "then"]
    layers = list(_layers(lines, voices, {}, 0, HEADROOM_DB))
    if not layers:
        raise BakeError(f"{block.place}: {block.name} has no layers")
    return Recipe(block.place, block.name, _number(block.place, block.parameters[0], {}), layers, finish)


def _layers(lines, voices, values, start, gain):
    for place, words in lines:
        if len(words) < 3:
            raise BakeError(f"{place}: expected 'START GAIN' and then a voice or a synth chain")
        layer_start = start + _number(place, words[0], values)
        layer_gain = gain + _number(place, words[1], values)
        name, arguments = words[2], words[3:]
        if name == "synth":
            chain = [re.sub(r"\{.*?\}", lambda m: f"{_number(place, m[0], values):g}", w) for w in arguments]
            yield ["synth", *chain, "gain", f"{layer_gain:g}", "pad", f"{layer_start:g}"]
            continue
        voice = voices.get(name)
        if not voice or len(arguments) != len(voice.parameters):
            raise BakeError(f"{place}: there is no voice '{name}' of {len(arguments)} parameters")
        bound = {key: _number(place, word, values) for key, word in zip(voice.parameters, arguments)}
        others = {key: other for key, other in voices.items() if other is not voice}
        yield from _layers(voice.body, others, bound, layer_start, layer_gain)


def _number(place, word, values):
    """The value of arithmetic over numbers, note names and a voice's parameters."""
    names = NOTES | values
    arithmetic = re.sub(r"[A-Za-z]\w*", lambda m: str(names.get(m[0], "?")), word.strip("{}"))
    try:
        if re.fullmatch(r"[\d.+*/()-]+", arithmetic):
            return float(eval(arithmetic))
    except (SyntaxError, TypeError, ZeroDivisionError):
        pass
    raise BakeError(f"{place}: '{word}' is not a number")
