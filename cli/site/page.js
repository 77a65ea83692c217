// SPDX-License-Identifier: MIT
"use strict";
(() => {
  const D = JSON.parse(document.getElementById("zrs-data").textContent);
  const $ = (id) => document.getElementById(id);
  const KomaCount = D.names.length;
  const Sizes = ["ALL", "4", "5", "6", "7", "8"];
  // What the browser test reads and prints: when the first view was laid out (ms after the
  // navigation began) and what each keystroke's search and layout took.
  const timings = { firstRender: 0, keystrokes: [] };
  window.zrsTimings = timings;

  // ---- search: the data carry the viewer's rules, the page only applies them ----

  // Blanks are every character whose code is 32 or below, stripped from both ends only.
  function strip(text) {
    let begin = 0, end = text.length;
    while (begin < end && text.charCodeAt(begin) <= 32) begin++;
    while (end > begin && text.charCodeAt(end - 1) <= 32) end--;
    return text.slice(begin, end);
  }

  // Whether `text` holds the stripped, non-empty `query`: a query letter that types an initial
  // consonant is compared with the text's initials, every other query character with the text.
  function holds(text, initials, query) {
    for (let at = 0; at + query.length <= text.length; at++) {
      let i = 0;
      while (i < query.length && (D.letters.includes(query[i]) ? initials : text)[at + i] === query[i]) i++;
      if (i === query.length) return true;
    }
    return false;
  }

  // The koma obtained at every place whose Korean or Japanese name holds the query (stages have
  // numbers, not names), in koma order.
  function placeHits(query) {
    const hit = new Array(KomaCount).fill(false);
    for (const place of D.places) {
      if (place.names && place.names.some((name, i) => holds(name, place.initials[i], query))) {
        for (const k of place.koma) hit[k] = true;
      }
    }
    return hit;
  }

  function search(mode, value) {
    const hits = [];
    if (mode === "name" || mode === "place") {
      const query = strip(value);
      const found = query && mode === "place" ? placeHits(query) : null;
      for (let k = 0; k < KomaCount; k++) {
        if (!query || (found ? found[k] : holds(D.names[k], D.initials[k], query))) hits.push(k);
      }
    } else {
      const column = mode === "series" ? D.series : D.abilities;
      const item = Number(value);
      for (let k = 0; k < KomaCount; k++) if (column[k] === item) hits.push(k);
    }
    return hits;
  }

  // ---- drawing ----

  function face(k) {
    const span = document.createElement("span");
    span.className = "face";
    setFace(span, k);
    return span;
  }
  function setFace(span, k) {
    span.style.setProperty("--x", k % D.spriteColumns);
    span.style.setProperty("--y", Math.floor(k / D.spriteColumns));
  }
  function text(tag, className, content) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    element.textContent = content;
    return element;
  }
  const shown = (value) => value.replace(/\r/g, "\n");
  const detail = (k, key) => D.details[k][D.detailKeys.indexOf(key)];
  const slotValue = (slot, key) => slot[D.slotKeys.indexOf(key)];

  // A list entry that opens koma k: its face, its name and a note below the name.
  function komaItem(k, note) {
    const link = document.createElement("a");
    link.className = "koma-link";
    link.href = "#koma/" + k;
    link.dataset.koma = k;
    const picture = face(k);
    picture.setAttribute("aria-hidden", "true");
    const words = document.createElement("span");
    words.append(text("span", "name", D.names[k]));
    if (note) words.append(text("span", "note", note));
    link.append(picture, words);
    const item = document.createElement("li");
    item.append(link);
    return item;
  }

  // The result entries, made once each and only re-ordered by every search.
  const resultItems = [];
  function resultItem(k) {
    resultItems[k] ??= komaItem(k, [detail(k, "series"), detail(k, "ability")].filter(Boolean).join(" · "));
    return resultItems[k];
  }

  function fillSelect(select, labels) {
    labels.forEach((label, i) => select.add(new Option(label, i)));
  }
  fillSelect($("q-series"), D.seriesTitles);
  fillSelect($("q-ability"), D.abilityNames);

  const state = { mode: "name", value: "", hits: [], koma: -1 };
  const control = (mode) => $("q-" + mode);

  function summary(hits) {
    return hits.length ? `찾은 코마 ${hits.length}개, 첫째 ${D.names[hits[0]]}` : "찾은 코마 없음";
  }

  function runSearch(mode, value) {
    state.mode = mode;
    state.value = value;
    state.hits = search(mode, value);
    $("results").replaceChildren(...state.hits.map(resultItem));
    $("summary").textContent = summary(state.hits);
    $("ability-description").textContent = mode === "ability" ? D.abilityDescriptions[Number(value)] || "" : "";
    markChosen();
  }

  // Puts the search controls in the state of `mode` and `value`, as an address gives them.
  function showSearchControls(mode, value) {
    for (const radio of document.querySelectorAll('input[name="mode"]')) radio.checked = radio.value === mode;
    for (const query of document.querySelectorAll(".query")) query.hidden = query.dataset.mode !== mode;
    control(mode).value = value;
  }

  function searchAddress() {
    return "#" + state.mode + "/" + encodeURIComponent(state.value);
  }

  function markChosen() {
    for (const link of document.querySelectorAll("a[data-koma][aria-current]")) link.removeAttribute("aria-current");
    for (const link of document.querySelectorAll(`a[data-koma="${state.koma}"]`)) link.setAttribute("aria-current", "true");
  }

  function showKoma(k, size) {
    state.koma = k;
    const view = $("koma-view");
    view.dataset.koma = k;
    D.detailKeys.forEach((key, i) => {
      const element = view.querySelector(`[data-key="${key}"]`);
      if (element) element.textContent = shown(String(D.details[k][i]));
    });
    // Each place value opens the tree at that place; one the koma lacks is no link.
    for (const link of view.querySelectorAll("a[data-place]")) {
      const place = D.komaPlaces[k][Number(link.dataset.place)];
      if (place >= 0 && link.textContent.trim()) {
        link.href = "#places/" + place;
        link.title = "획득 장소에서 보기";
      } else {
        link.removeAttribute("href");
        link.removeAttribute("title");
      }
    }
    setFace($("d-face"), k);
    $("d-face").setAttribute("aria-label", D.names[k] + " 얼굴");
    showTalk(k, size);
    markChosen();
  }

  function showTalk(k, wanted) {
    const talk = D.talks[k];
    $("talk").hidden = !talk;
    if (!talk) return;
    $("talk-header").textContent = `${D.names[k]}(${detail(k, "series")})`;
    const size = talk.sizes.includes(wanted) ? wanted : talk.sizes[0];
    const sizes = $("talk-sizes");
    sizes.replaceChildren(sizes.querySelector("legend"));
    for (const s of Sizes) {
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = "talk-size";
      radio.value = s;
      radio.disabled = !talk.sizes.includes(s);
      radio.checked = s === size;
      // Another size replaces the koma's address rather than adding a step for the back button.
      radio.addEventListener("change", () => {
        history.replaceState(null, "", `#koma/${k}/${s}`);
        route();
      });
      const label = document.createElement("label");
      label.append(radio, s);
      sizes.append(label);
    }
    $("talk-slots").replaceChildren(...talk.slots[size].map((slot) => {
      const partner = slotValue(slot, "no");
      const item = document.createElement("li");
      item.dataset.koma = partner;
      const picture = face(partner);
      picture.setAttribute("role", "img");
      picture.setAttribute("aria-label", D.names[partner] + " 얼굴");
      const name = text("a", "", slotValue(slot, "name"));
      name.href = "#koma/" + partner;
      name.dataset.key = "name";
      const series = text("span", "series", "");
      series.append(keyed("span", "", slot, "series"), keyed("span", "ja", slot, "series_ja"));
      const words = document.createElement("div");
      words.append(name, series, keyed("span", "line", slot, "line"));
      item.append(picture, words);
      return item;
    }));
  }

  // An element showing the slot's value for `key`, marked with the key.
  function keyed(tag, className, slot, key) {
    const element = text(tag, className, shown(slotValue(slot, key)));
    element.dataset.key = key;
    return element;
  }

  // The world as a tree of disclosure widgets, made the first time it is shown: a place opens to
  // the places inside it, a place with none inside (a stage, a hidden planet) to its koma.
  let treeBuilt = false;
  function buildTree() {
    if (treeBuilt) return;
    treeBuilt = true;
    const lists = new Map([[-1, $("place-tree")]]);
    D.places.forEach((place, p) => {
      const details = document.createElement("details");
      details.dataset.place = p;
      details.append(text("summary", "", `${place.title} · 코마 ${place.koma.length}`));
      const inside = document.createElement("ul");
      details.append(inside);
      lists.set(p, inside);
      const item = document.createElement("li");
      item.append(details);
      lists.get(place.parent).append(item);
    });
    D.places.forEach((place, p) => {
      const inside = lists.get(p);
      if (inside.childElementCount) return;
      inside.append(...place.koma.map((k) => komaItem(k, place.stage ? detail(k, "stage") : "")));
    });
  }

  // Opens the tree down to `place` and puts the focus on it.
  function openPlace(place) {
    const details = $("place-tree").querySelector(`details[data-place="${place}"]`);
    if (!details) return;
    for (let d = details; d; d = d.parentElement.closest("details")) d.open = true;
    details.querySelector("summary").focus();
  }

  // ---- views and addresses ----

  // On a wide window the search stays beside the detail, as in the desktop window; on a phone
  // each view has the screen to itself.
  const wide = matchMedia("(min-width: 56em)");
  let view = "search";
  function showView(name) {
    view = name;
    const side = wide.matches;
    $("search-view").hidden = !(name === "search" || side);
    $("koma-view").hidden = !(name === "koma" || (name === "search" && side && state.hits.length > 0));
    $("places-view").hidden = name !== "places";
    $("about-view").hidden = name !== "about";
    if (name === "places") buildTree();
    if (name === "search" && side && state.hits.length) showKoma(state.hits[0]);
    $("back-to-results").href = searchAddress();
    $("to-search").href = searchAddress();
    for (const [id, owner] of [["to-search", "search"], ["to-places", "places"], ["to-about", "about"]]) {
      if (owner === name) $(id).setAttribute("aria-current", "page");
      else $(id).removeAttribute("aria-current");
    }
  }
  wide.addEventListener("change", () => showView(view));

  function route() {
    let address = location.hash.slice(1);
    try {
      address = decodeURIComponent(address);
    } catch {
      // a hand-typed address with a stray "%": read as it stands
    }
    let m;
    if ((m = /^koma\/(\d+)(?:\/(ALL|[4-8]))?$/.exec(address)) && Number(m[1]) < KomaCount) {
      showKoma(Number(m[1]), m[2]);
      showView("koma");
      return;
    }
    if ((m = /^places(?:\/(\d+))?$/.exec(address))) {
      showView("places");
      if (m[1] !== undefined) openPlace(Number(m[1]));
      return;
    }
    if (address === "about") {
      showView(address);
      return;
    }
    m = /^(name|series|ability|place)\/([\s\S]*)$/.exec(address);
    let [mode, value] = m ? [m[1], m[2]] : ["name", ""];
    // A series or ability number outside the list falls back to the first, as the list starts.
    const isItem = /^\d+$/.test(value) && Number(value) < control(mode).options?.length;
    if ((mode === "series" || mode === "ability") && !isItem) value = "0";
    showSearchControls(mode, value);
    runSearch(mode, value);
    showView("search");
  }

  // A search typed or chosen replaces the address of the search before it, so that the back
  // button steps from a koma to its search, not through every keystroke.
  function rememberSearch() {
    const address = searchAddress();
    if (view === "search") history.replaceState(null, "", address);
    else history.pushState(null, "", address);
    showView("search");
  }

  for (const mode of ["name", "place"]) {
    control(mode).addEventListener("input", (event) => {
      const begin = performance.now();
      runSearch(mode, event.target.value);
      rememberSearch();
      void $("results").offsetHeight; // the layout is part of what a keystroke costs
      timings.keystrokes.push(performance.now() - begin);
    });
  }
  for (const mode of ["series", "ability"]) {
    control(mode).addEventListener("change", (event) => {
      runSearch(mode, event.target.value);
      rememberSearch();
    });
  }
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener("change", () => {
      const mode = radio.value;
      const value = control(mode).value;
      showSearchControls(mode, value);
      runSearch(mode, value);
      rememberSearch();
    });
  }
  // Enter in a query box opens the first koma found, as the desktop window shows the first hit
  // (not while an input method is still composing a syllable). The form itself never submits.
  $("search").addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing || event.target.type !== "search") return;
    event.preventDefault();
    if (state.hits.length) location.hash = "#koma/" + state.hits[0];
  });
  $("search").addEventListener("submit", (event) => event.preventDefault());
  // The arrow keys walk the result list.
  $("results").addEventListener("keydown", (event) => {
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    const links = [...$("results").querySelectorAll("a")];
    const at = links.indexOf(document.activeElement);
    const next = links[at + (event.key === "ArrowDown" ? 1 : -1)];
    if (next) {
      event.preventDefault();
      next.focus();
    }
  });
  addEventListener("hashchange", () => {
    route();
    // The new view's heading takes the focus, so a keyboard or a screen reader carries on there.
    if (view === "koma") $("d-title").focus({ preventScroll: false });
  });

  // Whatever the address, the list starts as the desktop window's does: every koma.
  runSearch("name", "");
  route();
  void document.body.offsetHeight;
  timings.firstRender = performance.now();
})();
