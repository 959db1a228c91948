#!/usr/bin/env python3
"""pitch_sequence.py RECORDING: checks that a recording of the whole curve played aloud
falls in pitch from left to right.

RECORDING is raw 16-bit little-endian stereo at 44100 Hz, as parec records a sink's
monitor. The sounding part is cut into tenths; each tenth's pitch is measured from its
zero crossings, and its place from the loudness of the two channels. It must last about
as long as the program plays the curve, start high, never rise by more than the
measurement's own error, end at least an octave lower, and move from left to right.
Prints the measured sequence either way; exits 1 when a check fails.
"""
import struct
import sys

RATE = 44100
PLAYED_SECONDS = 2.5


def main(path):
    data = open(path, "rb").read()
    frames = len(data) // 4
    samples = struct.unpack(f"<{2 * frames}h", data[: 4 * frames])
    left, right = samples[0::2], samples[1::2]
    mixed = [l + r for l, r in zip(left, right)]
    # Where it sounds: from the first to the last 10 ms louder than a whisper.
    block = RATE // 100
    loud = [i for i in range(0, frames - block, block)
            if max(abs(v) for v in mixed[i:i + block]) > 1000]
    if not loud:
        print("nothing was heard")
        return 1
    start, end = loud[0], loud[-1] + block
    seconds = (end - start) / RATE
    tenth = (end - start) // 10
    pitches, pans = [], []
    for k in range(10):
        lo, hi = start + k * tenth, start + (k + 1) * tenth
        crossings = sum(1 for i in range(lo + 1, hi) if (mixed[i - 1] < 0) != (mixed[i] < 0))
        pitches.append(crossings / 2 / ((hi - lo) / RATE))
        l = sum(abs(v) for v in left[lo:hi])
        r = sum(abs(v) for v in right[lo:hi])
        pans.append((r - l) / max(1, r + l))
    print(f"heard {seconds:.2f} s; pitch by tenths (Hz): "
          + " ".join(f"{p:.0f}" for p in pitches))
    print("place by tenths (-1 left, +1 right): " + " ".join(f"{p:+.2f}" for p in pans))
    failures = []
    if abs(seconds - PLAYED_SECONDS) > 0.3:
        failures.append(f"lasted {seconds:.2f} s, not about {PLAYED_SECONDS} s")
    if pitches[0] < 600:
        failures.append(f"started at {pitches[0]:.0f} Hz, not high")
    # The tick where the curve crosses the ratio cursor's level adds a few crossings.
    for k in range(1, 10):
        if pitches[k] > pitches[k - 1] * 1.08:
            failures.append(f"rose from {pitches[k - 1]:.0f} to {pitches[k]:.0f} Hz in tenth {k + 1}")
    if pitches[-1] > pitches[0] / 2:
        failures.append(f"ended at {pitches[-1]:.0f} Hz, not an octave below {pitches[0]:.0f}")
    if not (pans[0] < -0.5 and pans[-1] > 0.5):
        failures.append(f"moved from {pans[0]:+.2f} to {pans[-1]:+.2f}, not left to right")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
