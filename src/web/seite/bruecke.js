// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the program: the only part of the page that touches
// emscripten's runtime (Module, the memory HEAPU8, UTF8ToString,
// runtimeInitialized) and the program's calls. The runtime declares them at
// the top level of the page's one script, which the bundle of these modules
// closes (src/web/CMakeLists.txt): they are global names here, imported
// from nowhere. It reads the page's data once, makes the program's calls
// from their list (daten.aufrufe) and holds the program's session; the
// other modules take every fact of the program from those data.
//
// Every way in is one event by its name (daten.ereignisse) with its
// numbers; every frame is one call with the ticks due. Both answer a record
// (daten.satz): the answer's bits (daten.antwort), the view's number, the
// long press's contact, and for a frame the changed rectangles and the
// pixels in the program's memory. The view (what the page shows besides
// the canvas) is fetched only when its number moved. Positions and sizes
// are device pixels of the field.

// Calls weiter with the bridge once the program's runtime runs; the program
// has started then, with a session of no size yet, in the first of the
// languages (tags, best first) that it speaks.
//
// A test may set window.ifeldMitschrift to an array (or anything with push)
// before the page starts: every event, every frame and every new session is
// then written into it as [name, ...numbers] (['bild', ticks] for a frame,
// ['neu', language's number] for a new session), in the order made: what the page did, to
// replay beside it.
export function brueckeErwarten(sprachen, weiter) {
  const mitschrift = window.ifeldMitschrift;
  function schreiben(...aufruf) {
    if (mitschrift) mitschrift.push(aufruf);
  }

  function anlegen() {
    // The languages as text, written where the program says (the memory
    // may grow on the call: HEAPU8 after it).
    const text = new TextEncoder().encode(sprachen.join(','));
    const platz = Module._ifeld_eingabe(text.length);
    if (platz) HEAPU8.set(text, platz);
    const daten = JSON.parse(UTF8ToString(Module._ifeld_seitendaten(platz ? text.length : 0)));
    // Each call by its name without the prefix, with its parameters.
    const rufe = Object.fromEntries(
      daten.aufrufe.map(({ name }) => [name.replace(/^ifeld_/, ''), Module['_' + name]]),
    );
    const arten = new Map(daten.ereignisse.map((e, i) => [e.name, i]));
    const wort = Object.fromEntries(daten.satz.map((name, i) => [name, i]));
    // A record's words, read at once: the next call overwrites it.
    function satz(zeiger) {
      const w = new Int32Array(HEAPU8.buffer, zeiger, daten.satz.length);
      return Object.fromEntries(daten.satz.map((name) => [name, w[wort[name]]]));
    }
    const sprache = daten.sprache.nummer;
    schreiben('neu', sprache);
    let sitzung = rufe.neu(sprache);
    // The image as an ImageData over the program's memory, made anew when
    // it moved or changed its size, or the memory's buffer grew.
    let bild = null;

    return {
      daten,
      // The program started afresh: a new session in place of the old one.
      neuStarten() {
        schreiben('neu', sprache);
        rufe.weg(sitzung);
        sitzung = rufe.neu(sprache);
        bild = null;
      },
      // An event of daten.ereignisse by its name, with its numbers; its
      // record.
      ereignis(name, ...zahlen) {
        const art = arten.get(name);
        if (art === undefined) throw new Error('no event ' + name);
        schreiben(name, ...zahlen);
        return satz(rufe.ereignis(sitzung, art, ...zahlen));
      },
      // A frame: the ticks due, then the changed rectangles. Its record,
      // with the image over the program's memory (bild, null when there is
      // nothing to put) and the rectangles as left, top, right, bottom in a
      // row.
      bild(ticks) {
        schreiben('bild', ticks);
        const s = satz(rufe.bild(sitzung, ticks));
        if (s.anzahl === 0) return { ...s, bild: null, rechtecke: null };
        if (
          !bild ||
          bild.data.byteOffset !== s.pixel ||
          bild.width !== s.breite ||
          bild.height !== s.hoehe ||
          bild.data.buffer !== HEAPU8.buffer
        ) {
          bild = new ImageData(
            new Uint8ClampedArray(HEAPU8.buffer, s.pixel, s.breite * s.hoehe * 4),
            s.breite,
            s.hoehe,
          );
        }
        return { ...s, bild, rechtecke: new Int32Array(HEAPU8.buffer, s.rechtecke, s.anzahl * 4) };
      },
      // What the page shows besides the canvas (TSeitenSitzung::Ansicht);
      // the page fetches it when a record's view number moved.
      ansicht: () => JSON.parse(UTF8ToString(rufe.ansicht(sitzung))),
    };
  }

  if (runtimeInitialized) weiter(anlegen());
  else Module.onRuntimeInitialized = () => weiter(anlegen());
}
