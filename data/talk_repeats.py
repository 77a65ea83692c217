#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the stock turns of the talk lines, so that they do not all come from one mould: how the
crossover lines (a partner from another series than the battle koma) open, and which stock
words all the lines lean on.

    python3 data/talk_repeats.py [--list]

Prints each shape and word with the number of lines that use it (--list also prints the lines)
and ends with status 1 when a shape stands in more than 8 crossover lines or a word in more
than 6 lines."""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
SHAPE_LIMIT, WORD_LIMIT = 8, 6


# Each shape looks at a line's first clause (up to the first , . ! ? … or ~), the mark that ends
# it, and the whole line.
def trait(first, mark, line):
    # "고무 인간이라고?", "대장이라니", "합체라면", "우주 해적과 바다 해적이라..."
    return bool(re.search(r"(라고|라니|다고|다니|라면)", first)
                or (re.search(r"\s\S*라$", first) and mark in ".…"))


def me_too(first, mark, line):
    return bool(re.search(r"(^|[\s,.!?])(나|저)도 ", line))


def alike(first, mark, line):
    return "끼리" in line


def same_as(first, mark, line):
    return bool(re.search(r"같(군|은데|구나)", line))


SHAPES = [("[trait](이)라고? / (이)라니 / …라…", trait), ("나도…", me_too), ("…끼리", alike),
          ("…같군 / 같은데", same_as)]
WORDS = ["이번엔", "이번에도", "오늘도", "오늘은", "다음엔", "역시"]


def series_of_koma():
    text = (HERE / "KomaTables.cpp").read_text(encoding="utf-8")
    rows = re.findall(r'\{u"[^"]*", u"(\d+)", .*\}, // (\d+)', text)
    return {int(no): int(series) for series, no in rows}


def talk_lines():
    """(battle koma, partner, line, whether the partner is from another series) of every cell."""
    text = (HERE / "TalkTables.cpp").read_text(encoding="utf-8")
    series = series_of_koma()
    cells = re.finditer(
        r"// \d+ \S+ \((\d+)\), [^\n]*\nconstexpr QStringView \w+ = ((?:\s*u\"[^\"]*\")+);", text)
    for m in cells:
        battle = int(m.group(1))
        for entry in "".join(re.findall(r'u"([^"]*)"', m.group(2))).split("^"):
            partner, line = entry.split("|", 1)
            yield battle, int(partner), line, series[int(partner)] != series[battle]


def report(kind, name, found, limit, listing):
    over = len(found) > limit
    print(f"{len(found):3}  {kind} {name}" + (f"  (over {limit})" if over else ""))
    if listing:
        for battle, partner, line in found:
            print(f"       {battle} <- {partner}: {line}")
    return over


def main():
    listing = "--list" in sys.argv
    lines = list(talk_lines())
    print(f"{len(lines)} talk lines, {sum(cross for *_, cross in lines)} of them crossovers")
    shapes = {name: [] for name, _ in SHAPES}
    words = {word: [] for word in WORDS}
    for battle, partner, line, cross in lines:
        for word in WORDS:
            if word in line:
                words[word].append((battle, partner, line))
        first, mark = re.match(r"([^,.!?…~]*)(.?)", line).groups()
        for name, test in SHAPES:
            if cross and test(first.strip(), mark, line):
                shapes[name].append((battle, partner, line))
    over = False
    for name, found in shapes.items():
        over |= report("opening", name, found, SHAPE_LIMIT, listing)
    for word, found in words.items():
        over |= report("word", word, found, WORD_LIMIT, listing)
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
