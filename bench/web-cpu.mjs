// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the page for bench/web-cpu.sh and bench/web-boden.sh: the page
// on 1920 x 1080 device pixels (1920 / r x 1080 / r CSS pixels at device
// pixel ratio r, a real scale factor of the browser), the entries of the
// scene (lines "button x y" on stdin, button 1 left, 3 right, x and y in
// field pixels of ratio 1, taken as x / r, y / r at ratio r, where a field
// pixel is r x r device pixels) placed with real mouse input, a second to
// settle, then DAUER seconds of animation. With --boden the floor
// (bench/boden.html) instead of the page, and no entries.
//
// Prints one line: the CPU time of the browser's processes as shares of one
// core, "renderer gpu browser x seite", then the page's rule ticks and its
// animation frames per second, then the field's size in device pixels. The
// page's own processes by engine (BROWSER, as for the page tests):
//   chromium  renderer and GPU process (the browser process beside them);
//             seite = renderer + gpu
//   firefox   the content processes and the GPU process, if any; the parent
//             process composites the frames, so seite = all three
//   webkit    WebKitGTK's web processes (which composite), its GPU process
//             if any, the MiniBrowser and the X server it shows on (x);
//             seite = all four
// Ticks and frames are the page's own count (the bridge's record of its
// calls); the floor counts its frames itself and has no ticks ("-").
//
//   SEITE=build/web/src/web/interferenzfeld.html [BROWSER=chromium] \
//     node bench/web-cpu.mjs DAUER [--verhaeltnis R] [--drossel N] [--faeden]
//     [--boden [--art A]] < scene
//
// --drossel N slows Chromium's renderer N times (DevTools'
// Emulation.setCPUThrottlingRate), from after the entries are placed.
// --art A opens the floor as boden.html?art=A. --faeden also prints, on
// stderr, the CPU share of every thread of the page's processes by process
// kind and thread name (Chromium's renderer main thread is "chromium", its
// compositor "Compositor", the display compositor "VizCompositorTh").
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import * as h from '../tests/web/hilfen.mjs';
import { drosseln, eintraegeLesen, szeneOeffnen } from './szene.mjs';

const { values: optionen, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    verhaeltnis: { type: 'string', default: '1' },
    drossel: { type: 'string', default: '1' },
    boden: { type: 'boolean', default: false },
    art: { type: 'string', default: '' },
    faeden: { type: 'boolean', default: false },
  },
});
const dauer = Number(positionals[0] || 10);
const verhaeltnis = Number(optionen.verhaeltnis);
const drossel = Number(optionen.drossel);
if (drossel !== 1 && h.Browser !== 'chromium')
  throw new Error(`CPU throttling needs Chromium's DevTools protocol, not ${h.Browser}`);
const hz = 100; // clock ticks per second of /proc/<pid>/stat (getconf CLK_TCK)
const eintraege = optionen.boden ? [] : eintraegeLesen();

// A stat file of /proc: the command's name, the parent and utime + stime in
// clock ticks.
function statLesen(datei) {
  const stat = fs.readFileSync(datei, 'utf8');
  const felder = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return {
    name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
    eltern: Number(felder[1]),
    zeit: Number(felder[11]) + Number(felder[12]),
  };
}

// A process's parent, its command line's words and utime + stime in clock
// ticks, for every process there is.
function prozessliste() {
  const liste = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const { eltern, zeit } = statLesen(`/proc/${pid}/stat`);
      // Chromium rewrites its command lines: one string, blanks between.
      const worte = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).filter(Boolean);
      liste.set(Number(pid), { eltern, zeit, worte });
    } catch {
      /* gone meanwhile */
    }
  }
  return liste;
}

// What each process of the engine counts as: 'renderer', 'gpu', 'browser',
// 'x', or nothing.
const Arten = {
  chromium(p, wurzel, pid) {
    if (pid === wurzel) return 'browser';
    const art = p.worte.find((w) => w.startsWith('--type='));
    return { '--type=renderer': 'renderer', '--type=gpu-process': 'gpu' }[art];
  },
  // A child's kind is the last word of its command line.
  firefox(p, wurzel, pid) {
    if (pid === wurzel) return 'browser';
    if (!p.worte.includes('-contentproc')) return undefined;
    return { tab: 'renderer', gpu: 'gpu' }[p.worte.at(-1)];
  },
  webkit(p, wurzel, pid) {
    if (pid === wurzel) return undefined; // the WebDriver
    const name = path.basename(p.worte[0] || '');
    return {
      WebKitWebProcess: 'renderer',
      WebKitGPUProcess: 'gpu',
      MiniBrowser: 'browser',
    }[name];
  },
};

