// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's reach, at real device pixel ratios: a finger that
// comes down a few CSS pixels off a placed entry takes it, as if it had
// touched the entry's place. A drag moves the entry and keeps the offset
// between finger and entry; a long press deletes it. Positions are device
// pixels of the field.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

// The pixels of colour farbe within r of (x, y), read from that square of the
// canvas alone: the whole canvas at ratio 3 is large to read.
const zaehlen = (s, x, y, r, farbe) =>
  s.page.evaluate(
    (x, y, r, farbe) => {
      const d = document
        .getElementById('feld')
        .getContext('2d')
        .getImageData(x - r, y - r, 2 * r + 1, 2 * r + 1).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4)
        n += ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) === farbe ? 1 : 0;
      return n;
    },
    x,
    y,
    r,
    farbe,
  );
const rot = (s, x, y, r = 5) => zaehlen(s, x, y, r, h.Rot);
const gruen = (s, x, y, r = 5) => zaehlen(s, x, y, r, h.Gruen);
const da = (s, x, y) => h.warten(async () => (await rot(s, x, y)) >= 10);
const ziel = (s, x, y) => h.warten(async () => (await gruen(s, x, y)) >= 10);
const weg = (s, x, y, r = 6) =>
  h.warten(async () => (await rot(s, x, y, r)) + (await gruen(s, x, y, r)) === 0);

// Chromium at a desktop's, a tablet's and a phone's ratio; Firefox, slower
// to start at each, at a tablet's.
for (const dpr of h.Browser === 'chromium' ? [1, 2, 3] : [2]) {
  test(`a finger 4, 9 and 14 CSS px off an entry takes it, at ratio ${dpr}`, async (t) => {
    if (h.OhneFinger) return t.skip(h.OhneFinger);
    const browser = await h.browserStarten({ dpr });
    try {
      const s = await h.seiteOeffnen(browser);
      const f = await h.finger(s);
      const css = (v) => Math.round(v * dpr);
      let x = css(120),
        y = css(120);
      await h.klick(s, x, y);
      assert.ok(await da(s, x, y), 'a source placed by the mouse');
      for (const ab of [4, 9, 14]) {
        // Down beside it, dragged 40 CSS px to the right and 20 down: the
        // source moves as far, from its own place.
        const [fx, fy] = [x + css(ab), y];
        await f.runter(0, fx, fy);
        await f.bewegen(0, fx + css(20), fy + css(10));
        await f.bewegen(0, fx + css(40), fy + css(20));
        await f.hoch(0);
        assert.ok(await da(s, x + css(40), y + css(20)), `${ab} CSS px off: the source moved`);
        assert.ok(await weg(s, x, y), `${ab} CSS px off: and left its place`);
        x += css(40);
        y += css(20);
      }
      // A long press beside a target deletes it.
      for (const ab of [4, 9, 14]) {
        const [zx, zy] = [css(500), css(150 + 60 * (ab / 5))];
        await h.klick(s, zx, zy, 'rechts');
        assert.ok(await ziel(s, zx, zy), 'a target placed by the mouse');
        await f.runter(0, zx, zy + css(ab));
        assert.ok(await weg(s, zx, zy), `${ab} CSS px off: the long press deleted the target`);
        await f.hoch(0);
      }
      // Beyond the reach a tap places a source of its own.
      await f.runter(0, x + css(25), y);
      await f.hoch(0);
      assert.ok(await da(s, x + css(25), y), 'a tap 25 CSS px off placed a new source');
      assert.ok((await rot(s, x, y)) >= 10, 'beside the old one');
      assert.deepEqual(s.fehler, []);
      await s.page.close();
    } finally {
      await browser.close();
    }
  });
}
