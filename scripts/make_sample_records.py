#!/usr/bin/env python3
"""Makes the sample record files in tests/data/ that the tests read whole.

    records-utf8.txt  UTF-8, LF line ends
    records-sjis.txt  Shift_JIS (CP932), LF line ends
    records-crlf.txt  UTF-8, CRLF line ends

All three hold the same text: a heading line, blank lines, comment lines and
other lines that are not records, and 200 records of random legal games, one
per line: date, time, black, white and moves, separated by tabs. A move string
names each square as a lowercase column letter and a row digit, run together
("f5d6c3..."); a pass is not written, the same side simply plays again.

The games are mixed so that the readers meet every kind of record:
  - games played until neither side can move, most on a full board, some that
    stop earlier with empty squares left (one side wiped out, or both blocked);
  - games with one or more passes;
  - records that simply stop early, in the middle of a game;
  - dates and times whose two fields are 16, 15 or 13 bytes together
    ("20080926" "00:26:05", "2008/09/26" "00:26", "2008/1/27" "1:23"), since
    the record list puts the black player's name at a byte offset that only
    the 16-byte form lines up with;
  - Japanese player names (kanji, hiragana, katakana, half-width katakana) and
    Latin ones, the program's default names "Black" and "White" among them.

Standard library only, and deterministic: every choice comes from a small
fixed-seed generator of this script's own, so running it again writes the same
bytes on any Python 3.

Usage: python3 scripts/make_sample_records.py [output folder]
"""

import os
import sys

GAME_COUNT = 200

# Every name must survive a round trip through CP932 unchanged, so none uses a
# character whose CP932 mapping is ambiguous (wave dash, full-width minus ...).
JAPANESE_NAMES = [
    "伊藤さくら", "佐藤花子", "鈴木一郎", "高橋健太", "田中美咲", "渡辺翔",
    "山本由美", "中村優子", "小林", "加藤正樹", "吉田真理子", "山田太郎",
    "松本あおい", "井上大輔", "木村", "斎藤ひろし", "清水恵", "森田修",
    "ぴよ", "オセロ名人", "ソフト", "くろねこ", "シロクマ", "ｿﾌﾄ2号",
    "表示太郎", "長谷川", "石川遼子", "前田コウ",
]
LATIN_NAMES = [
    "Black", "White", "tanaka", "Sato", "guest", "Player1", "CPU", "Mori K.",
]

# Board: 10 x 10 cells, index 10 * row + column, rows and columns 1..8 on the
# board and 0 / 9 the ring around it, so that a walk in any direction stops at
# the ring without a bounds check.
EMPTY, WHITE, BLACK, RING = 0, 1, 2, -1
DIRECTIONS = (-11, -10, -9, -1, 1, 9, 10, 11)


