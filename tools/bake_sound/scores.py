"""Jingles and music from ABC scores. assets/sounds/README.md describes the two lines that we add to ABC."""

import re
import struct
from dataclasses import dataclass, field

import sox
from sox import BakeError

TAIL_BEATS = 10  # Time for the last notes and the reverb to die away.
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.5,
    "synth.reverb.level": 0.6,
}


@dataclass
class Score:
    place: str = field(repr=False)
    name: str
    level: float
    bars: int  # The length of a loop; 0 for a jingle.
    text: str

    @property
    def suffix(self):
        return ".ogg" if self.bars else ".wav"

    def render(self, scratch, output, soundfont):
        played = self._play(scratch, soundfont)
        if not self.bars:
            sox.write_effect(played, output, self.level)
            return
        # What still rings after the last bar is laid under the first, so the seam is like any bar line.
        body, tail, loop = (scratch / f"{part}.wav" for part in ("body", "tail", "loop"))
        length = f"{round(self._seconds() * sox.RATE)}s"
        sox.sox(played, body, "trim", "0", length)
        sox.sox(played, tail, "trim", length)
        sox.mix([body, tail], loop)
        sox.write_loop(loop, output, self.level)

    def _metre(self):
        """The quarter notes in a bar and in a minute."""
        metre = re.search(r"^M:(\d+)/4$", self.text, re.M)
        tempo = re.search(r"^Q:1/4=(\d+)$", self.text, re.M)
        if not metre or not tempo:
            raise BakeError("expected lines like 'M:4/4' and 'Q:1/4=120'")
        return int(metre[1]), int(tempo[1])

    def _seconds(self):
        beats, tempo = self._metre()
        return self.bars * beats * 60 / tempo

    def _play(self, scratch, soundfont):
        source, midi, played = (scratch / f"score.{kind}" for kind in ("abc", "mid", "wav"))
        source.write_text(self.text)
        # abc2midi exits happily after a short bar or voices of unequal length, so its words decide.
        complaint = re.search(r"^(Error|Warning).*", sox.run("abc2midi", source, "-o", midi), re.M)
        if complaint:
            raise BakeError(complaint[0])
        data = midi.read_bytes()
        beats = _length_in_beats(data)
        if self.bars and round(beats / self._metre()[0]) != self.bars:
            raise BakeError(f"the loop is {beats / self._metre()[0]:.1f} bars long, not {self.bars}")
        midi.write_bytes(_lengthened(data, beats + TAIL_BEATS))
        settings = [word for key, value in SYNTH_SETTINGS.items() for word in ("-o", f"{key}={value}")]
        sox.run("fluidsynth", "-niq", *settings, "-r", sox.RATE, "-O", "float", "-F", played, soundfont, midi)
        return played


def read(folder):
    """Every tune in the folder; a file may hold several."""
    scores = []
    for path in sorted(folder.glob("*.abc")):
        tunes = re.split(r"^(?=X:)", path.read_text(), flags=re.M)[1:]
        if not tunes:
            raise BakeError(f"{path}: no tune starts with 'X:'")
        for tune in tunes:
            sound = re.search(r"^% sound (\w+) (-\d+)$", tune, re.M)
            if not sound:
                raise BakeError(f"{path}: tune {tune.split()[0]} has no line '% sound NAME LEVEL'")
            loop = re.search(r"^% loop (\d+) bars$", tune, re.M)
            scores.append(Score(str(path), sound[1], float(sound[2]), int(loop[1]) if loop else 0, tune))
    return scores


def _read_quantity(data, at):
    """A variable-length number of a MIDI file, and the position after it."""
    value = 0
    while data[at] & 0x80:
        value, at = value << 7 | data[at] & 0x7F, at + 1
    return value << 7 | data[at], at + 1


def _length_in_beats(data):
    """The longest track of a MIDI file from abc2midi, which gives every event its status byte."""
    tracks, ticks_per_beat = struct.unpack_from(">HH", data, 10)
    longest, at = 0, 14
    for _ in range(tracks):
        end = at + 8 + struct.unpack_from(">I", data, at + 4)[0]
        ticks, at = 0, at + 8
        while at < end:
            delta, at = _read_quantity(data, at)
            ticks += delta
            if data[at] == 0xFF:
                size, at = _read_quantity(data, at + 2)
                at += size
            else:
                at += 2 if data[at] >> 4 in (0xC, 0xD) else 3
        longest = max(longest, ticks)
    return longest / ticks_per_beat


def _lengthened(data, beats):
    """The file with one more, empty track of that length: the synthesiser stops when the tracks do."""
    tracks, ticks_per_beat = struct.unpack_from(">HH", data, 10)
    ticks = round(beats * ticks_per_beat)
    delta = bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])
    track = delta + b"\xff\x2f\x00"
    header = data[:8] + struct.pack(">HH", 1, tracks + 1)
    return header + data[12:] + b"MTrk" + struct.pack(">I", len(track)) + track
