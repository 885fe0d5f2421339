// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the program: the only part of the page that touches
// emscripten's runtime (Module, the memory HEAPU8, UTF8ToString) and the
// program's calls. It holds the program's field and reads the page's data
// once; the other modules take every fact of the program from those data.
// Every way in is one event by its name (daten.ereignisse) with its
// numbers; it answers the bits of what it asked (daten.antwort). Everything
// else the page shows comes from the view. Positions are device pixels of
// the field.

// Calls weiter with the bridge once the program's runtime runs; the program
// has started then, with a field of no size yet.
//
// A test may set window.ifeldMitschrift to an array (or anything with push)
// before the page starts: every event and every new field is then written
// into it as [name, ...numbers] (['neu'] for a new field), in the order
// made: what the page did, to replay beside it.
function brueckeErwarten(weiter) {
  const mitschrift = window.ifeldMitschrift;
  function schreiben(...aufruf) {
    if (mitschrift) mitschrift.push(aufruf);
  }

  function anlegen() {
    schreiben('neu');
    let feld = Module._ifeld_neu();
    const daten = JSON.parse(UTF8ToString(Module._ifeld_seitendaten(feld)));
    const arten = new Map(daten.ereignisse.map((e, i) => [e.name, i]));
    // The field's pixels as an image over the program's memory, made anew
    // when the memory's buffer grows, the pixels move or the size changes.
    let bild = null,
      bildPuffer = null,
      bildZeiger = 0;

    return {
      daten,
      // The program started afresh: a new field in place of the old one.
      neuStarten() {
        schreiben('neu');
        Module._ifeld_weg(feld);
        feld = Module._ifeld_neu();
        bild = null;
      },
      // An event of daten.ereignisse by its name, with its numbers; what it
      // asked, as the bits of daten.antwort.
      ereignis(name, ...zahlen) {
        const art = arten.get(name);
        if (art === undefined) throw new Error('no event ' + name);
        schreiben(name, ...zahlen);
        return Module._ifeld_ereignis(feld, art, ...zahlen);
      },
      // What the page shows besides the canvas (TWebFeld::Ansicht).
      ansicht: () => JSON.parse(UTF8ToString(Module._ifeld_ansicht(feld))),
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
