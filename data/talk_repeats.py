#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts how the crossover talk lines (a partner from another series than the battle koma)
open, and which stock words all the talk lines lean on, so that they do not come from one
mould.

    python3 data/talk_repeats.py [--list]

Prints each opening shape and each stock word with the number of crossover lines that use it,
and ends with status 1 when a shape stands in more than 8 lines or a word in more than 6.
--list also prints the lines of each shape and word."""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
SHAPE_LIMIT, WORD_LIMIT = 8, 6

# The shapes a line can open with, tried on its first clause (up to the first , . ! ? … or ~)
# and the mark that ends it: "고무 인간이라고?", "도사라니", "우주 해적과 바다 해적이라...".
TRAIT = re.compile(r"(라고|라니|다고|다니|라면)")
TRAIT_MUSING = re.compile(r"\s\S*라$")
SHAPES = ["[trait](이)라고? / (이)라니 / …라…", "나도…", "…끼리", "…같군 / 같은데"]
# Lines that hinge on these anywhere count too: the stock turns of a crossover.
HINGES = {"나도…": re.compile(r"(^|[\s,.!?])(나|저)도 "), "…끼리": re.compile(r"끼리"),
          "…같군 / 같은데": re.compile(r"같(군|은데|구나)")}
WORDS = ["이번엔", "이번에도", "오늘도", "오늘은", "다음엔", "역시"]


def series_of_koma():
    text = (HERE / "KomaTables.cpp").read_text(encoding="utf-8")
    rows = re.findall(r'\{u"[^"]*", u"(\d+)", .*\}, // (\d+)', text)
    return {int(no): int(series) for series, no in rows}


def talk_lines():
    text = (HERE / "TalkTables.cpp").read_text(encoding="utf-8")
    series = series_of_koma()
    lines = []
    for m in re.finditer(r"// \d+ \S+ \((\d+)\), [^\n]*\nconstexpr QStringView \w+ = ((?:\s*u\"[^\"]*\")+);", text):
        battle = int(m.group(1))
        cell = "".join(re.findall(r'u"([^"]*)"', m.group(2)))
        for entry in cell.split("^"):
            partner, line = entry.split("|", 1)
            lines.append((battle, int(partner), line, series[int(partner)] != series[battle]))
    return lines


def main():
    listing = "--list" in sys.argv
    lines = talk_lines()
    print(f"{len(lines)} talk lines, {sum(cross for *_, cross in lines)} of them crossovers")
    over = False
    groups = {}
    for battle, partner, line, cross in lines:
        for word in WORDS:
            if word in line:
                groups.setdefault(word, []).append((battle, partner, line))
        if not cross:
            continue
        first, mark = re.match(r"([^,.!?…~]*)(.?)", line).groups()
        first = first.strip()
        for name in SHAPES:
            hinge = HINGES.get(name)
            trait = name == SHAPES[0] and (
                TRAIT.search(first) or (TRAIT_MUSING.search(first) and mark in ".…"))
            if trait or (hinge and hinge.search(line)):
                groups.setdefault(name, []).append((battle, partner, line))
    for name in SHAPES:
        found = groups.get(name, [])
        bad = len(found) > SHAPE_LIMIT
        over |= bad
        print(f"{len(found):3}  opening {name}{'  (over ' + str(SHAPE_LIMIT) + ')' if bad else ''}")
        if listing:
            for b, p, l in found:
                print(f"       {b} <- {p}: {l}")
    for word in WORDS:
        found = groups.get(word, [])
        bad = len(found) > WORD_LIMIT
        over |= bad
        print(f"{len(found):3}  word {word}{'  (over ' + str(WORD_LIMIT) + ')' if bad else ''}")
        if listing:
            for b, p, l in found:
                print(f"       {b} <- {p}: {l}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
