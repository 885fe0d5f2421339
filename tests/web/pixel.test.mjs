// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pixels: the scripted lesson of tests/regeln/Szene.txt played
// with real input and the page's own frame loop, under a clock the test
// sets, must leave exactly the native canvas's pixels (the script's hash) at
// every device pixel ratio, each field pixel an exact block of k × k device
// pixels (k the ratio's whole part); and the screen must show the canvas one
// to one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

const Menu = {
  Neu: ['Neu starten'],
  Anhalten: ['andere Wellenlänge', 'Anhalten zum Ändern '],
  Weiter: ['andere Wellenlänge', 'Weiter'],
  GitEin: ['Gitter', 'EIn'],
  GitAus: ['Gitter', 'Aus'],
  Info: ['Info'],
  Aufhoeren: ['Beenden', 'Aufhören'],
};

// The canvas's device pixels as field pixels: each k × k block must be of
// one colour.
function feldpixelAusBloecken(canvas, k) {
  const breite = Math.ceil(canvas.breite / k),
    hoehe = Math.ceil(canvas.hoehe / k);
  const p = new Uint32Array(breite * hoehe);
  let gemischt = 0;
  for (let y = 0; y < canvas.hoehe; ++y)
    for (let x = 0; x < canvas.breite; ++x) {
      const i = Math.floor(y / k) * breite + Math.floor(x / k);
      if (x % k === 0 && y % k === 0) p[i] = canvas.bei(x, y);
      else if (canvas.bei(x, y) !== p[i]) ++gemischt;
    }
  return { p, gemischt };
}

for (const dpr of [1, 1.25, 1.5, 2, 3]) {
  test(`the scripted lesson gives the native pixels in exact blocks at devicePixelRatio ${dpr}`, async (t) => {
    if (h.ohneVerhaeltnis(dpr)) return t.skip(h.ohneVerhaeltnis(dpr));
    const k = Math.max(1, Math.floor(dpr));
    const zeilen = h.szeneLesen();
    const [, b, hh] = zeilen.find((w) => w[0] === 'feld').map(Number);
    const hash = zeilen.find((w) => w[0] === 'hash')[1];
    // The field gets the script's size in field pixels under the menu bar:
    // one row of 28 CSS pixels, or two where the viewport is narrower than
    // its entries.
    const browser = await h.browserStarten({ dpr });
    t.after(() => browser.close());
    const css = (v) => (v * k) / dpr;
    const s = await h.seiteOeffnen(browser, { breite: css(b), hoehe: css(hh) + 28, uhr: 'test' });
    const oben = await s.page.evaluate(
      () => document.getElementById('feldbereich').getBoundingClientRect().top,
    );
    if (oben !== 28) {
      await s.page.setViewport({ width: css(b), height: css(hh) + oben, deviceScaleFactor: 0 });
      await h.warten(async () => (await h.feldLage(s)).hoehe === hh * k);
      s.feld = await h.feldLage(s);
    }
    assert.deepEqual([s.feld.breite, s.feld.hoehe], [b * k, hh * k]);
    // Counts the moves that reach the field: none may be lost or merged. A
    // move where the pointer stands (WebKit's, as it comes into the window
    // or a menu closes under it) is none.
    await s.page.evaluate(() => {
      window.__bewegungen = 0;
      const feld = document.getElementById('feld');
      let vorher = '';
      for (const art of ['pointermove', 'pointerdown', 'pointerup'])
        window.addEventListener(
          art,
          (e) => {
            const ort = [e.clientX, e.clientY, e.buttons].join();
            if (art === 'pointermove' && e.target === feld && e.button === -1 && ort !== vorher)
              ++window.__bewegungen;
            vorher = ort;
          },
          true,
        );
    });
    await h.schritt(s, 0); // the clock's reference frame
    // The script's field pixels at device pixels that go round their
    // blocks: every one of a block lands in it.
    let n = 0;
    const geraet = (x, y) => {
      const d = n++ % (k * k);
      return [x * k + (d % k), y * k + Math.floor(d / k)];
    };
    let ziehBewegungen = 0;
    for (const [was, ...w] of zeilen) {
      const z = w.map(Number);
      if (was === 'klick') await h.klick(s, ...geraet(z[1], z[2]), w[0]);
      else if (was === 'ziehen') {
        await h.ziehen(s, ...geraet(z[0], z[1]), ...geraet(z[2], z[3]));
        ++ziehBewegungen;
      } else if (was === 'ticks') for (let i = 0; i < z[0]; ++i) await h.schritt(s, 10);
      else if (was === 'befehl') await h.menu(s, ...Menu[w[0]]);
    }
    await h.schritt(s, 0);
    const canvas = await h.feldPixel(s);
    const feld = feldpixelAusBloecken(canvas, k);
    assert.equal(feld.gemischt, 0, `${feld.gemischt} device pixels differ from their block`);
    assert.equal(h.pixelHash(feld), hash);
    const klicks = zeilen.filter((w) => w[0] === 'klick').length;
    assert.equal(await s.page.evaluate(() => window.__bewegungen), klicks + 2 * ziehBewegungen);

    // A browser whose compositor presents on its own (WebKit's, on a loaded
    // machine) may show the last drawing a little later.
    let anders = -1;
    await h.warten(async () => {
      const schirm = await h.bildschirmFeld(s);
      anders = 0;
      for (let i = 0; i < canvas.p.length; ++i) if (canvas.p[i] !== schirm.p[i]) ++anders;
      return anders === 0;
    }, 10000);
    assert.equal(anders, 0, `${anders} screen pixels differ from the canvas's`);
    assert.deepEqual(s.fehler, []);
  });
}
