// SPDX-License-Identifier: GPL-3.0-or-later
// The page restates no fact of the program: its sources (every .js and .html
// under src/web) are searched for every text of the page's data,
// every number of 100 and more in it as a number of its own, and every
// command and scroll action name as a quoted string; each find is reported
// with its file and line. SEITENDATEN names the native program that prints
// the page's data (ifeld_seitendaten).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const wurzel = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const Programm = process.env.SEITENDATEN;
if (!Programm || !fs.existsSync(Programm))
  throw new Error(`SEITENDATEN must name ifeld_seitendaten, not "${Programm}"`);
const daten = JSON.parse(execFileSync(Programm, { encoding: 'utf8' }));

const Wortzeichen = '[\\p{L}\\p{N}_]';
const roh = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// What the page's data state, as patterns:
// - a text, not as part of a longer word, its blanks at either end left
//   aside; a text that is also one of the data's keys ("lambda") may
//   follow a dot, where the page reads that key;
// - a number, not as part of another (a longer one, a fraction, a hex
//   literal or colour) nor as a percentage, a share of a box and none of the
//   data's quantities;
// - a command's or scroll action's name between quotes, except as an
//   element's class or id in markup, which are the page's own names.
// The key table's names are the browser's own names of keys (KeyboardEvent.key),
// which the page's menu bar and scroll bar use for themselves too; the
// names of the calls, the words of their record, the events with their
// numbers and an answer's bits are the words the page and the program speak
// to each other, which the page uses by name: none of these are searched.
const Namen = new Set(['tasten', 'aufrufe', 'satz', 'ereignisse', 'antwort']);
function fakten(b) {
  const texte = new Set(),
    zahlen = new Set(),
    schluessel = new Set();
  (function sammeln(w) {
    if (typeof w === 'string') {
      if (w.trim()) texte.add(w.trim());
    } else if (typeof w === 'number') {
      if (w >= 100) zahlen.add(w);
    } else if (w && typeof w === 'object') {
      if (!Array.isArray(w)) Object.keys(w).forEach((k) => schluessel.add(k));
      Object.entries(w).forEach(([k, v]) => {
        if (!Namen.has(k)) sammeln(v);
      });
    }
  })(b);
  const wortzeichen = (z) => new RegExp(Wortzeichen, 'u').test(z);
  const liste = [...texte].map((t) => ({
    art: 'text',
    muster: new RegExp(
      (schluessel.has(t) ? '(?<!\\.)' : '') +
        (wortzeichen(t[0]) ? `(?<!${Wortzeichen})` : '') +
        roh(t) +
        (wortzeichen(t.at(-1)) ? `(?!${Wortzeichen})` : ''),
      'gu',
    ),
  }));
  liste.push({
    art: 'number',
    muster: /(?<![\w.#])\d+(?!\d|\.\d|%)/g,
    gilt: (z) => zahlen.has(Number(z)),
  });
  for (const name of [...Object.keys(b.befehle), ...Object.keys(b.scrollAktionen)])
    liste.push({
      art: 'name',
      muster: new RegExp(`(?<!(?:class|id)=)(['"\`])${roh(name)}\\1`, 'g'),
    });
  return liste;
}

// Every find in a file's text as "file:line: kind found".
function funde(datei, text, liste) {
  const aus = [];
  text.split('\n').forEach((zeile, i) => {
    for (const { art, muster, gilt } of liste)
      for (const m of zeile.matchAll(muster))
        if (!gilt || gilt(m[0])) aus.push(`${datei}:${i + 1}: ${art} ${JSON.stringify(m[0])}`);
  });
  return aus;
}

test('the search finds each kind of fact with its line, and no part of another word or number', () => {
  const probe = [
    "knopf.textContent = 'Neu starten';",
    "bruecke.befehl('MemoKlick'); memo.textContent = 'Dieses Memo-Feld löschen? Anklicken!';",
    '#scrbar { width: 513px; height: 100%; } const max = 1000;',
    'ausfuehren(Ausfuehren); Neuer(); x = 0x100 + 10000 + 1.100 + 100.5; farbe = "#100";',
    '<div class="schieber" aria-label="Scrollleiste"></div><button>Wieder starten</button> neu = "Neustart";',
    "bereich = b.lambda; balken.setAttribute('aria-label', 'lambda');",
  ].join('\n');
  assert.deepEqual(funde('probe.js', probe, fakten(daten)), [
    'probe.js:1: text "Neu starten"',
    'probe.js:2: text "Dieses Memo-Feld löschen? Anklicken!"',
    'probe.js:2: name "\'MemoKlick\'"',
    'probe.js:3: number "513"',
    'probe.js:3: number "1000"',
    'probe.js:5: text "Wieder starten"',
    'probe.js:6: text "lambda"',
  ]);
});

test("no page source restates a fact of the page's data", () => {
  const web = path.join(wurzel, 'src', 'web');
  const dateien = fs
    .readdirSync(web, { recursive: true })
    .filter((d) => /\.(js|html)$/.test(d))
    .sort();
  assert.ok(
    dateien.includes('Seite.html') && dateien.some((d) => d.endsWith('.js')),
    `the page's markup and script are where the search looks: ${dateien}`,
  );
  const liste = fakten(daten);
  const alle = dateien.flatMap((d) =>
    funde(path.join('src', 'web', d), fs.readFileSync(path.join(web, d), 'utf8'), liste),
  );
  assert.deepEqual(alle, [], `the page restates its data:\n${alle.join('\n')}`);
});

test("the page's data have the menu bar's five entries, each a command or a submenu, and the 21 help lines", () => {
  const menu = daten.menu;
  assert.equal(menu.length, 5);
  for (const e of menu)
    assert.ok(
      typeof e.text === 'string' && (Number.isInteger(e.befehl) || e.unter?.length > 0),
      JSON.stringify(e),
    );
  assert.equal(daten.texte.hilfe.length, 21);
});
