#!/usr/bin/env python3
"""Writes the built-in ball-sort levels and challenges into content/ballsort/.

Each level is drawn from a seed of its own and kept only when the search below solves it without a bought tube, so a
run gives the same files every time. Difficulty rises with the number: more colours, then taller tubes. The bake
proves them solvable again.

    tools/content/make_sort_levels.py
"""
import json
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "content" / "ballsort"
LEVELS = 73
CHALLENGES = 14
MOST_COLOURS = 12
MOST_STATES = 60000


def solve(tubes, height):
    """The moves that sort the tubes, or None when the search gives up."""
    start = tuple(tuple(t) for t in tubes)
    seen = set()
    path = []

    def done(state):
        return all(not t or (len(t) == height and len(set(t)) == 1) for t in state)

    def key(state):
        return tuple(sorted(state))

    def search(state):
        if done(state):
            return True
        k = key(state)
        if k in seen or len(seen) > MOST_STATES:
            return False
        seen.add(k)
        moves = []
        for a, src in enumerate(state):
            if not src:
                continue
            # A tube of one colour never needs to move into an empty one.
            if len(set(src)) == 1 and any(not t for t in state):
                only_empty = True
            else:
                only_empty = False
            for b, dst in enumerate(state):
                if a == b or len(dst) >= height:
                    continue
                if dst and dst[-1] != src[-1]:
                    continue
                if not dst and only_empty:
                    continue
                # Prefer moves onto a matching colour.
                moves.append((0 if dst else 1, a, b))
        moves.sort()
        tried_empty = False
        for _, a, b in moves:
            if not state[b]:
                if tried_empty:
                    continue
                tried_empty = True
            nxt = list(state)
            nxt[b] = state[b] + (state[a][-1],)
            nxt[a] = state[a][:-1]
            path.append((a, b))
            if search(tuple(nxt)):
                return True
            path.pop()
        return False

    import sys
    sys.setrecursionlimit(100000)
    return list(path) if search(start) else None


def trivially_sorted(tubes, height):
    return any(len(t) == height and len(set(t)) == 1 for t in tubes)


def draw(rng, colours, height, empties):
    balls = [c for c in range(colours) for _ in range(height)]
    while True:
        rng.shuffle(balls)
        tubes = [balls[i * height:(i + 1) * height] for i in range(colours)]
        if not trivially_sorted(tubes, height):
            return tubes + [[] for _ in range(empties)]


def make(seed, colours, height, empties, least_moves):
    rng = random.Random(seed)
    palette = list(range(MOST_COLOURS))
    while True:
        tubes = draw(rng, colours, height, empties)
        moves = solve(tubes, height)
        if moves is not None and len(moves) >= least_moves:
            break
    # The colours of a level are a random pick of the palette, so that every colour gets played.
    rng.shuffle(palette)
    return [[palette[c] for c in t] for t in tubes], len(moves)


def text(index, tubes):
    level = {"levelIndex": index, "colorCount": len({c for t in tubes for c in t}), "cotCount": len(tubes),
             "cots": [{"hoops": t} for t in tubes if t]}
    return json.dumps(level, separators=(",", ":")) + "\n"


def plan_level(n):
    """Colours, height and the least moves of level n."""
    if n <= 4:
        return 3, 4, 0
    if n <= 10:
        return 4, 4, 6
    if n <= 20:
        return 5 + (n - 11) // 5, 4, 10
    if n <= 35:
        return 7 + (n - 21) // 5, 4, 16
    if n <= 50:
        return 8 + (n - 36) // 5, 5, 24
    return min(MOST_COLOURS, 10 + (n - 51) // 8), 5, 30


def main():
    (ROOT / "LevelString").mkdir(parents=True, exist_ok=True)
    (ROOT / "LevelSpecial").mkdir(parents=True, exist_ok=True)
    # The first level is the lesson: tube 1's top ball goes onto tube 0, and nothing can go wrong after that.
    first = [[0, 0, 0], [1, 1, 1, 0], [1]]
    (ROOT / "LevelString" / "Level1.sort.json").write_text(text(1, first))
    for n in range(2, LEVELS + 1):
        colours, height, least = plan_level(n)
        tubes, moves = make(1000 + n, colours, height, 2, least)
        (ROOT / "LevelString" / f"Level{n}.sort.json").write_text(text(n, tubes))
        print(f"level {n}: {colours} colours, height {height}, solved in {moves} moves")
    for n in range(1, CHALLENGES + 1):
        colours = min(MOST_COLOURS, 6 + n // 2)
        tubes, moves = make(5000 + n, colours, 5, 2, 20 + 2 * n)
        (ROOT / "LevelSpecial" / f"Levelc{n}.sort.json").write_text(text(n, tubes))
        print(f"challenge {n}: {colours} colours, solved in {moves} moves")


if __name__ == "__main__":
    main()
