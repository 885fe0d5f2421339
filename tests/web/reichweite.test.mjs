// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's reach, at real device pixel ratios: a finger that
// comes down a few CSS pixels off a placed entry takes it, as if it had
// touched the entry's place. A drag moves the entry and keeps the offset
// between finger and entry; a long press deletes it. Positions are device
// pixels of the field.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

// The device pixels of colour farbe within r of (x, y), read from the
// canvas's pixels under that square alone: the whole field at ratio 3 is
// large to read. The canvas shows its pixels enlarged f times.
const zaehlen = (s, x, y, r, farbe) =>
  s.page.evaluate(
    (x, y, r, farbe) => {
      const c = document.getElementById('feld');
      const f = Math.round((c.getBoundingClientRect().width * devicePixelRatio) / c.width);
      const [x0, y0] = [Math.floor((x - r) / f), Math.floor((y - r) / f)];
      const b = Math.floor((x + r) / f) - x0 + 1;
      const d = c.getContext('2d').getImageData(x0, y0, b, Math.floor((y + r) / f) - y0 + 1).data;
      let n = 0;
      for (let j = y - r; j <= y + r; ++j)
        for (let i = x - r; i <= x + r; ++i) {
          const k = 4 * ((Math.floor(j / f) - y0) * b + Math.floor(i / f) - x0);
          n += ((d[k] << 16) | (d[k + 1] << 8) | d[k + 2]) === farbe ? 1 : 0;
        }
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

// A tap at any device pixel of a field pixel's block places the source in
// that field pixel: the cross's arms are one block wide there. Firefox
// reports a touch at whole CSS pixels, at ratio 2 the blocks' first device
// pixels: there the others cannot be touched.
for (const dpr of h.Browser === 'chromium' ? [2, 3] : [2]) {
  test(`a tap at every device pixel of a block lands in its field pixel, at ratio ${dpr}`, async (t) => {
    if (h.OhneFinger) return t.skip(h.OhneFinger);
    const k = Math.floor(dpr);
    const browser = await h.browserStarten({ dpr });
    try {
      const s = await h.seiteOeffnen(browser);
      const f = await h.finger(s);
      // Red at device pixels of the canvas, read at once.
      const rot = (orte) =>
        s.page.evaluate(
          (orte, farbe) => {
            const e = document.getElementById('feld');
            const f = Math.round((e.getBoundingClientRect().width * devicePixelRatio) / e.width);
            const c = e.getContext('2d');
            return orte.map(([x, y]) => {
              const d = c.getImageData(Math.floor(x / f), Math.floor(y / f), 1, 1).data;
              return ((d[0] << 16) | (d[1] << 8) | d[2]) === farbe;
            });
          },
          orte,
          h.Rot,
        );
      for (let d = 0; d < (h.Browser === 'firefox' ? 1 : k * k); ++d) {
        const [x, y] = [100 + 60 * d, 100]; // field pixels, beyond each other's reach
        await f.runter(0, x * k + (d % k), y * k + Math.floor(d / k));
        await f.hoch(0);
        // Three blocks out, each arm covers its block's rows or columns and
        // no more (the phasor turning may cover a pixel now and then).
        const arme = [];
        for (let i = 0; i < k; ++i)
          arme.push([x * k + 3 * k, y * k + i], [x * k + i, y * k + 3 * k]);
        const raender = [
          [x * k + 3 * k, y * k - 1],
          [x * k + 3 * k, y * k + k],
          [x * k - 1, y * k + 3 * k],
          [x * k + k, y * k + 3 * k],
        ];
        assert.ok(
          await h.warten(async () => {
            const r = await rot([...arme, ...raender]);
            return r.slice(0, arme.length).every(Boolean) && !r.slice(arme.length).some(Boolean);
          }),
          `a tap at device pixel ${d % k}, ${Math.floor(d / k)} of field pixel ${x}, ${y}`,
        );
      }
      assert.deepEqual(s.fehler, []);
      await s.page.close();
    } finally {
      await browser.close();
    }
  });
}