// The engine's processes below wurzel that are of a kind (Arten), as
// [pid, process, kind].
function* seitenProzesse(liste, wurzel) {
  for (const [pid, p] of liste) {
    let q = pid;
    while (q > 1 && q !== wurzel) q = liste.get(q)?.eltern ?? 0;
    const art = q === wurzel && Arten[h.Browser](p, wurzel, pid);
    if (art) yield [pid, p, art];
  }
}

// The CPU time of the engine's processes below wurzel, by kind, and of the
// X server xPid (WebKit's), in clock ticks.
function prozesse(wurzel, xPid) {
  const liste = prozessliste();
  const summe = { renderer: 0, gpu: 0, browser: 0, x: liste.get(xPid)?.zeit ?? 0 };
  for (const [, p, art] of seitenProzesse(liste, wurzel)) summe[art] += p.zeit;
  return summe;
}

// With --faeden: the CPU time of every thread of those processes by process
// kind and thread name, in clock ticks.
function faeden(wurzel) {
  const summe = new Map();
  for (const [pid, , art] of seitenProzesse(prozessliste(), wurzel))
    for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
      try {
        const { name, zeit } = statLesen(`/proc/${pid}/task/${tid}/stat`);
        summe.set(`${art}/${name}`, (summe.get(`${art}/${name}`) ?? 0) + zeit);
      } catch {
        /* gone meanwhile */
      }
    }
  return summe;
}

const browser = await h.browserStarten({ dpr: verhaeltnis });
let seite;
if (optionen.boden) {
  const page = await browser.newPage();
  await page.setViewport({
    width: 1920 / verhaeltnis,
    height: 1080 / verhaeltnis,
    deviceScaleFactor: 0,
  });
  const boden = path.join(path.dirname(fileURLToPath(import.meta.url)), 'boden.html');
  await page.goto(pathToFileURL(boden).href + (optionen.art ? `?art=${optionen.art}` : ''));
  await page.waitForFunction(() => window.__bereit, { polling: 100, timeout: 120000 });
  const [b, hh] = await page.evaluate(() => window.__bereit);
  seite = { page, feld: { breite: b, hoehe: hh } };
} else {
  seite = await szeneOeffnen(browser, verhaeltnis, eintraege, [h.ticksZaehlen]);
}
await drosseln(seite.page, drossel);
await new Promise((r) => setTimeout(r, 1000));
const wurzel = h.Browser === 'webkit' ? browser.treiber.pid : browser.process().pid;
const xPid = h.Browser === 'webkit' ? browser.xvfb.pid : 0;
const zaehler = () => seite.page.evaluate(() => [window.__ticks, window.__frames]);
const faedenVorher = optionen.faeden ? faeden(wurzel) : null;
const vorher = prozesse(wurzel, xPid);
const [ticks0, bilder0] = await zaehler();
const t0 = Date.now();
await new Promise((r) => setTimeout(r, dauer * 1000));
const [ticks1, bilder1] = await zaehler();
const sekunden = (Date.now() - t0) / 1000;
const nachher = prozesse(wurzel, xPid);
if (faedenVorher) {
  const danach = faeden(wurzel);
  const zeilen = [...danach]
    .map(([k, t]) => [k, (100 * (t - (faedenVorher.get(k) ?? 0))) / hz / sekunden])
    .filter(([, a]) => a >= 0.05)
    .sort((a, b) => b[1] - a[1]);
  for (const [k, a] of zeilen) console.error(`  ${a.toFixed(2).padStart(6)} ${k}`);
}
const anteil = (k) => (100 * (nachher[k] - vorher[k])) / hz / sekunden;
const summe =
  anteil('renderer') +
  anteil('gpu') +
  (h.Browser === 'chromium' ? 0 : anteil('browser')) +
  (h.Browser === 'webkit' ? anteil('x') : 0);
const jeSekunde = (a, b) => (a == null ? '-' : ((b - a) / sekunden).toFixed(2));
console.log(
  ...['renderer', 'gpu', 'browser', 'x'].map((k) => anteil(k).toFixed(2)),
  summe.toFixed(2),
  jeSekunde(ticks0, ticks1),
  jeSekunde(bilder0, bilder1),
  `${seite.feld.breite}x${seite.feld.hoehe}`,
);
await browser.close();
