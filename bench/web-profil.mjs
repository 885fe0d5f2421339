// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's main thread spends its time, in Chromium: the page on
// 1920 x 1080 device pixels at ratio R, the scene's entries (stdin, as for
// bench/web-cpu.mjs) placed with real mouse input, a second to settle, then
// DAUER seconds under V8's sampling profiler (DevTools' Profiler domain,
// every 200 us). Prints the functions with the most time of their own, each
// as a share of one core: the program's functions by name where the page
// was linked with --profiling-funcs, else as wasm-function[N]; the
// browser's calls by their name (putImageData); "(program)" is the
// renderer's own work outside script, "(idle)" the rest.
//
//   cmake --preset web -B build-profil -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build-profil --target interferenzfeld_web
//   . bench/szenen.sh; szene voll |
//     SEITE=build-profil/src/web/interferenzfeld.html node bench/web-profil.mjs 6 [--verhaeltnis R]
import { parseArgs } from 'node:util';
import * as h from '../tests/web/hilfen.mjs';
import { eintraegeLesen, szeneOeffnen } from './szene.mjs';

const { values: optionen, positionals } = parseArgs({
  allowPositionals: true,
  options: { verhaeltnis: { type: 'string', default: '1' } },
});
const dauer = Number(positionals[0] || 6);
const verhaeltnis = Number(optionen.verhaeltnis);
if (h.Browser !== 'chromium') throw new Error(`the profiler needs Chromium, not ${h.Browser}`);
const eintraege = eintraegeLesen();

const browser = await h.browserStarten({ dpr: verhaeltnis });
const seite = await szeneOeffnen(browser, verhaeltnis, eintraege);
await new Promise((r) => setTimeout(r, 1000));

const cdp = await seite.page.createCDPSession();
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
await new Promise((r) => setTimeout(r, dauer * 1000));
const { profile } = await cdp.send('Profiler.stop');
await browser.close();

// Each sample's time (the delta to the next) goes to its node.
const zeitJeKnoten = new Map();
profile.samples.forEach((knoten, i) => {
  const dt = profile.timeDeltas[i + 1] ?? 0;
  zeitJeKnoten.set(knoten, (zeitJeKnoten.get(knoten) ?? 0) + dt);
});
const jeFunktion = new Map();
for (const n of profile.nodes) {
  const name = n.callFrame.functionName || n.callFrame.url.split('/').pop() || '?';
  jeFunktion.set(name, (jeFunktion.get(name) ?? 0) + (zeitJeKnoten.get(n.id) ?? 0));
}
const gesamtUs = profile.endTime - profile.startTime;
for (const [name, us] of [...jeFunktion].sort((a, b) => b[1] - a[1]).slice(0, 20))
  console.log(`${((100 * us) / gesamtUs).toFixed(2).padStart(6)} % ${name}`);
