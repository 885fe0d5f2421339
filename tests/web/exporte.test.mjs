// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls as any script on the page may make them, as the
// page's data lists them: every call, and every event kind, with values
// JavaScript turns into numbers as it likes (NaN, infinities, huge and
// negative numbers, strings, objects, nothing), with unknown and stale
// handles, after the program ended. Each answers without a fault, and the
// page's field goes on as before.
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

test("every call takes bad values without a fault; the page's field goes on", async () => {
  const s = await h.seiteOeffnen(browser);
  await h.klick(s, 200, 150);
  const vorher = await h.feldPixel(s);
  const ergebnis = await s.page.evaluate(() => {
    const daten = JSON.parse(UTF8ToString(Module._ifeld_seitendaten()));
    // The module's calls are the table's, no more and no fewer.
    const exporte = Object.keys(Module)
      .filter((k) => k.startsWith('_ifeld_'))
      .map((k) => k.slice(1))
      .sort();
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
    const ereignis = (f, name, ...zahlen) =>
      Module._ifeld_ereignis(
        f,
        daten.ereignisse.findIndex((e) => e.name === name),
        ...zahlen,
      );
    // A living field of the test's own takes every value bad; a freed one
    // is stale.
    const eigen = Module._ifeld_neu();
    ereignis(eigen, 'groesse', 300, 200, 300, 228, 1000);
    ereignis(eigen, 'aktivierung');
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
    for (const { name, parameter } of daten.aufrufe) {
      if (name === 'ifeld_weg') continue;
      const stellen = parameter.length;
      for (const w of schlecht) {
        rufen(name, [w, ...Array(Math.max(stellen - 1, 0)).fill(5)]);
        rufen(name, [fremd, ...Array(Math.max(stellen - 1, 0)).fill(w)]);
        rufen(name, [eigen, ...Array(Math.max(stellen - 1, 0)).fill(w)]);
      }
    }
    // Every event kind with every bad number.
    daten.ereignisse.forEach((e, art) => {
      for (const w of schlecht) rufen('ifeld_ereignis', [eigen, art, ...Array(8).fill(w)]);
    });
    // The test's session still draws and tells: a frame's record names its
    // pixels.
    ereignis(eigen, 'groesse', 300, 200, 300, 228, 1000);
    const satz = new Int32Array(HEAPU8.buffer, Module._ifeld_bild(eigen, 0), daten.satz.length);
    const gezeichnet =
      satz[daten.satz.indexOf('breite')] === 300 && satz[daten.satz.indexOf('pixel')] !== 0;
    const text = (f) => JSON.parse(UTF8ToString(Module._ifeld_ansicht(f))).beschreibung;
    const eigenText = text(eigen);
    for (const w of schlecht) rufen('ifeld_weg', [w]);
    rufen('ifeld_weg', [fremd]);
    rufen('ifeld_weg', [eigen]);
    rufen('ifeld_weg', [eigen]);
    return {
      exporte,
      aufrufe: daten.aufrufe.map((a) => a.name).sort(),
      fehler,
      n,
      gezeichnet,
      eigenText,
      beschreibung: text(1),
    };
  });
  assert.deepEqual(ergebnis.exporte, ergebnis.aufrufe);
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
  await h.menu(s, 'Beenden', 'Aufhören');
  await h.warten(() => s.page.evaluate(() => !document.getElementById('beendet').hidden));
  const antworten = await s.page.evaluate(() => {
    const daten = JSON.parse(UTF8ToString(Module._ifeld_seitendaten()));
    const art = (name) => daten.ereignisse.findIndex((e) => e.name === name);
    // A record's words but the view's number, which an ended program keeps.
    const satz = (zeiger) =>
      [...new Int32Array(HEAPU8.buffer, zeiger, daten.satz.length)].filter(
        (_, i) => daten.satz[i] !== 'ansichtNummer',
      );
    return [
      Module._ifeld_ereignis(1, art('tick')),
      Module._ifeld_ereignis(1, art('runter'), 0, 10, 10),
      Module._ifeld_ereignis(1, art('befehl'), 0),
      Module._ifeld_ereignis(1, art('aktivierung')),
      Module._ifeld_ereignis(1, art('taste'), daten.tasten.indexOf('Enter'), 0),
      Module._ifeld_ereignis(1, art('scroll'), daten.scrollAktionen.schieber, 500),
      // A handle not made yet.
      Module._ifeld_ereignis(1000, art('tick')),
      Module._ifeld_bild(1000, 1),
    ].map((zeiger) => satz(zeiger).every((w) => w === 0));
  });
  assert.deepEqual(antworten, Array(8).fill(true));
  assert.match(
    await s.page.evaluate(() => JSON.parse(UTF8ToString(Module._ifeld_ansicht(1))).beschreibung),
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
