// SPDX-License-Identifier: GPL-3.0-or-later
// What one animation frame of the page costs its main thread, timed inside
// the page: the page on 1920 x 1080 device pixels at ratio R, the scene's
// entries (stdin, as for bench/web-cpu.mjs) placed with real mouse input, a
// second to settle, then DAUER seconds of frames. Each frame's times come
// from performance.now() around the page's own calls, so they do not move
// with what the machine's other processes take, as CPU shares do:
//
//   frame     the whole animation-frame callback: the program's call with
//             the ticks due, reading its record and the puts
//   program   from the bridge's call into the program to the first put (or
//             to the frame's end), the ticks' passes and the presentation
//   puts      the putImageData calls together
//   late      how long after the frame's time the callback started
//
// Prints the frames and ticks per second, per frame the puts and the pixels
// they carry (means), then the mean and the 90th percentile of each time in
// milliseconds, and the program's time per tick (all its time over all
// ticks). Browsers coarsen performance.now() (Chromium to 100 us, with
// jitter, where the page is not isolated): the means of a few hundred
// frames still resolve tens of microseconds, the percentiles do not.
//
//   . bench/szenen.sh; szene voll |
//     SEITE=build/web/src/web/interferenzfeld.html [BROWSER=chromium] \
//     node bench/web-bild.mjs DAUER [--verhaeltnis R] [--drossel N]
//
// --drossel N slows Chromium's renderer N times (DevTools'
// Emulation.setCPUThrottlingRate) from after the entries are placed.
import { parseArgs } from 'node:util';
import * as h from '../tests/web/hilfen.mjs';
import { drosseln, eintraegeLesen, szeneOeffnen } from './szene.mjs';

const { values: optionen, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    verhaeltnis: { type: 'string', default: '1' },
    drossel: { type: 'string', default: '1' },
  },
});
const dauer = Number(positionals[0] || 10);
const verhaeltnis = Number(optionen.verhaeltnis);
const drossel = Number(optionen.drossel);
if (drossel !== 1 && h.Browser !== 'chromium')
  throw new Error(`CPU throttling needs Chromium's DevTools protocol, not ${h.Browser}`);
const eintraege = eintraegeLesen();

// Runs in the page before its scripts: every animation frame appends
// [late, frame, program, puts, put calls, pixels, ticks] to window.__bilder
// while window.__messen is set.
function messen() {
  window.__bilder = [];
  window.__messen = false;
  let aktuell = null; // the frame being run
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) =>
    raf((zeit) => {
      const anfang = performance.now();
      aktuell = { anfang, programm: null, puts: 0, anzahl: 0, pixel: 0, ticks: 0 };
      f(zeit);
      const ende = performance.now();
      const b = aktuell;
      aktuell = null;
      if (!window.__messen || b.programm === null) return;
      const programm = (b.ersterPut ?? ende) - b.programm;
      window.__bilder.push([
        anfang - zeit,
        ende - anfang,
        programm,
        b.puts,
        b.anzahl,
        b.pixel,
        b.ticks,
      ]);
    });
  // The bridge writes each call before it makes it: 'bild' is the frame's.
  window.ifeldMitschrift = {
    push(a) {
      if (a[0] !== 'bild' || !aktuell) return;
      aktuell.programm = performance.now();
      aktuell.ticks = a[1];
    },
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...a) {
    const t = performance.now();
    const r = put.apply(this, a);
    if (aktuell) {
      aktuell.ersterPut ??= t;
      aktuell.puts += performance.now() - t;
      aktuell.anzahl += 1;
      aktuell.pixel += a.length >= 7 ? a[5] * a[6] : a[0].width * a[0].height;
    }
    return r;
  };
}

const browser = await h.browserStarten({ dpr: verhaeltnis });
const seite = await szeneOeffnen(browser, verhaeltnis, eintraege, [messen]);
await drosseln(seite.page, drossel);
await new Promise((r) => setTimeout(r, 1000));
await seite.page.evaluate(() => {
  window.__messen = true;
});
const t0 = Date.now();
await new Promise((r) => setTimeout(r, dauer * 1000));
const bilder = await seite.page.evaluate(() => {
  window.__messen = false;
  return window.__bilder;
});
const sekunden = (Date.now() - t0) / 1000;
await browser.close();
if (bilder.length === 0) throw new Error('the page ran no frame with the program');

const spalte = (i) => bilder.map((b) => b[i]).sort((a, b) => a - b);
const anteil = (werte, q) => werte[Math.min(werte.length - 1, Math.floor(q * werte.length))];
const mittel = (i) => bilder.reduce((s, b) => s + b[i], 0) / bilder.length;
const ticks = bilder.reduce((s, b) => s + b[6], 0);
const zeiten = ['late', 'frame', 'program', 'puts']
  .map((name, i) => `${name} ${mittel(i).toFixed(3)} / ${anteil(spalte(i), 0.9).toFixed(3)}`)
  .join(', ');
const programm = bilder.reduce((s, b) => s + b[2], 0);
console.log(
  `${(bilder.length / sekunden).toFixed(2)} frames/s, ${(ticks / sekunden).toFixed(2)} ticks/s;` +
    ` a frame: ${mittel(4).toFixed(1)} puts of ${Math.round(mittel(5))} pixels;` +
    ` ms mean / p90: ${zeiten}; program per tick ${ticks ? (programm / ticks).toFixed(3) : '-'}`,
);
