// SPDX-License-Identifier: GPL-3.0-or-later
// The page's random user (zufall.mjs) against the program run natively:
// ZUFALL_EREIGNISSE events (by default the short run's count,
// ZUFALL_EREIGNISSE_KURZ, or with IFELD_LANG=1 the long run's,
// ZUFALL_EREIGNISSE_LANG; 20000 without either) from seed ZUFALL_SAAT (one
// fixed seed by default, so that a run fails only for a change; choose
// others to search further), a checkpoint every 250. A failure
// prints the seed and the shrunk sequence. And the harness itself: a
// dropped movement planted in the page is found and shrunk to a few events
// (in Firefox and WebKit in the long runs only).
//
// ZUFALL_SPRACHEN: the browser's languages, comma-separated, best first;
// German by default. The first must be one the program speaks: the user
// reads the menu in it, and the page must speak it from its first session
// on, which the native replay then speaks too (its "neu" line names it).
//
// SEITENDATEN names the native printer of the page's data, NACHSPIELEN the native
// replay; tests/web/CMakeLists.txt sets both, and the two counts for each
// browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import * as h from './hilfen.mjs';
import * as z from './zufall.mjs';

const Sprachen = (process.env.ZUFALL_SPRACHEN || 'de').split(',');
const Daten = JSON.parse(
  execFileSync(process.env.SEITENDATEN, [Sprachen[0]], { encoding: 'utf8' }),
);
if (Daten.sprache.code !== Sprachen[0])
  throw new Error(`ZUFALL_SPRACHEN must begin with a language the program speaks: ${Sprachen}`);
const Nachspielen = process.env.NACHSPIELEN;
const Lang = Boolean(process.env.IFELD_LANG) && process.env.IFELD_LANG !== '0';
const Anzahl = Number(
  process.env.ZUFALL_EREIGNISSE ||
    (Lang ? process.env.ZUFALL_EREIGNISSE_LANG : process.env.ZUFALL_EREIGNISSE_KURZ) ||
    20000,
);
const Saat = Number(process.env.ZUFALL_SAAT || 20261216);

let browser;
// ZUFALL_DPR: the browser's device pixel ratio, 1 by default.
before(async () => {
  browser = await h.browserStarten({
    dpr: Number(process.env.ZUFALL_DPR || 1),
    sprachen: Sprachen,
  });
});
after(async () => {
  await browser?.close();
});

// The events a user draws from a seed, on a page of its own.
const ziehen = (saat, anzahl, optionen = {}) =>
  z.lauf(browser, Daten, Nachspielen, { anzahl, ereignis: z.gezogen(saat), ...optionen });

// Whether the events fail when played again on a fresh page.
const scheitert = (optionen) => async (ereignisse) =>
  (
    await z.lauf(browser, Daten, Nachspielen, {
      anzahl: ereignisse.length,
      ereignis: (u, i) => ereignisse[i],
      pruefAlle: Infinity,
      ...optionen,
    })
  ).fehler !== null;

function bericht(saat, kurz, fehler) {
  return (
    `seed ${saat}: after event ${fehler.nach} the page shows ${fehler.seite.hash} "${fehler.seite.text}", ` +
    `the native replay ${fehler.nativ.hash} "${fehler.nativ.text}"; shrunk to ${kurz.length} events:\n` +
    kurz.map((e) => '  ' + JSON.stringify(e)).join('\n')
  );
}

test(
  `${Anzahl} random events leave the page's canvas and text as the native program's (seed ${Saat}, ${Daten.sprache.code})`,
  { timeout: 3600e3 },
  async () => {
    const beginn = Date.now();
    const { ereignisse, fehler, gespielt, uebersprungen, seite } = await ziehen(Saat, Anzahl);
    const arten = new Set(seite.map((a) => a[0]));
    console.log(
      `# ${ereignisse.length} events, ${gespielt} played, ${seite.length} calls in ${((Date.now() - beginn) / 1000).toFixed(0)} s; ` +
        `calls made: ${[...arten].sort().join(' ')}; skipped: ${JSON.stringify(uebersprungen)}`,
    );
    if (fehler) {
      const kurz = await z.schrumpfen(ereignisse.slice(0, fehler.nach), scheitert({}));
      assert.fail(bericht(Saat, kurz, fehler));
    }
    // The user reached every kind of call the page makes.
    for (const art of [
      'bewegung',
      'runter',
      'hoch',
      'taste',
      'befehl',
      'scroll',
      'bild',
      'groesse',
      'steuerelemente',
      'aktivierung',
      'fokus',
      ...(h.OhneFinger ? [] : ['fingerRunter', 'fingerBewegung', 'fingerHoch', 'fingerLang']),
      'memoRunter',
      'memoHoch',
    ])
      assert.ok(arten.has(art), `no ${art} call in ${Anzahl} events`);
  },
);

// The harness is the same in every browser, at every ratio and in every
// language: its check runs with the long runs, in each browser at the ratio
// of 1, in German.
const harnessGeprueft =
  (Number(process.env.ZUFALL_DPR || 1) !== 1 && 'checked at ratio 1') ||
  (Daten.sprache.code !== 'de' && 'checked in German') ||
  (!Lang && 'checked with the long runs');
test(
  'a movement the page drops is found, and shrunk to a few events',
  { timeout: 1800e3, skip: harnessGeprueft },
  async () => {
    // The first mouse movement after each left press never reaches the page.
    const fehler = () => {
      let nachDruck = false;
      window.addEventListener(
        'pointerdown',
        (e) => {
          if (e.pointerType === 'mouse' && e.button === 0) nachDruck = true;
        },
        true,
      );
      window.addEventListener(
        'pointermove',
        (e) => {
          if (nachDruck && e.pointerType === 'mouse') {
            nachDruck = false;
            e.stopImmediatePropagation();
          }
        },
        true,
      );
    };
    let gefunden = null;
    for (let saat = 1; saat <= 5 && !gefunden; ++saat) {
      const { ereignisse, fehler: f } = await ziehen(saat, 500, { fehler });
      if (f) gefunden = { saat, ereignisse: ereignisse.slice(0, f.nach), f };
    }
    assert.ok(gefunden, 'the dropped movement went unnoticed');
    const kurz = await z.schrumpfen(gefunden.ereignisse, scheitert({ fehler }));
    console.log('# ' + bericht(gefunden.saat, kurz, gefunden.f).replaceAll('\n', '\n# '));
    assert.ok(await scheitert({ fehler })(kurz), 'the shrunk sequence fails');
    assert.ok(!(await scheitert({})(kurz)), 'and passes without the fault');
    assert.ok(kurz.length <= 8, `shrunk to ${kurz.length} events`);
  },
);
