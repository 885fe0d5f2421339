// SPDX-License-Identifier: GPL-3.0-or-later
// A phone's screen, upright and on its side, at a phone's device pixel
// ratio: every entry of the menu bar and of its submenus, the whole scroll
// bar and the memo's whole text are within reach, inside the viewport or
// scrollable; the field starts below the bar and still takes the mouse where
// it is. On a larger screen the controls stand where they are designed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

let browser;
before(async () => {
  browser = await h.browserStarten({ dpr: 3 });
});
after(async () => {
  await browser?.close();
});

// The CSS rectangle [left, top, right, bottom] of each element a selector
// finds, and the viewport's size.
const rechtecke = (s, wahl) =>
  s.page.evaluate((wahl) => {
    const r = [...document.querySelectorAll(wahl)].map((e) => {
      const q = e.getBoundingClientRect();
      return [q.left, q.top, q.right, q.bottom];
    });
    return { r, innen: [innerWidth, innerHeight] };
  }, wahl);
// Whether every rectangle lies in the viewport (half a pixel of rounding).
const drin = ({ r, innen }) =>
  r.length > 0 &&
  r.every(([l, o, re, u]) => l >= -0.5 && o >= -0.5 && re <= innen[0] + 0.5 && u <= innen[1] + 0.5);

for (const [breite, hoehe] of [
  [360, 640],
  [640, 360],
]) {
  test(`everything is within reach on a phone of ${breite} x ${hoehe} CSS px`, async () => {
    const s = await h.seiteOeffnen(browser, { breite, hoehe });
    const leiste = await rechtecke(s, '#menu .oben');
    assert.ok(drin(leiste), `the menu bar's entries: ${JSON.stringify(leiste)}`);
    // Each submenu, opened, shows all its items.
    for (const oben of ['andere Wellenlänge', 'Gitter', 'Beenden']) {
      await h.menu(s, oben);
      const liste = await rechtecke(s, '#menu [aria-expanded=true] + .untermenu .eintrag');
      assert.ok(drin(liste), `the items of "${oben}": ${JSON.stringify(liste)}`);
      await s.page.keyboard.press('Escape');
    }
    // The field below the bar, and a click where it lands.
    const [bar] = (await rechtecke(s, '#menu')).r;
    const [feld] = (await rechtecke(s, '#feld')).r;
    assert.ok(feld[1] >= bar[3] - 0.5, 'the field starts below the menu bar');
    s.feld = await h.feldLage(s);
    const [x, y] = [Math.round(s.feld.breite / 2), Math.round(s.feld.hoehe * 0.8)];
    await h.klick(s, x, y);
    assert.ok(
      await h.warten(async () => h.zaehlen(await h.feldPixel(s), x, y, 5, h.Rot) >= 10),
      'a click placed a source where it was',
    );

    await h.menu(s, 'andere Wellenlänge', 'Anhalten zum Ändern ');
    const balken = await rechtecke(s, '#scrbar');
    assert.ok(drin(balken), `the scroll bar: ${JSON.stringify(balken)}`);
    await h.menu(s, 'andere Wellenlänge', 'Weiter');
    await h.menu(s, 'Info');
    const memo = await rechtecke(s, '#memo');
    assert.ok(drin(memo), `the memo: ${JSON.stringify(memo)}`);
    // Its whole text shows, or it scrolls to the rest.
    const text = await s.page.evaluate(() => {
      const m = document.getElementById('memo');
      return {
        passt: m.scrollHeight <= m.clientHeight,
        rollt: getComputedStyle(m).overflowY === 'auto',
      };
    });
    assert.ok(text.passt || text.rollt, JSON.stringify(text));
    assert.deepEqual(s.fehler, []);
    await s.page.close();
  });
}

test('on a larger screen the controls stand where they are designed', async () => {
  const s = await h.seiteOeffnen(browser, { breite: 900, hoehe: 620 });
  const [bar] = (await rechtecke(s, '#menu')).r;
  await h.menu(s, 'andere Wellenlänge', 'Anhalten zum Ändern ');
  await h.menu(s, 'Info');
  const [balken] = (await rechtecke(s, '#scrbar')).r;
  const [memo] = (await rechtecke(s, '#memo')).r;
  const daten = await s.page.evaluate(() => JSON.parse(UTF8ToString(Module._ifeld_seitendaten())));
  const entwurf = ([l, o, b, hh]) => [l, bar[3] + o, l + b, bar[3] + o + hh];
  assert.deepEqual(balken.map(Math.round), entwurf(daten.scrBar).map(Math.round));
  assert.deepEqual(memo.map(Math.round), entwurf(daten.memo).map(Math.round));
  assert.equal(Math.round(bar[3] - bar[1]), 28, 'one row');
  await s.page.close();
});
