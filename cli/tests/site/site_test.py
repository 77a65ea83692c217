#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The web page in a real browser (headless Chromium through its driver), against the companion.

Every comparison asks the companion for the truth (`search`, `show`, `talk`, `export`) and reads
what the page shows, so a page whose search or detail drifts from the viewer's fails here. Prints
the page's own timings (first render, each keystroke's search and layout) as figures.

    site_test.py --companion build/default/cli/zrs-koma --page build/default/site/zrs-koma-info.html
                 --axe cli/tests/site/node_modules/axe-core/axe.min.js [--screenshots docs]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True}
DESKTOP = {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}
MAX_PAGE_BYTES = 1_500_000

# Name queries whose answers must be the viewer's: initials alone and mixed with syllables, a
# doubled consonant, a letter that only ends syllables, blanks and control characters around and
# inside, Latin case, nothing found, and the empty query (every koma).
NAME_QUERIES = [
    "", "쿄코", "ㅋㅋ", "ㅋ", "ㄲ", "ㅅㄴ", "ㅋ코", "쿄ㅋ", "ㄳ", "  쿄코  ", "\t나", "코 코", "X",
    "x", "맨", "ㅁ", "ㅇㅇㅇ", "드래곤", "없는이름", "ㅎㅎㅎㅎㅎㅎㅎㅎㅎㅎㅎㅎ",
]
# What the detail panel shows, by the keys of `show --format json`.
DETAIL_KEYS = ["name", "series", "series_ja", "ability", "ability_ja", "description", "galaxy",
               "star_system", "star_system_ja", "planet", "planet_ja", "stage", "hidden_planet"]
# What a talk slot shows, by the keys of `talk --format json`.
SLOT_KEYS = ["no", "name", "series", "series_ja", "line"]
# Typed into the box key by key, as a user does (the rest go through the address).
TYPED_QUERIES = ["ㅋㅋ", "쿄코", "맨"]


def companion(exe, *args):
    run = subprocess.run([exe, *args], capture_output=True, check=True)
    return run.stdout.decode("utf-8")


def companion_json(exe, *args):
    return json.loads(companion(exe, *args, "--format", "json"))


class Page:
    def __init__(self, page_path):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--lang=ko-KR"]:
            options.add_argument(flag)
        self.profile = tempfile.TemporaryDirectory(prefix="zrs-site-profile-")
        options.add_argument("--user-data-dir=" + self.profile.name)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        # The walks below follow an address per koma, hundreds within seconds on a fast machine;
        # Chromium holds back a page's navigations after 200 in ten seconds, which a reader
        # clicking links never reaches.
        options.add_argument("--disable-ipc-flooding-protection")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.url = "file://" + os.path.abspath(page_path)
        # No network at all: the page must need none.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})

    def screen(self, metrics, scheme):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def open(self, address=""):
        # A new document each time: going to the same file with another fragment only moves
        # inside the open page.
        self.driver.get("about:blank")
        self.driver.get(self.url + address)
        self.wait_ready()

    def wait_ready(self):
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            raise RuntimeError("the page failed: " + "; ".join(errors))
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return !!(window.zrsTimings && zrsTimings.firstRender)"))

    def go(self, address):
        """Follows an address inside the open page, as a link or the back button does."""
        self.js("location.hash = arguments[0]", address)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def results(self):
        return self.js("return [...document.querySelectorAll('#results a')].map(a => Number(a.dataset.koma))")

    def shown_koma(self):
        return self.js("return Number(document.getElementById('koma-view').dataset.koma)")

    def wait(self, condition, message):
        WebDriverWait(self.driver, 5).until(lambda d: condition(), message)


class Suite:
    def __init__(self):
        self.failures = []

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
            print("FAIL:", what)

    def run(self, name, test, *args):
        print("==>", name, flush=True)
        before = len(self.failures)
        try:
            test(self, *args)
        except Exception:  # a broken test is a failure of its own, the others still run
            self.failures.append(name + ": " + traceback.format_exc())
            print(traceback.format_exc())
        print("    ok" if len(self.failures) == before else "    FAILED", flush=True)