class Generator:
    """xorshift64*: fixed and version-independent, unlike the random module's
    internals, which a future Python may change."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= x >> 12
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 27
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF

    def below(self, n):
        """A number in 0..n-1; the bias of a plain modulo is below 2**-50 here."""
        return (self.next() >> 11) % n

    def chance(self, numerator, denominator):
        return self.below(denominator) < numerator

    def pick(self, items):
        return items[self.below(len(items))]


def start_board():
    board = [RING] * 100
    for row in range(1, 9):
        for column in range(1, 9):
            board[10 * row + column] = EMPTY
    board[44] = board[55] = WHITE  # d4, e5
    board[45] = board[54] = BLACK  # e4, d5
    return board


def flips(board, cell, colour):
    """The cells that a move of colour on cell turns over; empty if it is illegal."""
    if board[cell] != EMPTY:
        return []
    opponent = WHITE + BLACK - colour
    turned = []
    for step in DIRECTIONS:
        run = []
        at = cell + step
        while board[at] == opponent:
            run.append(at)
            at += step
        if run and board[at] == colour:
            turned += run
    return turned


def legal_moves(board, colour):
    return [cell for cell in range(11, 89) if flips(board, cell, colour)]


def square_name(cell):
    return "abcdefgh"[cell % 10 - 1] + str(cell // 10)


def play_game(generator):
    """A random game to its end. Returns the move names, the number of passes
    and the number of squares still empty when neither side can move."""
    board = start_board()
    colour = BLACK
    moves = []
    passes = 0
    while True:
        options = legal_moves(board, colour)
        if not options:
            colour = WHITE + BLACK - colour
            options = legal_moves(board, colour)
            if not options:
                break
            passes += 1
        # Now and then the move that turns the most pieces over: greedy play
        # wipes a side out more often than uniform play, so early ends occur.
        if generator.chance(1, 4):
            cell = max(options, key=lambda c: (len(flips(board, c, colour)), -c))
        else:
            cell = generator.pick(options)
        for turned in flips(board, cell, colour):
            board[turned] = colour
        board[cell] = colour
        moves.append(square_name(cell))
        colour = WHITE + BLACK - colour
    return moves, passes, board.count(EMPTY)


def date_and_time(generator, width):
    year = 2000 + generator.below(10)
    month = 1 + generator.below(12)
    day = 1 + generator.below(28)
    hour = generator.below(24)
    minute = generator.below(60)
    if width == 16:
        return (f"{year}{month:02}{day:02}",
                f"{hour:02}:{minute:02}:{generator.below(60):02}")
    if width == 15:
        return f"{year}/{month:02}/{day:02}", f"{hour:02}:{minute:02}"
    # 13 bytes: one of the date and the time has a one-digit field less.
    if generator.chance(1, 2):
        month, day, hour = 1 + generator.below(9), 10 + generator.below(19), generator.below(10)
        return f"{year}/{month}/{day}", f"{hour}:{minute:02}"
    month, day, hour = 1 + generator.below(9), 1 + generator.below(9), 10 + generator.below(14)
    return f"{year}/{month}/{day}", f"{hour}:{minute:02}"


def player_names(generator):
    def one():
        return generator.pick(LATIN_NAMES if generator.chance(1, 4) else JAPANESE_NAMES)
    black = one()
    white = one()
    while white == black:
        white = one()
    return black, white


# Lines that are no record, each placed once among the records: the reader
# skips a line unless it begins with "20" and holds a tab.
NOTES = [
    "# comment line: this is not a record",
    "# 日付\t時刻\t黒\t白\t棋譜 (見出し)",
    "2008年の対局より",
    "1999/12/31\t23:59\t古い\t記録\tf5d6",
    "  2008/01/01\t0:00\t字下げ\tBlack\tf5",
    "メモ：黒番の勝ち",
]


def make_text():
    generator = Generator(0x5EED_2008_0926)
    # How many records of each kind: random play seldom ends with empty
    # squares left, so games are played until each kind has its share, and a
    # game of a kind already complete is dropped.
    wanted = {"full": 150, "blocked": 16, "stopped": GAME_COUNT - 150 - 16}
    kinds = dict.fromkeys(wanted, 0)
    passes_seen = 0
    records = []
    while len(records) < GAME_COUNT:
        moves, passes, empty_left = play_game(generator)
        if len(moves) > 8 and generator.chance(1, 5):
            kind = "stopped"
            moves = moves[:4 + generator.below(len(moves) - 4)]
        else:
            kind = "blocked" if empty_left else "full"
        if kinds[kind] == wanted[kind]:
            continue
        kinds[kind] += 1
        if passes and kind != "stopped":
            passes_seen += 1
        width = (16, 15, 13)[generator.below(3)]
        date, time = date_and_time(generator, width)
        assert len(date) + len(time) == width, (date, time)
        black, white = player_names(generator)
        records.append("\t".join((date, time, black, white, "".join(moves))))
    kinds["with a pass"] = passes_seen
    # The seed is fixed, so this holds on every run; it guards a change of the
    # script that would lose the passes.
    assert passes_seen >= 10, kinds

    lines = ["棋譜ファイル (サンプル 200 局)", ""]
    note_every = GAME_COUNT // len(NOTES)
    for index, record in enumerate(records):
        if index and index % note_every == 0:
            lines += ["", NOTES[index // note_every - 1], ""]
        lines.append(record)
    lines.append("")
    return "\n".join(lines) + "\n", kinds


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "tests", "data"))
    os.makedirs(folder, exist_ok=True)
    text, kinds = make_text()
    outputs = {
        "records-utf8.txt": text.encode("utf-8"),
        "records-sjis.txt": text.encode("cp932"),
        "records-crlf.txt": text.replace("\n", "\r\n").encode("utf-8"),
    }
    assert outputs["records-sjis.txt"].decode("cp932") == text
    for name, data in outputs.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
    print(f"{GAME_COUNT} records in {folder}: " + ", ".join(f"{k} {v}" for k, v in kinds.items()))


if __name__ == "__main__":
    main()
