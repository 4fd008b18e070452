#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the synthetic sample data in data/sample/: a draw history "6x45.txt" and a bet list
"bets.txt". Both are made up from a fixed seed, so running this again gives the same files.
With --standin it writes instead a history as long as the real one (1,238 draws), which the
tests use where the real history is not beside the checkout.

Usage: tools/make_sample_data.py [OUTPUT_FOLDER]
       tools/make_sample_data.py --standin FILE
"""

import pathlib
import random
import sys

SEED = 6045
DRAWS = 640
STANDIN_SEED = 1238
STANDIN_DRAWS = 1238
BETS = 320
# Mostly single tickets, some systems of a few extra numbers, and a handful of large ones,
# as a player's list tends to be.
SIZE_WEIGHTS = {6: 55, 7: 12, 8: 10, 9: 6, 10: 5, 11: 3, 12: 3, 13: 1, 14: 1, 15: 1, 16: 1,
                17: 1, 18: 1, 19: 1}


def draw_lines(rng, draws=DRAWS):
    for number in range(1, draws + 1):
        balls = rng.sample(range(1, 46), 6)
        yield " ".join(str(n) for n in [number] + balls)


def bet_lines(rng):
    sizes = list(SIZE_WEIGHTS)
    weights = list(SIZE_WEIGHTS.values())
    for _ in range(BETS):
        size = rng.choices(sizes, weights)[0]
        numbers = sorted(rng.sample(range(1, 46), size))
        yield " ".join(str(n) for n in numbers)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--standin":
        lines = draw_lines(random.Random(STANDIN_SEED), STANDIN_DRAWS)
        pathlib.Path(sys.argv[2]).write_text("\n".join(lines) + "\n", encoding="ascii")
        return
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "data" / "sample")
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    (folder / "6x45.txt").write_text("\n".join(draw_lines(rng)) + "\n", encoding="ascii")
    (folder / "bets.txt").write_text("\n".join(bet_lines(rng)) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
