// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the program: the only part of the page that touches
// emscripten's runtime (Module, the memory HEAPU8, UTF8ToString) and the
// exports of Schnittstelle.cpp. It holds the program's field and reads the
// front ends' description once; the other modules take every fact of the
// program from that description. A rule's call answers the bits of what the
// rule asked (beschreibung.auftrag). Positions are device pixels of the
// field.

// Calls weiter with the bridge once the program's runtime runs; the program
// has started then, with a field of no size yet.
//
// A test may set window.ifeldMitschrift to an array (or anything with push)
// before the page starts: every call that changes the program is then
// written into it as [name, ...arguments], the field left out, in the order
// made: the page's calls, to replay beside it.
function brueckeErwarten(weiter) {
  const mitschrift = window.ifeldMitschrift;
  function schreiben(...aufruf) {
    if (mitschrift) mitschrift.push(aufruf);
  }

  function anlegen() {
    schreiben('neu');
    let feld = Module._ifeld_neu();
    const beschreibung = JSON.parse(UTF8ToString(Module._ifeld_beschreibung(feld)));
    // The field's pixels as an image over the program's memory, made anew
    // when the memory's buffer grows, the pixels move or the size changes.
    let bild = null,
      bildPuffer = null,
      bildZeiger = 0;

    return {
      beschreibung,
      // The program started afresh: a new field in place of the old one.
      neuStarten() {
        schreiben('neu');
        Module._ifeld_weg(feld);
        feld = Module._ifeld_neu();
        bild = null;
      },
      groesse(breite, hoehe, aussenBreite, aussenHoehe) {
        bild = null;
        schreiben('groesse', breite, hoehe, aussenBreite, aussenHoehe);
        Module._ifeld_groesse(feld, breite, hoehe, aussenBreite, aussenHoehe);
      },
      // The scroll bar's and the memo's edges on the field: left, top, right,
      // bottom.
      steuerelemente(scrBarKanten, memoKanten) {
        schreiben('steuerelemente', ...scrBarKanten, ...memoKanten);
        Module._ifeld_steuerelemente(feld, ...scrBarKanten, ...memoKanten);
      },
      aktivierung: () => (schreiben('aktivierung'), Module._ifeld_aktivierung(feld)),
      tick: () => (schreiben('tick'), Module._ifeld_tick(feld)),
      // Buttons as the browser numbers them.
      runter: (knopf, x, y) => (
        schreiben('runter', knopf, x, y),
        Module._ifeld_runter(feld, knopf, x, y)
      ),
      bewegung: (x, y) => (schreiben('bewegung', x, y), Module._ifeld_bewegung(feld, x, y)),
      hoch: (knopf, x, y) => (
        schreiben('hoch', knopf, x, y),
        Module._ifeld_hoch(feld, knopf, x, y)
      ),
      // A command by its number of beschreibung.befehle.
      befehl: (nummer) => (schreiben('befehl', nummer), Module._ifeld_befehl(feld, nummer)),
      // Where a scroll action (beschreibung.scrollAktionen) moves the bar
      // from position, with the thumb at schieber; then told by scroll.
      scrollZiel: (aktion, position, schieber = 0) =>
        Module._ifeld_scrollziel(aktion, position, schieber),
      scroll: (position) => (schreiben('scroll', position), Module._ifeld_scroll(feld, position)),
      // Whether a release (its button as the browser numbers it) on the memo
      // or off it ends a click on the memo.
      // A key of beschreibung.tasten by its number, Shift held or not; the
      // keyboard pointer where it now is.
      taste: (taste, umschalt) => (
        schreiben('taste', taste, umschalt ? 1 : 0),
        Module._ifeld_taste(feld, taste, umschalt ? 1 : 0)
      ),
      tastaturzeiger: () => [
        Module._ifeld_tastaturzeiger_x(feld),
        Module._ifeld_tastaturzeiger_y(feld),
      ],
      // A finger or pen by its pointer id (beschreibung.finger): down with
      // the drag threshold in device pixels, moved, up, taken back, held
      // long; and whether the long press's sign shows.
      fingerRunter: (id, x, y, schwelle) => (
        schreiben('finger_runter', id, x, y, schwelle),
        Module._ifeld_finger_runter(feld, id, x, y, schwelle)
      ),
      fingerBewegung: (id, x, y) => (
        schreiben('finger_bewegung', id, x, y),
        Module._ifeld_finger_bewegung(feld, id, x, y)
      ),
      fingerHoch: (id, x, y) => (
        schreiben('finger_hoch', id, x, y),
        Module._ifeld_finger_hoch(feld, id, x, y)
      ),
      fingerAbbruch: (id) => (
        schreiben('finger_abbruch', id),
        Module._ifeld_finger_abbruch(feld, id)
      ),
      fingerLang: (id) => (schreiben('finger_lang', id), Module._ifeld_finger_lang(feld, id)),
      langdruck: () => Module._ifeld_langdruck(feld) !== 0,
      // What a screen reader says of the field; and what changed since the
      // last call (empty for nothing): after events only, never per tick.
      feldText: () => UTF8ToString(Module._ifeld_beschreibung_feld(feld)),
      ansage: () => UTF8ToString(Module._ifeld_ansage(feld)),
      memoKlick: (linksGedrueckt, knopf, drauf) =>
        Module._ifeld_memoklick(linksGedrueckt ? 1 : 0, knopf, drauf ? 1 : 0) !== 0,
      // The field's changed rectangles since the last call, for a field of
      // breite x hoehe: the pixels as an image, and the rectangles as left,
      // top, right, bottom in a row; null for none.
      darstellen(breite, hoehe) {
        const n = Module._ifeld_darstellen(feld);
        if (n === 0 || breite === 0 || hoehe === 0) return null;
        const zeiger = Module._ifeld_rgba(feld);
        if (
          !bild ||
          bildPuffer !== HEAPU8.buffer ||
          bildZeiger !== zeiger ||
          bild.width !== breite ||
          bild.height !== hoehe
        ) {
          bild = new ImageData(
            new Uint8ClampedArray(HEAPU8.buffer, zeiger, breite * hoehe * 4),
            breite,
            hoehe,
          );
          bildPuffer = HEAPU8.buffer;
          bildZeiger = zeiger;
        }
        return {
          bild,
          rechtecke: new Int32Array(HEAPU8.buffer, Module._ifeld_rechtecke(feld), n * 4),
        };
      },
    };
  }

  if (runtimeInitialized) weiter(anlegen());
  else Module.onRuntimeInitialized = () => weiter(anlegen());
}
