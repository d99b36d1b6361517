#!/usr/bin/env python3
"""Writes the dice board's three tables into content/diceboard/.

The board has 36 blocks and twelve levels. Each level lays the same kinds of reward around the ring, each worth more
than on the level before: currencies on most blocks, balls and boxes between them, a timed ride on three sides and a
creature in three corners. Row 0 is the start block, which never pays; row 35 is what landing on the start pays, so it
is the best block of the ring. Run it from the project's root after changing a number here.
"""
import json
import pathlib

LEVELS = 12
FOOD, COIN, DIAMOND = 100, 101, 102
NORMAL_BOX, RARE_BOX, LEGEND_BOX = 103, 104, 105
BUDDY_BALL, STAR_BALL, CROWN_BALL = 106, 107, 108
ROD, BICYCLE, SCOOTER = 109, 110, 111

# The creatures of blocks 9, 18 and 27, from the common to the sought-after as the levels rise.
CORNER_SPECIES = [
    [0, 14, 7],
    [1, 15, 9],
    [3, 19, 12],
    [4, 20, 8],
    [5, 17, 11],
    [6, 21, 13],
    [25, 18, 26],
    [28, 33, 36],
    [11, 18, 25],
    [13, 29, 33],
    [22, 23, 24],
    [22, 23, 24],
]


def ring(level):
    """The 36 rows of a level, from the start block round the ring."""
    grow = 1 + 0.5 * level
    coins = lambda n: (COIN, int(round(n * grow / 10.0)) * 10)
    food = lambda n: (FOOD, int(round(n * grow / 10.0)) * 10)
    diamonds = lambda n: (DIAMOND, n + 2 * level)
    balls = lambda kind, n: (kind, n + level // 2)
    corner = lambda k: (CORNER_SPECIES[level][k], 4 + 5 * level)
    # Rides last longer as the levels rise; the last level gives the scooter for good.
    ride = lambda kind, minutes: (kind, 0 if level == LEVELS - 1 and kind == SCOOTER else minutes * (1 + level))
    rows = [
        coins(100),                                  # the start block, never paid
        coins(150), food(120), balls(BUDDY_BALL, 3), coins(200), food(160), diamonds(3), coins(250),
        (NORMAL_BOX, 1),
        corner(0),                                   # block 9, a corner
        food(200), coins(300), balls(STAR_BALL, 2), ride(ROD, 60), coins(350), food(240), diamonds(5),
        (NORMAL_BOX, 1 + level // 4),
        corner(1),                                   # block 18
        coins(400), food(280), balls(BUDDY_BALL, 5), ride(BICYCLE, 30), coins(450), diamonds(8), food(320),
        (RARE_BOX, 1),
        corner(2),                                   # block 27
        coins(500), balls(CROWN_BALL, 1), food(400), ride(SCOOTER, 30), coins(600), diamonds(10),
        (RARE_BOX if level < 6 else LEGEND_BOX, 1),
        diamonds(15),                                # block 35, also paid for landing on the start
    ]
    assert len(rows) == 36, len(rows)
    return rows


def main():
    root = pathlib.Path(__file__).resolve().parents[2] / "content" / "diceboard"
    rewards = []
    for level in range(LEVELS):
        for block, (item, value) in enumerate(ring(level)):
            rewards.append({"round": level, "block1": block, "item": item, "value": value})
    # Laps that leave levels 0 to 10: quick at first, slower later.
    laps = [{"roundID": level, "count": count} for level, count in enumerate([1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5])]
    # Roll milestones: Turn is the key of a claim, so each differs. Equipment lasts Value hours (0 for good).
    milestones = [
        {"Turn": 5, "Item": COIN, "Value": 500},
        {"Turn": 10, "Item": FOOD, "Value": 400},
        {"Turn": 20, "Item": BUDDY_BALL, "Value": 5},
        {"Turn": 30, "Item": DIAMOND, "Value": 20},
        {"Turn": 50, "Item": NORMAL_BOX, "Value": 2},
        {"Turn": 75, "Item": BICYCLE, "Value": 24},
        {"Turn": 100, "Item": 112, "Value": 0},
        {"Turn": 150, "Item": STAR_BALL, "Value": 5},
        {"Turn": 200, "Item": RARE_BOX, "Value": 2},
        {"Turn": 250, "Item": 113, "Value": 24},
        {"Turn": 300, "Item": 114, "Value": 0},
        {"Turn": 400, "Item": CROWN_BALL, "Value": 3},
        {"Turn": 500, "Item": LEGEND_BOX, "Value": 1},
        {"Turn": 700, "Item": 24, "Value": 29},
    ]
    for name, rows in (("rewards", rewards), ("laps", laps), ("milestones", milestones)):
        text = "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"
        (root / f"{name}.board.json").write_text(text)
    write_ring(root)


# The ring is 7 blocks across and 13 deep, walked from the near left corner: right, away, left and back.
COLUMNS, ROWS, PITCH = 7, 13, 1.6


def ring_cells():
    cells = [(c, 0) for c in range(COLUMNS)]
    cells += [(COLUMNS - 1, r) for r in range(1, ROWS)]
    cells += [(c, ROWS - 1) for c in range(COLUMNS - 2, -1, -1)]
    cells += [(0, r) for r in range(ROWS - 2, 0, -1)]
    assert len(cells) == 36, len(cells)
    return cells


def write_ring(root):
    blocks = []
    for index, (c, r) in enumerate(ring_cells()):
        x = round((c - (COLUMNS - 1) / 2) * PITCH, 3)
        z = round((r - (ROWS - 1) / 2) * PITCH, 3)
        blocks.append({"name": f"B{index:02}", "position": [x, 0, z], "RewardBlock": {}})
    text = ("// The 36 places of the board in walking order, written by tools/content/diceboard.py.\n"
            + '{"children": [\n' + ",\n".join(json.dumps(block) for block in blocks) + "]}\n")
    (root / "ring.template.json").write_text(text)


if __name__ == "__main__":
    main()
