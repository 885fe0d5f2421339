// SPDX-License-Identifier: GPL-3.0-or-later
// The page's pixels: the scripted lesson of tests/regeln/Szene.txt played
// with real input and the page's own frame loop, under a clock the test
// sets, must leave exactly the native canvas's pixels (the script's hash) at
// every device pixel ratio; and the screen must show the canvas one to one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

const Menue = {
  Neu: ['Neu starten'],
  Anhalten: ['andere Wellenlänge', 'Anhalten zum Ändern '],
  Weiter: ['andere Wellenlänge', 'Weiter'],
  GitEin: ['Gitter', 'EIn'],
  GitAus: ['Gitter', 'Aus'],
  Info: ['Info'],
  Aufhoeren: ['Beenden', 'Aufhören'],
};

for (const dpr of [1, 1.25, 1.5, 2]) {
  test(`the scripted lesson gives the native pixels and shows them one to one at devicePixelRatio ${dpr}`, async (t) => {
    if (h.ohneVerhaeltnis(dpr)) return t.skip(h.ohneVerhaeltnis(dpr));
    const zeilen = h.szeneLesen();
    const [, b, hh] = zeilen.find((w) => w[0] === 'feld').map(Number);
    const hash = zeilen.find((w) => w[0] === 'hash')[1];
    // The field gets the script's size in device pixels under the menu bar:
    // one row of 28 CSS pixels, or two where the viewport is narrower than
    // its entries.
    const browser = await h.browserStarten({ dpr });
    t.after(() => browser.close());
    const s = await h.seiteOeffnen(browser, { breite: b / dpr, hoehe: hh / dpr + 28, uhr: 'test' });
    const oben = await s.page.evaluate(
      () => document.getElementById('feldbereich').getBoundingClientRect().top,
    );
    if (oben !== 28) {
      await s.page.setViewport({ width: b / dpr, height: hh / dpr + oben, deviceScaleFactor: 0 });
      await h.warten(async () => (await h.feldLage(s)).hoehe === hh);
      s.feld = await h.feldLage(s);
    }
    assert.deepEqual([s.feld.breite, s.feld.hoehe], [b, hh]);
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
    let ziehBewegungen = 0;
    for (const [was, ...w] of zeilen) {
      const n = w.map(Number);
      if (was === 'klick') await h.klick(s, n[1], n[2], w[0]);
      else if (was === 'ziehen') {
        await h.ziehen(s, n[0], n[1], n[2], n[3]);
        ++ziehBewegungen;
      } else if (was === 'ticks') for (let i = 0; i < n[0]; ++i) await h.schritt(s, 10);
      else if (was === 'befehl') await h.menue(s, ...Menue[w[0]]);
    }
    await h.schritt(s, 0);
    const canvas = await h.feldPixel(s);
    assert.equal(h.pixelHash(canvas), hash);
    const klicks = zeilen.filter((w) => w[0] === 'klick').length;
    assert.equal(await s.page.evaluate(() => window.__bewegungen), klicks + 2 * ziehBewegungen);

    const schirm = await h.bildschirmFeld(s);
    let anders = 0;
    for (let i = 0; i < canvas.p.length; ++i) if (canvas.p[i] !== schirm.p[i]) ++anders;
    assert.equal(anders, 0, `${anders} screen pixels differ from the canvas's`);
    assert.deepEqual(s.fehler, []);
  });
}
