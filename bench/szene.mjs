// SPDX-License-Identifier: GPL-3.0-or-later
// The scene of a page benchmark (bench/web-cpu.mjs, web-profil.mjs, web-bild.mjs):
// its entries as bench/szenen.sh prints them, one "button x y" a line on
// stdin (button 1 left, 3 right, x and y in field pixels of ratio 1), placed
// on the page with real mouse input.
import fs from 'node:fs';
import * as h from '../tests/web/hilfen.mjs';

// The entries on stdin as [button, x, y].
export function eintraegeLesen() {
  return fs
    .readFileSync(0, 'utf8')
    .trim()
    .split('\n')
    .filter(Boolean)
    .map((z) => z.split(/\s+/).map(Number));
}

// Places the entries on page s at device pixel ratio verhaeltnis, at x / r,
// y / r where a field pixel is r x r device pixels (on the first device
// pixel of its field pixel), then moves the pointer to the field's last
// corner, where it touches nothing.
export async function setzen(s, verhaeltnis, eintraege) {
  const k = Math.floor(verhaeltnis);
  for (const [knopf, x, y] of eintraege)
    await h.klick(
      s,
      Math.floor(x / k) * k,
      Math.floor(y / k) * k,
      knopf === 1 ? 'links' : 'rechts',
    );
  await h.bewegen(s, s.feld.breite - 1, s.feld.hoehe - 1);
}

// The page on 1920 x 1080 device pixels at device pixel ratio verhaeltnis
// (1920 / r x 1080 / r CSS pixels) in browser, with the entries placed;
// vorbereiten as for seiteOeffnen.
export async function szeneOeffnen(browser, verhaeltnis, eintraege, vorbereiten = []) {
  const s = await h.seiteOeffnen(browser, {
    breite: 1920 / verhaeltnis,
    hoehe: 1080 / verhaeltnis,
    vorbereiten,
  });
  await setzen(s, verhaeltnis, eintraege);
  return s;
}

// Slows Chromium's renderer of page n times from now on (DevTools'
// Emulation.setCPUThrottlingRate); 1 leaves it as it is.
export async function drosseln(page, n) {
  if (n === 1) return;
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: n });
}
