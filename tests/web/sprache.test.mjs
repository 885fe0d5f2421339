// SPDX-License-Identifier: GPL-3.0-or-later
// The page in its language: the one the address asks for (?lang=xx), else
// the first of the browser's languages (navigator.languages) that the
// program speaks, matched by the language alone (en-GB is en); German when
// there is none. Each case starts a browser asking for its languages and
// reads what a user and a screen reader meet: the document's language, the
// title, the menu bar's captions and access keys (the keys pressed too),
// the accessible names of the menu bar, field, scroll bar and memo
// (Chromium's accessibility tree; elsewhere the markup's names), the
// field's description, the announcement of a source placed by a click, the
// help, and the notice after the end, and that a start again keeps the
// language.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

const Chromium = h.Browser === 'chromium';

const Englisch = {
  lang: 'en',
  titel: 'Interference Field',
  leiste: ['Restart', 'Change wavelength', 'Grid', 'Help', 'Quit'],
  kuerzel: ['Alt+R', 'Alt+W', 'Alt+G', 'Alt+H', 'Alt+Q'],
  eintraege: ['Pause to change', 'Continue', 'On', 'Off', 'Quit the program'],
  // The underlined letters, the bar's entries each followed by their menus'.
  unterstrichen: 'RwPCGOfHQQ',
  // The access keys' letters: Alt with the first, then the item's alone.
  tasten: { anhalten: ['w', 'p'], weiter: ['w', 'c'], info: ['h'] },
  namen: {
    menubar: 'Menu',
    application: 'Interference Field',
    scrollbar: 'Wavelength',
    textbox: 'Help',
  },
  leer: '0 sources, 0 targets, wavelength 100, running, grid on',
  nichts: 'nothing at',
  eins: '1 source, 0 targets, wavelength 100, running, grid on',
  ansage: 'source placed. 1 source, 0 targets, wavelength 100, running, grid on',
  hilfe: 'You work the program with the mouse buttons alone:',
  beendet: 'Program ended',
  wiederStarten: 'Start again',
};
const Deutsch = {
  lang: 'de',
  titel: 'Interferenzfeld',
  leiste: ['Neu starten', 'andere Wellenlänge', 'Gitter', 'Info', 'Beenden'],
  kuerzel: ['Alt+N', 'Alt+A', 'Alt+G', 'Alt+I', 'Alt+B'],
  eintraege: ['Anhalten zum Ändern ', 'Weiter', 'EIn', 'Aus', 'Aufhören'],
  unterstrichen: 'NaAWGEAIBA',
  tasten: { anhalten: ['a', 'a'], weiter: ['a', 'w'], info: ['i'] },
  namen: { menubar: 'Menü', application: 'Interferenzfeld', scrollbar: 'lambda', textbox: 'Hilfe' },
  leer: '0 Quellen, 0 Ziele, Wellenlänge 100, läuft, Gitter an',
  nichts: 'nichts bei',
  eins: '1 Quelle, 0 Ziele, Wellenlänge 100, läuft, Gitter an',
  ansage: 'Quelle gesetzt. 1 Quelle, 0 Ziele, Wellenlänge 100, läuft, Gitter an',
  hilfe: 'Das Programm wird allein mit den Maustasten bedient:',
  beendet: 'Programm beendet',
  wiederStarten: 'Wieder starten',
};

// Cases asking for the same languages follow each other: they share a
// browser.
const Faelle = [
  { wie: 'French, then English: English', sprachen: ['fr-FR', 'en'], sprache: Englisch },
  { wie: 'French only: German', sprachen: ['fr-FR'], sprache: Deutsch },
  {
    wie: 'English, with ?lang=de: German',
    sprachen: ['en-US'],
    frage: '?lang=de',
    sprache: Deutsch,
  },
  // A language the program does not speak in the address leaves the choice
  // to the browser's.
  {
    wie: 'English, with ?lang=fr: English',
    sprachen: ['en-US'],
    frage: '?lang=fr',
    sprache: Englisch,
  },
  {
    wie: 'German, with ?lang=en-GB: English',
    sprachen: ['de'],
    frage: '?lang=en-GB',
    sprache: Englisch,
  },
];

// The browser of the case before, and the languages it asks for.
let browser = null,
  gefragt = '';
async function browserFuer(sprachen) {
  if (gefragt !== sprachen.join(',')) {
    await browser?.close();
    browser = null;
    browser = await h.browserStarten({ sprachen });
    gefragt = sprachen.join(',');
  }
  return browser;
}
after(async () => {
  await browser?.close();
});

