// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the page in headless Chromium for bench/web-cpu.sh: the page
// at 1920 x 1080 CSS pixels (device pixel ratio 1), the entries of the scene
// (lines "button x y" on stdin, button 1 left, 3 right, x and y in field
// pixels) placed with real mouse input, a second to settle, then DAUER
// seconds of animation. Prints one line: the CPU time of Chromium's
// renderer, GPU and browser processes as a share of one core, and the rule
// ticks per second.
//
//   SEITE=build-web/src/web/interferenzfeld.html node bench/web-cpu.mjs DAUER < scene
import fs from 'node:fs';
import * as h from '../tests/web/hilfen.mjs';

const dauer = Number(process.argv[2] || 10);
const hz = 100; // clock ticks per second of /proc/<pid>/stat (getconf CLK_TCK)
const eintraege = fs
  .readFileSync(0, 'utf8')
  .trim()
  .split('\n')
  .filter(Boolean)
  .map((z) => z.split(/\s+/).map(Number));

// Chromium's processes, the browser and all its descendants, by their
// --type (the browser has none), with utime + stime in clock ticks.
function prozesse(browserPid) {
  const eltern = new Map();
  const daten = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const felder = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      eltern.set(Number(pid), Number(felder[1]));
      daten.set(Number(pid), { zeit: Number(felder[11]) + Number(felder[12]), pid });
    } catch {
      /* gone meanwhile */
    }
  }
  const gehoert = (pid) => {
    for (let p = pid; p > 1; p = eltern.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  const summe = { renderer: 0, gpu: 0, browser: 0 };
  for (const [pid, d] of daten) {
    if (!gehoert(pid)) continue;
    let art;
    try {
      // Chromium rewrites its command lines: one string, blanks between.
      art = (/--type=([\w-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8')) || [
        '',
        '',
      ])[1];
    } catch {
      continue;
    }
    if (pid === browserPid) summe.browser += d.zeit;
    else if (art === 'renderer') summe.renderer += d.zeit;
    else if (art === 'gpu-process') summe.gpu += d.zeit;
  }
  return summe;
}

const browser = await h.browserStarten();
// Every tick counted as the page's frames run them.
const s = await h.seiteOeffnen(browser, {
  breite: 1920,
  hoehe: 1080,
  vorbereiten: [h.ticksZaehlen],
});
for (const [knopf, x, y] of eintraege) await h.klick(s, x, y, knopf === 1 ? 'links' : 'rechts');
await h.bewegen(s, s.feld.breite - 1, s.feld.hoehe - 1);
await new Promise((r) => setTimeout(r, 1000));
const pid = browser.process().pid;
const vorher = prozesse(pid);
const ticks0 = await s.page.evaluate(() => window.__ticks);
const t0 = Date.now();
await new Promise((r) => setTimeout(r, dauer * 1000));
const ticks = (await s.page.evaluate(() => window.__ticks)) - ticks0;
const sekunden = (Date.now() - t0) / 1000;
const nachher = prozesse(pid);
const anteil = (k) => ((100 * (nachher[k] - vorher[k])) / hz / sekunden).toFixed(2);
console.log(anteil('renderer'), anteil('gpu'), anteil('browser'), (ticks / sekunden).toFixed(2));
await browser.close();
