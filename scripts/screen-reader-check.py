# SPDX-License-Identifier: MIT
"""Checks what Orca said against what each key of the screen reader test should make it say.

Usage: screen-reader-check.py ORCA_DEBUG_LOG STEPS

STEPS has one line per key sent: the xdotool key name, a tab, and the words Orca must speak
after that key and before the next one, separated by "|"; a word starting with "!" must not be
spoken then. The log is cut into steps at Orca's own record of each key press (modifier keys
alone do not count), and the utterances are its "SPEECH OUTPUT:" lines.
"""

import re
import sys

MODIFIERS = {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "Super_L"}
PRESSED = "KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT"
KEY_NAME = re.compile(r"^\s+event_string=\((.*)\)$")
# The utterance is quoted; Orca writes the voice settings after it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?(?:\[?\{.*\}\]?)?$")


def segments(log_lines):
    """The utterances after each key press, and the name of that key, in order."""
    result = []
    pressed = False
    for line in log_lines:
        if line.startswith(PRESSED):
            pressed = True
            continue
        if pressed:
            match = KEY_NAME.match(line)
            if match:
                pressed = False
                if match.group(1) not in MODIFIERS:
                    result.append((match.group(1), []))
                continue
        match = SPEECH.search(line)
        if match and result:
            result[-1][1].append(match.group(1))
    return result


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        said = segments(log.read().splitlines())
    with open(sys.argv[2], encoding="utf-8") as steps_file:
        steps = [line.rstrip("\n").split("\t") for line in steps_file if line.strip()]

    failures = 0
    for number, (key, words) in enumerate(steps, 1):
        heard = said[number - 1][1] if number <= len(said) else []
        text = " / ".join(heard)
        folded = text.casefold()
        wanted = [w for w in words.split("|") if w]
        missing = [w for w in wanted if not w.startswith("!") and w.casefold() not in folded]
        spoken = [w[1:] for w in wanted if w.startswith("!") and w[1:].casefold() in folded]
        verdict = "ok" if not missing and not spoken else "FAIL"
        if verdict != "ok":
            failures += 1
        print(f"{verdict:4} {number:2} {key:10} {text}")
        for word in missing:
            print(f"       not said: {word}")
        for word in spoken:
            print(f"       said, but should not be: {word}")
    if len(said) < len(steps):
        print(f"FAIL Orca recorded {len(said)} key presses for {len(steps)} keys sent")
        failures += 1
    print(f"{len(steps) - failures if failures <= len(steps) else 0} of {len(steps)} steps spoken as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