// The element of role rolle as a screen reader finds it: its name and
// description from Chromium's accessibility tree (one such node, not
// ignored), elsewhere from the markup (aria-label or aria-labelledby,
// aria-describedby).
async function zugaenglich({ page }, rolle) {
  if (Chromium) {
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const n = nodes.filter((n) => !n.ignored && n.role?.value === rolle);
    assert.equal(n.length, 1, `one ${rolle} in the accessibility tree`);
    return { name: n[0].name?.value, beschreibung: n[0].description?.value ?? '' };
  }
  return page.evaluate((rolle) => {
    const e = [...document.querySelectorAll(`[role=${rolle}]`)].filter((e) => !e.hidden);
    if (e.length !== 1) return { name: `${e.length} elements of role ${rolle}` };
    const text = (ids) =>
      (ids ?? '')
        .split(/\s+/)
        .filter(Boolean)
        .map((id) => document.getElementById(id).textContent)
        .join(' ');
    return {
      name: e[0].getAttribute('aria-label') ?? text(e[0].getAttribute('aria-labelledby')),
      beschreibung: text(e[0].getAttribute('aria-describedby')),
    };
  }, rolle);
}

const roh = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const sichtbar = (s, id) => s.page.evaluate((id) => !document.getElementById(id).hidden, id);

for (const { wie, sprachen, frage = '', sprache: d } of Faelle) {
  const adresse = frage && `, the address ${frage}`;
  test(
    `${wie} (the browser asks for ${sprachen.join(', ')}${adresse})`,
    { skip: h.NurDeutsch },
    async () => {
      const s = await h.seiteOeffnen(await browserFuer(sprachen), { frage });
      try {
        const k = s.page.keyboard;
        const alt = async (taste) => {
          await k.down('Alt');
          await k.press(taste);
          await k.up('Alt');
        };
        assert.equal(await s.page.evaluate(() => document.documentElement.lang), d.lang);
        assert.equal(await s.page.title(), d.titel);
        const leiste = await s.page.evaluate(() =>
          [...document.querySelectorAll('#menu .oben')].map((b) => [
            b.textContent,
            b.getAttribute('aria-keyshortcuts'),
          ]),
        );
        assert.deepEqual(
          leiste,
          d.leiste.map((t, i) => [t, d.kuerzel[i]]),
        );
        assert.deepEqual(
          await s.page.evaluate(() =>
            [...document.querySelectorAll('#menu .eintrag')].map((b) => b.textContent),
          ),
          d.eintraege,
        );
        assert.equal(
          await s.page.evaluate(() =>
            [...document.querySelectorAll('#menu u')].map((u) => u.textContent).join(''),
          ),
          d.unterstrichen,
        );

        assert.equal((await zugaenglich(s, 'menubar')).name, d.namen.menubar);
        const feld = await zugaenglich(s, 'application');
        assert.equal(feld.name, d.namen.application);
        // The field in brief, then the keyboard's place (at the field's centre).
        const leer = new RegExp(`^${roh(d.leer)}\\. ${roh(d.nichts)} \\d+, \\d+$`);
        assert.match(feld.beschreibung, leer);

        const ansage = () => s.page.evaluate(() => document.getElementById('ansage').textContent);
        await h.klick(s, 300, 200);
        await h.warten(async () => (await ansage()) === d.ansage);
        assert.equal(await ansage(), d.ansage, 'the click was announced');
        assert.match(
          (await zugaenglich(s, 'application')).beschreibung,
          new RegExp(`^${roh(d.eins)}\\. ${roh(d.nichts)} `),
        );

        // The access keys work in the language: Alt with the bar's letter
        // opens its menu, the item's letter chooses.
        await alt(d.tasten.anhalten[0]);
        await k.press(d.tasten.anhalten[1]);
        assert.ok(await sichtbar(s, 'scrbar'), `${d.eintraege[0]} by its access key`);
        assert.equal((await zugaenglich(s, 'scrollbar')).name, d.namen.scrollbar);
        assert.equal(
          await s.page.evaluate(() =>
            document.getElementById('scrbar').getAttribute('aria-valuetext'),
          ),
          `${d.namen.scrollbar} 100`,
        );
        await alt(d.tasten.weiter[0]);
        await k.press(d.tasten.weiter[1]);
        assert.equal(await sichtbar(s, 'scrbar'), false, `${d.eintraege[1]} by its access key`);

        await alt(d.tasten.info[0]);
        assert.ok(await sichtbar(s, 'memo'), `${d.leiste[3]} by its access key`);
        assert.equal((await zugaenglich(s, 'textbox')).name, d.namen.textbox);
        assert.equal(
          await s.page.evaluate(() => document.getElementById('memo').textContent.split('\n')[0]),
          d.hilfe,
        );
        await k.press('Escape');

        await h.menu(s, d.leiste[4], d.eintraege[4]);
        assert.ok(await sichtbar(s, 'beendet'), `${d.leiste[4]} → ${d.eintraege[4]} ends`);
        assert.equal((await zugaenglich(s, 'alertdialog')).name, d.beendet);
        assert.equal(
          await s.page.evaluate(() => document.activeElement.textContent),
          d.wiederStarten,
        );
        await k.press('Enter');
        assert.equal(await sichtbar(s, 'beendet'), false);
        assert.match(
          (await zugaenglich(s, 'application')).beschreibung,
          leer,
          'started again in the same language',
        );
        assert.deepEqual(s.fehler, []);
      } finally {
        await s.page.close();
      }
    },
  );
}