def test_size_and_offline(suite, page, exe, page_path):
    size = os.path.getsize(page_path)
    print(f"    page size: {size} bytes ({size / 1e6:.2f} MB)")
    suite.check(size <= MAX_PAGE_BYTES, f"the page is {size} bytes, more than {MAX_PAGE_BYTES}")
    page.screen(PHONE, "light")
    page.open()
    outside = page.js("""return [...document.querySelectorAll('[src],[href]')]
        .map(e => e.getAttribute('src') || e.getAttribute('href')).filter(u => !u.startsWith('#'))""")
    suite.check(outside == [], f"the page refers outside itself: {outside[:5]}")
    errors = [e for e in page.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    suite.check(errors == [], f"the browser reported: {errors[:3]}")


def test_name_search(suite, page, exe):
    page.screen(DESKTOP, "light")
    page.open()
    for query in NAME_QUERIES:
        expected = [hit["no"] for hit in companion_json(exe, "search", "--name", query)]
        page.js("""history.replaceState(null, '', '#name/' + encodeURIComponent(arguments[0]));
                   dispatchEvent(new HashChangeEvent('hashchange'))""", query)
        got = page.results()
        suite.check(got == expected, f"name {query!r}: page {got[:10]}…, companion {expected[:10]}…")
        summary = page.js("return document.getElementById('summary').textContent")
        names = page.js("return [...document.querySelectorAll('#results .name')].slice(0, 1).map(e => e.textContent)")
        want = f"찾은 코마 {len(expected)}개, 첫째 {names[0]}" if expected else "찾은 코마 없음"
        suite.check(summary == want, f"name {query!r}: announced {summary!r}, not {want!r}")
    box = page.driver.find_element(By.ID, "q-name")
    for query in TYPED_QUERIES:
        box.clear()
        box.send_keys(query)
        expected = [hit["no"] for hit in companion_json(exe, "search", "--name", query)]
        suite.check(page.results() == expected, f"typed {query!r}: {page.results()[:10]}, not {expected[:10]}")
        suite.check(page.js("return decodeURIComponent(location.hash)") == "#name/" + query,
                    f"typed {query!r}: the address is {page.js('return location.hash')}")


def test_series_and_ability_search(suite, page, exe):
    page.open()
    for mode, count in [("series", 41), ("ability", 42)]:
        for item in range(count):
            page.go(f"#{mode}/{item}")
            expected = [hit["no"] for hit in companion_json(exe, "search", "--" + mode, str(item))]
            page.wait(lambda: page.js("return location.hash") == f"#{mode}/{item}", "address")
            got = page.results()
            suite.check(got == expected, f"{mode} {item}: page {got}, companion {expected}")
            chosen = page.js(f"return document.getElementById('q-{mode}').value")
            suite.check(chosen == str(item), f"{mode} {item}: the drop-down list shows item {chosen}")


# Place queries beyond every planet's two names: initials, Latin case, blanks, nothing found,
# and the empty query (every koma, as the companion gives).
PLACE_QUERIES = ["", "성계", "ㅅㄱ", "ONE", "one", "  원피스  ", "ㅇㅍㅅ", "숨겨진", "기본", "없는곳", "星系"]


def where_places(exe):
    """Every place of `where --format json`, depth first, with its depth."""
    found = []

    def walk(nodes, depth):
        for node in nodes:
            found.append((depth, node))
            walk(node["places"], depth + 1)

    walk(companion_json(exe, "where"), 0)
    return found


def place_title(node):
    if node["kind"] == "stage":
        return "스테이지 " + node["name"]
    return node["name"] + (f"({node['japanese']})" if node["japanese"] else "")


def test_place_search(suite, page, exe):
    page.open()
    places = where_places(exe)
    planets = [node for _, node in places if node["kind"] == "planet"]
    suite.check(len(planets) == 48, f"{len(planets)} planets")
    queries = PLACE_QUERIES + [name for p in planets for name in (p["name"], p["japanese"]) if name]
    for query in queries:
        expected = [hit["no"] for hit in companion_json(exe, "search", "--place", query)]
        page.js("""history.replaceState(null, '', '#place/' + encodeURIComponent(arguments[0]));
                   dispatchEvent(new HashChangeEvent('hashchange'))""", query)
        got = page.results()
        suite.check(got == expected, f"place {query!r}: page {got[:10]}…, companion {expected[:10]}…")
    box_mode = page.driver.find_element(By.CSS_SELECTOR, 'input[name="mode"][value="place"]')
    box_mode.find_element(By.XPATH, "..").click()
    box = page.driver.find_element(By.ID, "q-place")
    box.clear()
    box.send_keys("ㄷㄹㄱ")
    expected = [hit["no"] for hit in companion_json(exe, "search", "--place", "ㄷㄹㄱ")]
    suite.check(page.results() == expected, f"typed place ㄷㄹㄱ: {page.results()}, not {expected}")


def test_place_tree(suite, page, exe):
    """The tree reads as `where` does: every place with its count, every koma in its order."""
    page.open("#places")
    page.js("document.querySelectorAll('#place-tree details').forEach(d => d.open = true)")
    shown = page.js("""
        return [...document.querySelectorAll('#place-tree details')].map(d => {
          let depth = 0;
          for (let e = d.parentElement.closest('details'); e; e = e.parentElement.closest('details')) depth++;
          const koma = [...d.querySelectorAll(':scope > ul > li > .koma-link')].map(a => Number(a.dataset.koma));
          return [depth, d.querySelector('summary').textContent, koma];
        })""")
    want = [[depth, f"{place_title(node)} · 코마 {node['count']}", [k["no"] for k in node["koma"]]]
            for depth, node in where_places(exe)]
    suite.check(len(shown) == len(want), f"the tree has {len(shown)} places, where {len(want)}")
    for got, expected in zip(shown, want):
        if got != expected:
            suite.check(False, f"tree place {got}, where {expected}")
            break
    link = page.driver.find_element(By.CSS_SELECTOR, "#place-tree .koma-link")
    target = int(link.get_attribute("data-koma"))
    link.click()
    page.wait(lambda: page.shown_koma() == target, f"the tree's link to koma {target} opened another")


def test_detail_places(suite, page, exe):
    """A place value of the detail opens the tree at the place that holds the koma."""
    page.screen(PHONE, "light")
    # 왕천군: all five places, a hidden planet among them; 손오공: a starting koma; 미트군: none.
    for k, links in [(237, 5), (170, 1), (64, 0)]:
        truth = companion_json(exe, "show", str(k))
        titles = [truth["galaxy"],
                  f"{truth['star_system']}({truth['star_system_ja']})",
                  f"{truth['planet']}({truth['planet_ja']})",
                  "스테이지 " + truth["stage"].split(" - ")[0],
                  truth["hidden_planet"]]
        page.open(f"#koma/{k}")
        places = page.js("return [...document.querySelectorAll('#koma-view a[href][data-place]')].map(a => Number(a.dataset.place))")
        suite.check(len(places) == links, f"koma {k}: {len(places)} place links, not {links}")
        for place in places:
            page.open(f"#koma/{k}")
            page.driver.find_element(By.CSS_SELECTOR, f'#koma-view a[data-place="{place}"]').click()
            page.wait(lambda: page.js("return document.activeElement.tagName") == "SUMMARY", f"koma {k}: a place")
            opened = page.js("""const d = document.activeElement.parentElement;
                return [d.querySelector('summary').textContent,
                        [...d.querySelectorAll('.koma-link')].map(a => Number(a.dataset.koma))]""")
            suite.check(opened[0].startswith(titles[place] + " · "), f"koma {k}: {titles[place]!r} opened {opened[0]!r}")
            suite.check(k in opened[1], f"koma {k}: {titles[place]!r} opened a place without it")


def test_every_detail(suite, page, exe):
    page.open()
    for k in range(305):
        page.go(f"#koma/{k}")
        page.wait(lambda: page.shown_koma() == k, f"koma {k} not shown")
        shown = page.js("""const v = document.getElementById('koma-view'), out = {};
            for (const e of v.querySelectorAll('#d-title [data-key], dl [data-key]')) out[e.dataset.key] = e.textContent;
            out.talk = !document.getElementById('talk').hidden;
            out.face = document.getElementById('d-face').getAttribute('aria-label');
            return out""")
        truth = companion_json(exe, "show", str(k))
        suite.check(shown["talk"] == truth["talk"], f"koma {k}: talk section shown {shown['talk']}")
        for key in DETAIL_KEYS:
            suite.check(shown.get(key) == truth[key].replace("\r", "\n"),
                        f"koma {k} {key}: page {shown.get(key)!r}, companion {truth[key]!r}")
        suite.check(shown["face"] == truth["name"] + " 얼굴", f"koma {k}: the face is named {shown['face']!r}")


def test_every_talk(suite, page, exe):
    page.open()
    koma = json.loads(companion(exe, "export", "koma"))
    for k in (k for k, row in enumerate(koma) if row[3]):
        first = companion_json(exe, "talk", str(k))
        for size in first["sizes"]:
            truth = companion_json(exe, "talk", str(k), "--size", size)
            if size == first["sizes"][0]:
                page.go(f"#koma/{k}")
            else:
                page.driver.find_element(By.CSS_SELECTOR, f'#talk-sizes input[value="{size}"]').click()
            page.wait(lambda: page.shown_koma() == k and page.js(
                "return document.querySelector('#talk-sizes input:checked').value") == size, f"koma {k} size {size}")
            shown = page.js("""return {
                header: document.getElementById('talk-header').textContent,
                enabled: [...document.querySelectorAll('#talk-sizes input:not(:disabled)')].map(r => r.value),
                slots: [...document.querySelectorAll('#talk-slots li')].map(li => {
                  const slot = {no: Number(li.dataset.koma), face: li.querySelector('.face').getAttribute('aria-label')};
                  for (const e of li.querySelectorAll('[data-key]')) slot[e.dataset.key] = e.textContent;
                  return slot;
                })}""")
            header = f"{truth['name']}({truth['series']})"
            suite.check(shown["header"] == header, f"koma {k}: header {shown['header']!r}, not {header!r}")
            suite.check(shown["enabled"] == truth["sizes"], f"koma {k}: sizes {shown['enabled']} not {truth['sizes']}")
            want = [{key: slot[key] for key in SLOT_KEYS} | {"face": slot["name"] + " 얼굴"} for slot in truth["slots"]]
            suite.check(shown["slots"] == want, f"koma {k} size {size}: page {shown['slots']}, companion {want}")


def test_phone_story(suite, page, exe):
    """On a phone with the network off: 쿄코 by "ㅋㅋ", her detail, 손오공's lines at size 6, and back."""
    page.screen(PHONE, "light")
    page.open()
    box = page.driver.find_element(By.ID, "q-name")
    box.send_keys("ㅋㅋ")
    kyoko = page.driver.find_elements(By.XPATH, "//ol[@id='results']//a[.//span[@class='name' and text()='쿄코']]")
    suite.check(len(kyoko) == 3, f"ㅋㅋ lists {len(kyoko)} koma named 쿄코, not 3")
    target = int(kyoko[0].get_attribute("data-koma"))
    kyoko[0].click()
    page.wait(lambda: page.shown_koma() == target, "쿄코's detail")
    suite.check(page.js("return document.getElementById('search-view').hidden"), "the phone still shows the list beside the detail")
    suite.check(page.js("return document.activeElement.id") == "d-title", "the detail's heading did not take the focus")
    page.driver.back()
    page.wait(lambda: page.js("return !document.getElementById('search-view').hidden"), "back to the list")
    suite.check(box.get_attribute("value") == "ㅋㅋ", "back: the query is gone")
    box.clear()
    box.send_keys("손오공", Keys.ENTER)  # Enter opens the first hit
    page.wait(lambda: page.js("return !document.getElementById('talk').hidden"), "손오공's talk")
    goku = page.shown_koma()
    page.driver.find_element(By.CSS_SELECTOR, '#talk-sizes input[value="6"]').click()
    page.wait(lambda: page.js("return location.hash") == f"#koma/{goku}/6", "the size's address")
    lines = page.js("return [...document.querySelectorAll('#talk-slots .line')].map(e => e.textContent)")
    truth = companion_json(exe, "talk", str(goku), "--size", "6")
    suite.check(lines == [s["line"] for s in truth["slots"]], f"손오공 at 6: {lines}")


def test_keyboard(suite, page, exe):
    """Tab reaches the name box, typing searches, the arrows walk the list, Enter opens a koma."""
    page.screen(DESKTOP, "light")
    page.open()
    body = page.driver.find_element(By.TAG_NAME, "body")
    for _ in range(12):
        if page.js("return document.activeElement.id") == "q-name":
            break
        body.send_keys(Keys.TAB) if page.js("return document.activeElement === document.body") else \
            page.driver.switch_to.active_element.send_keys(Keys.TAB)
    suite.check(page.js("return document.activeElement.id") == "q-name", "Tab does not reach the name box")
    active = page.driver.switch_to.active_element
    active.send_keys("쿄코", Keys.TAB)
    active = page.driver.switch_to.active_element
    suite.check(active.get_attribute("data-koma") is not None, "Tab after the box does not reach the results")
    active.send_keys(Keys.ARROW_DOWN)
    active = page.driver.switch_to.active_element
    second = int(active.get_attribute("data-koma"))
    active.send_keys(Keys.ENTER)
    page.wait(lambda: page.shown_koma() == second, "Enter on the second result")


def test_phone_layout(suite, page, exe):
    """At 360 × 640: no sideways scroll, body text of 16 px, every control at least 44 × 44."""
    page.screen(PHONE, "light")
    for address in ["", "#koma/170/6", "#places", "#about", "#ability/3"]:
        page.open(address)
        if address == "#places":
            page.js("document.querySelectorAll('#place-tree details').forEach(d => d.open = true)")
        report = page.js("""
            const small = [];
            for (const e of document.querySelectorAll('a[href], button, input, select, summary')) {
              if (e.closest('[hidden]') || e.classList.contains('skip')) continue;
              // a radio button's target is its label
              const target = e.matches('input[type=radio]') ? e.closest('label') : e;
              const r = target.getBoundingClientRect();
              if (r.width < 44 || r.height < 44) small.push(target.textContent.trim().slice(0, 20) + ' ' + r.width + '×' + r.height);
            }
            return {scroll: document.documentElement.scrollWidth, width: innerWidth,
                    font: parseFloat(getComputedStyle(document.body).fontSize), small}""")
        suite.check(report["scroll"] <= report["width"], f"{address or 'start'}: {report['scroll']} px wide in {report['width']}")
        suite.check(report["font"] >= 16, f"{address or 'start'}: body text of {report['font']} px")
        suite.check(report["small"] == [], f"{address or 'start'}: small targets {report['small'][:5]}")
        rendering = page.js("return getComputedStyle(document.querySelector('.face')).imageRendering")
        suite.check(rendering == "pixelated", f"faces are drawn {rendering}")


def test_axe(suite, page, exe, axe_path):
    with open(axe_path, encoding="utf-8") as f:
        axe = f.read()
    for metrics in (PHONE, DESKTOP):
        for scheme in ("light", "dark"):
            page.screen(metrics, scheme)
            for address in ["", "#koma/170/6", "#places", "#about", "#series/8"]:
                page.open(address)
                if address == "#places":
                    page.js("document.querySelectorAll('#place-tree details').forEach(d => d.open = true)")
                page.js(axe)
                result = page.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}})
                       .then(r => done(r.violations.map(v => v.id + ': ' + v.nodes.slice(0, 3).map(n => n.target).join(' '))))""")
                where = f"axe {metrics['width']}px {scheme} {address or 'start'}"
                suite.check(result == [], f"{where}: {result}")


def test_timings(suite, page, exe):
    page.screen(PHONE, "light")
    first, paint = [], []
    for _ in range(5):
        page.open()
        first.append(page.js("return zrsTimings.firstRender"))
        page.wait(lambda: page.js("return performance.getEntriesByName('first-contentful-paint').length > 0"), "a paint")
        paint.append(page.js("return performance.getEntriesByName('first-contentful-paint')[0].startTime"))
    box = page.driver.find_element(By.ID, "q-name")
    for query in ["ㅋㅋ", "쿄코", "손오공", "ㅅㄴ", "드래곤볼"]:
        box.clear()
        box.send_keys(query)
    keys = page.js("return zrsTimings.keystrokes")
    print("    each keystroke (ms):", " ".join(f"{t:.1f}" for t in keys))
    print(f"    first render (ms after navigation start, 5 loads): median {statistics.median(first):.1f}, "
          f"max {max(first):.1f}; first contentful paint: median {statistics.median(paint):.1f}, max {max(paint):.1f}")
    print(f"    keystroke search + layout (ms, {len(keys)} keys): median {statistics.median(keys):.2f}, "
          f"max {max(keys):.2f}")


def take_screenshots(page, directory):
    os.makedirs(directory, exist_ok=True)
    for metrics, name in ((PHONE, "phone"), (DESKTOP, "desktop")):
        for scheme in ("light", "dark"):
            page.screen(metrics, scheme)
            page.open("#koma/170/6" if name == "desktop" else "")
            if name == "phone":
                page.driver.find_element(By.ID, "q-name").send_keys("ㅋㅋ")
            page.js("document.activeElement.blur(); scrollTo(0, 0)")
            path = os.path.join(directory, f"site-{name}-{scheme}.png")
            with open(path, "wb") as f:
                f.write(page.driver.get_screenshot_as_png())
            print("    wrote", path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--companion", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--axe", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    page = Page(args.page)
    suite = Suite()
    try:
        suite.run("size and no network", test_size_and_offline, page, args.companion, args.page)
        suite.run("name search", test_name_search, page, args.companion)
        suite.run("series and ability search", test_series_and_ability_search, page, args.companion)
        suite.run("place search", test_place_search, page, args.companion)
        suite.run("place tree", test_place_tree, page, args.companion)
        suite.run("every koma's detail", test_every_detail, page, args.companion)
        suite.run("the detail's places", test_detail_places, page, args.companion)
        suite.run("every talk line", test_every_talk, page, args.companion)
        suite.run("a phone user's lookup", test_phone_story, page, args.companion)
        suite.run("keyboard", test_keyboard, page, args.companion)
        suite.run("phone layout", test_phone_layout, page, args.companion)
        suite.run("accessibility (axe-core)", test_axe, page, args.companion, args.axe)
        suite.run("timings", test_timings, page, args.companion)
        if args.screenshots:
            suite.run("screenshots", lambda s: take_screenshots(page, args.screenshots))
    finally:
        page.driver.quit()
    print(f"==> {len(suite.failures)} failure(s)")
    return 1 if suite.failures else 0


if __name__ == "__main__":
    sys.exit(main())
