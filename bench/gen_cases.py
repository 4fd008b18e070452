#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the benchmark cases as the program reads them, the same on every machine.

Usage: gen_cases.py FOLDER

  capacity_history.txt  50,000 draws: the full draw table
  capacity_bets.txt     100,001 six-number bets: the full bet table
  mixed_history.txt     10,000 draws
  mixed_bets.txt        10,000 bets of sizes 6..19
  real_bets.txt         1,000 bets of sizes 6..19, for the real history
  standin_history.txt   1,238 synthetic draws, standing in for the real history where a clone
                        has none beside it
"""

import os
import random
import sys


class Numbers:
    """Distinct numbers 1..45 from a fixed seed, by modulo draws on raw 32-bit words, whose
    sequence Python keeps from version to version."""

    def __init__(self, seed):
        self._random = random.Random(seed)

    def below(self, bound):
        return self._random.getrandbits(32) % bound

    def pick(self, count):
        pool = list(range(1, 46))
        for i in range(count):
            j = i + self.below(45 - i)
            pool[i], pool[j] = pool[j], pool[i]
        return pool[:count]


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines))
        out.write("\n")


def history(numbers, draws):
    return [f"{d} " + " ".join(map(str, sorted(numbers.pick(6)))) for d in range(1, draws + 1)]


def bets(numbers, count, sizes):
    lines = []
    for _ in range(count):
        size = sizes[0] + numbers.below(sizes[1] - sizes[0] + 1)
        lines.append(" ".join(map(str, numbers.pick(size))))
    return lines


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "capacity_history.txt"), history(Numbers(1), 50000))
    write(os.path.join(folder, "capacity_bets.txt"), bets(Numbers(2), 100001, (6, 6)))
    write(os.path.join(folder, "mixed_history.txt"), history(Numbers(3), 10000))
    write(os.path.join(folder, "mixed_bets.txt"), bets(Numbers(4), 10000, (6, 19)))
    write(os.path.join(folder, "real_bets.txt"), bets(Numbers(5), 1000, (6, 19)))
    write(os.path.join(folder, "standin_history.txt"), history(Numbers(6), 1238))


if __name__ == "__main__":
    main()
