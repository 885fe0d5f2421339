// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls as any script on the page may make them: every call
// with values JavaScript turns into numbers as it likes (NaN, infinities,
// huge and negative numbers, strings, objects, nothing), with unknown and
// stale handles, after the program ended. Each answers without a fault, and
// the page's field goes on as before.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

let browser;
before(async () => {
  browser = await h.browserStarten();
});
after(async () => {
  await browser?.close();
});

const Aufrufe = {
  ifeld_groesse: 5,
  ifeld_steuerelemente: 9,
  ifeld_aktivierung: 1,
  ifeld_tick: 1,
  ifeld_runter: 4,
  ifeld_bewegung: 3,
  ifeld_hoch: 4,
  ifeld_befehl: 2,
  ifeld_scroll: 2,
  ifeld_darstellen: 1,
  ifeld_rechtecke: 1,
  ifeld_rgba: 1,
  ifeld_beschreibung: 1,
  ifeld_scrollziel: 3,
  ifeld_memoklick: 3,
  ifeld_taste: 3,
  ifeld_finger_runter: 5,
  ifeld_finger_bewegung: 4,
  ifeld_finger_hoch: 4,
  ifeld_finger_abbruch: 2,
  ifeld_finger_lang: 2,
  ifeld_langdruck: 1,
  ifeld_tastaturzeiger_x: 1,
  ifeld_tastaturzeiger_y: 1,
  ifeld_beschreibung_feld: 1,
  ifeld_ansage: 1,
  ifeld_weg: 1,
};

test("every call takes bad values without a fault; the page's field goes on", async () => {
  const s = await h.seiteOeffnen(browser);
  await h.klick(s, 200, 150);
  const vorher = await h.feldPixel(s);
  const ergebnis = await s.page.evaluate((aufrufe) => {
    // As handles these name no field: none converts to 1, the page's.
    const schlecht = [
      NaN,
      Infinity,
      -Infinity,
      2 ** 31,
      -(2 ** 31) - 1,
      2 ** 53,
      -1,
      0,
      1e300,
      '7',
      'x',
      {},
      [],
      null,
      undefined,
      false,
    ];
    const fehler = [];
    let n = 0;
    // A living field of the test's own takes every value bad; a freed one
    // is stale.
    const eigen = Module._ifeld_neu();
    Module._ifeld_groesse(eigen, 300, 200, 300, 228);
    Module._ifeld_aktivierung(eigen);
    const fremd = Module._ifeld_neu();
    Module._ifeld_weg(fremd);
    const rufen = (name, werte) => {
      try {
        ++n;
        Module['_' + name](...werte);
      } catch (e) {
        fehler.push(`${name}(${werte.map(String).join(', ')}): ${e}`);
      }
    };
    for (const [name, stellen] of Object.entries(aufrufe)) {
      if (name === 'ifeld_weg') continue;
      for (const w of schlecht) {
        rufen(name, [w, ...Array(stellen - 1).fill(5)]);
        rufen(name, [fremd, ...Array(stellen - 1).fill(w)]);
        rufen(name, [eigen, ...Array(stellen - 1).fill(w)]);
      }
    }
    // The test's field still draws and tells.
    Module._ifeld_groesse(eigen, 300, 200, 300, 228);
    const gezeichnet = Module._ifeld_darstellen(eigen) >= 0 && Module._ifeld_rgba(eigen) !== 0;
    const eigenText = UTF8ToString(Module._ifeld_beschreibung_feld(eigen));
    for (const w of schlecht) rufen('ifeld_weg', [w]);
    rufen('ifeld_weg', [fremd]);
    rufen('ifeld_weg', [eigen]);
    rufen('ifeld_weg', [eigen]);
    return {
      fehler,
      n,
      gezeichnet,
      eigenText,
      beschreibung: UTF8ToString(Module._ifeld_beschreibung_feld(1)),
    };
  }, Aufrufe);
  assert.deepEqual(ergebnis.fehler, []);
  assert.ok(ergebnis.n > 500, `${ergebnis.n} calls`);
  assert.ok(ergebnis.gezeichnet);
  assert.match(ergebnis.eigenText, /^\d+ Quellen?, \d+ Ziele?, Wellenlänge \d+/);
  // The field still has its source, and still takes the mouse: a second
  // click places a second source, a right click a target.
  assert.match(ergebnis.beschreibung, /^1 Quelle, /);
  await h.klick(s, 400, 300);
  await h.klick(s, 300, 200, 'rechts');
  await h.warten(async () =>
    (await s.page.evaluate(() => document.getElementById('feldtext').textContent)).startsWith(
      '2 Quellen, 1 Ziel',
    ),
  );
  assert.match(
    await s.page.evaluate(() => document.getElementById('feldtext').textContent),
    /^2 Quellen, 1 Ziel,/,
  );
  const nachher = await h.feldPixel(s);
  assert.equal(nachher.breite, vorher.breite);
  assert.ok(h.zaehlen(nachher, 400, 300, 5, h.Rot) >= 10, 'the second source shows');
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test("a call before the page's field exists and after the program ended answers nothing", async () => {
  const s = await h.seiteOeffnen(browser);
  await h.klick(s, 200, 150);
  await h.menue(s, 'Beenden', 'Aufhören');
  await h.warten(() => s.page.evaluate(() => !document.getElementById('beendet').hidden));
  const antworten = await s.page.evaluate(() => [
    Module._ifeld_tick(1),
    Module._ifeld_runter(1, 0, 10, 10),
    Module._ifeld_befehl(1, 0),
    Module._ifeld_aktivierung(1),
    Module._ifeld_taste(1, 6, 0),
    Module._ifeld_scroll(1, 500),
    // A handle not made yet.
    Module._ifeld_tick(1000),
    Module._ifeld_darstellen(1000),
    Module._ifeld_rgba(1000),
  ]);
  assert.deepEqual(antworten, [0, 0, 0, 0, 0, 0, 0, 0, 0]);
  assert.match(
    await s.page.evaluate(() => UTF8ToString(Module._ifeld_beschreibung_feld(1))),
    /^1 Quelle, /,
  );
  // Started afresh, the page has a new field that takes the mouse.
  await s.page.click('#wiederstarten');
  await h.klick(s, 300, 200);
  await h.warten(async () =>
    (await s.page.evaluate(() => document.getElementById('feldtext').textContent)).startsWith(
      '1 Quelle',
    ),
  );
  assert.match(
    await s.page.evaluate(() => document.getElementById('feldtext').textContent),
    /^1 Quelle, /,
  );
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});
