// SPDX-License-Identifier: GPL-3.0-or-later
// The page's soak run (scripts/soak-web.sh): the page in headless Chromium on
// its own clock, 100 entries placed, then DAUER seconds of a random user
// dragging entries, deleting and placing them again, moving over the field,
// typing the field's keys, choosing commands, resizing the page and
// answering the full table's message. Every
// ten seconds it reports the JavaScript heap after a garbage collection, the
// WebAssembly memory and the ticks per second. It fails when the page
// stopped, a page error appeared, the heap grew by more than a fifth or the
// WebAssembly memory grew at all after the warm-up minute, or the ticks per
// second of the last minute fell below half of the first's.
//
//   SEITE=build/web/src/web/interferenzfeld.html node tests/web/dauerlauf.mjs [DAUER] [SAAT]
import * as h from './hilfen.mjs';
import { zufallszahlen } from './zufall.mjs';

const Dauer = Number(process.argv[2] || 600);
const Saat = Number(process.argv[3] || Math.floor(Math.random() * 2 ** 31));
if (h.Browser !== 'chromium')
  throw new Error("the soak run reads the heap through Chromium's protocol");

const r = zufallszahlen(Saat);
const browser = await h.browserStarten();
let fehlschlag = null;
try {
  // Every tick counted as the page makes it.
  const s = await h.seiteOeffnen(browser, {
    breite: 1280,
    hoehe: 800,
    vorbereiten: [h.ticksZaehlen],
  });
  const cdp = await s.page.createCDPSession();
  const { breite: B, hoehe: H } = s.feld;
  console.log(`soak: ${Dauer} s, seed ${Saat}, field ${B} x ${H}`);

  // 100 entries in a 10 x 10 grid, sources and targets alternating.
  const orte = [];
  for (let i = 0; i < 100; ++i) {
    const x = 60 + Math.round(((i % 10) * (B - 120)) / 9),
      y = 60 + Math.round((Math.floor(i / 10) * (H - 160)) / 9);
    await h.klick(s, x, y, i % 2 ? 'rechts' : 'links');
    orte.push({ x, y, art: i % 2 ? 'rechts' : 'links' });
  }

  async function messen() {
    await cdp.send('HeapProfiler.collectGarbage');
    const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    const [wasm, ticks, text] = await s.page.evaluate(() => [
      HEAPU8.length,
      window.__ticks,
      document.getElementById('feldtext').textContent,
    ]);
    return { zeit: Date.now(), heap, wasm, ticks, text };
  }

  // One random step of the user; entries keep their places in orte.
  async function schritt() {
    const w = r.zahl();
    const o = r.wahl(orte);
    if (w < 0.35) {
      const x = Math.min(B - 30, Math.max(30, o.x + r.ganz(-60, 60))),
        y = Math.min(H - 60, Math.max(30, o.y + r.ganz(-60, 60)));
      await h.ziehen(s, o.x, o.y, x, y);
      Object.assign(o, { x, y });
    } else if (w < 0.5) {
      // Deleted and placed again where it was.
      await h.klick(s, o.x, o.y, 'rechts');
      await h.klick(s, o.x, o.y, o.art);
    } else if (w < 0.75) {
      await h.bewegen(s, r.ganz(0, B - 1), r.ganz(0, H - 1));
    } else if (w < 0.85) {
      await s.page.focus('#feld');
      await s.page.keyboard.press(
        r.wahl(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageDown', 'PageUp']),
      );
    } else if (w < 0.97) {
      const pfad = r.wahl([
        ['Gitter', 'Aus'],
        ['Gitter', 'EIn'],
        ['Info'],
        ['andere Wellenlänge', 'Anhalten zum Ändern '],
        ['andere Wellenlänge', 'Weiter'],
      ]);
      await h.menuTasten(s, ...pfad);
      if (pfad[0] === 'Info') {
        await h.warten(() => s.page.evaluate(() => !document.getElementById('memo').hidden));
        await s.page.keyboard.press('Escape');
      }
      // A paused clock runs on again.
      if (pfad.length === 2 && pfad[1] !== 'Weiter' && pfad[0] !== 'Gitter')
        await h.menuTasten(s, 'andere Wellenlänge', 'Weiter');
    } else {
      await s.page.setViewport({ width: r.ganz(1100, 1280), height: 800, deviceScaleFactor: 0 });
      await new Promise((weiter) => setTimeout(weiter, 200));
    }
    // A press that missed its entry met the full table: the message is
    // answered.
    if (await s.page.evaluate(() => document.getElementById('meldung').open))
      await s.page.keyboard.press('Enter');
    await new Promise((weiter) => setTimeout(weiter, r.ganz(20, 120)));
  }

  const proben = [await messen()];
  const beginn = Date.now();
  let naechste = beginn + 10000;
  while (Date.now() - beginn < Dauer * 1000) {
    await schritt();
    if (Date.now() >= naechste) {
      naechste += 10000;
      const p = await messen();
      const v = proben.at(-1);
      const tps = ((p.ticks - v.ticks) * 1000) / (p.zeit - v.zeit);
      proben.push({ ...p, tps });
      console.log(
        `${String(Math.round((p.zeit - beginn) / 1000)).padStart(4)} s  heap ${(p.heap / 1024).toFixed(0)} KiB  ` +
          `wasm ${(p.wasm / 1048576).toFixed(1)} MiB  ${tps.toFixed(1)} ticks/s  ${p.text.split('.')[0]}`,
      );
    }
  }
  if (s.fehler.length) fehlschlag = `page errors: ${s.fehler.join('; ')}`;
  const nachAufwaermen = proben.filter((p) => p.zeit - beginn >= 60000);
  if (!fehlschlag && nachAufwaermen.length >= 2) {
    const erste = nachAufwaermen[0],
      letzte = nachAufwaermen.at(-1);
    const minHeap = (liste) => Math.min(...liste.map((p) => p.heap));
    const anfangsHeap = minHeap(nachAufwaermen.slice(0, 3)),
      endHeap = minHeap(nachAufwaermen.slice(-3));
    const tps = (liste) => liste.reduce((a, p) => a + p.tps, 0) / liste.length;
    const ersteMinute = proben.slice(1, 7),
      letzteMinute = proben.slice(-6);
    console.log(
      `soak: heap ${(anfangsHeap / 1024).toFixed(0)} -> ${(endHeap / 1024).toFixed(0)} KiB, wasm ${erste.wasm} -> ${letzte.wasm} bytes, ` +
        `ticks/s ${tps(ersteMinute).toFixed(1)} -> ${tps(letzteMinute).toFixed(1)}`,
    );
    if (endHeap > anfangsHeap * 1.2) fehlschlag = 'the JavaScript heap grew';
    else if (letzte.wasm > erste.wasm) fehlschlag = 'the WebAssembly memory grew';
    else if (tps(letzteMinute) < tps(ersteMinute) / 2) fehlschlag = 'the ticks per second fell';
    else if (letzte.ticks === erste.ticks) fehlschlag = 'the page stopped';
  }
} finally {
  await browser.close();
}
if (fehlschlag) {
  console.log(`soak: FAILED: ${fehlschlag} (seed ${Saat})`);
  process.exit(1);
}
console.log('soak: passed');
