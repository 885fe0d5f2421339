// SPDX-License-Identifier: GPL-3.0-or-later
// The page's entry: esbuild bundles it, with the modules it imports, into
// the script that follows emscripten's runtime (src/web/CMakeLists.txt).
// Once the program's runtime runs, the modules are joined around the
// bridge and the program starts; what an event asks is carried out here by
// the module it concerns. Whenever the view's number moved, every module
// shows what the program's view says of it: the check marks, the scroll
// bar's position, the cursor, the keyboard's mark, the long press's sign
// and the texts for a screen reader. When the program ends, the page says
// so and offers to start it afresh.

import { brueckeErwarten } from './bruecke.js';
import { feldAnlegen } from './feld.js';
import { handAnlegen } from './hand.js';
import { meldungAnlegen } from './meldung.js';
import { memoAnlegen } from './memo.js';
import { menuleisteAnlegen } from './menuleiste.js';
import { rollbalkenAnlegen } from './rollbalken.js';
import { tastaturAnlegen } from './tastatur.js';
import { tonAnlegen } from './ton.js';
import { uhrAnlegen } from './uhr.js';
import { vorlesenAnlegen } from './vorlesen.js';

function seiteStarten(bruecke) {
  const b = bruecke.daten;
  // Each answer's bit by its name.
  const A = Object.fromEntries(b.antwort.map((name, i) => [name, 1 << i]));

  // A screen reader speaks the page in its language's voice.
  document.documentElement.lang = b.sprache.code;
  document.title = b.texte.titel;
  // The design's font, as the style sheet's custom properties.
  const wurzel = document.documentElement.style;
  wurzel.setProperty('--schrift', '"' + b.schrift.name.replace(/["\\]/g, '\\$&') + '"');
  wurzel.setProperty('--schriftgroesse', b.schrift.hoehe + 'px');
  wurzel.setProperty('--zeilenhoehe', b.schrift.texthoehe + 'px');
  // The keyboard's mark and the long press's sign, as the desktop draws them.
  wurzel.setProperty('--markenfarbe', b.marke.farbe);
  wurzel.setProperty('--markengroesse', b.marke.groesse + 'px');
  wurzel.setProperty('--markendicke', b.marke.dicke + 'px');
  wurzel.setProperty('--langdruckgroesse', b.langdruck.groesse + 'px');
  wurzel.setProperty('--langdruckdicke', b.langdruck.dicke + 'px');
  wurzel.setProperty('--langdruckdeckung', b.langdruck.deckung + '%');
  wurzel.setProperty('--langdruckanfang', b.langdruck.anfang + '%');
  const hinweis = document.getElementById('beendet');
  const wiederStarten = document.getElementById('wiederstarten');
  document.getElementById('beendettext').textContent = b.texte.beendet;
  wiederStarten.textContent = b.texte.wiederStarten;

  const fokusZurueck = () => feld.fokussieren();
  const uhr = uhrAnlegen({
    tickMs: b.tickMs,
    bild: (ticks) => bedienen(feld.praesentieren(ticks)),
  });
  const rollbalken = rollbalkenAnlegen({
    bruecke,
    bereich: b.lambda,
    aktionen: b.scrollAktionen,
    name: b.texte.scrBarLambda,
    ausfuehren: bedienen,
  });
  const memo = memoAnlegen({
    bruecke,
    hilfe: b.texte.hilfe,
    name: b.texte.memoInfo,
    schrift: b.schrift,
    ausfuehren: bedienen,
  });
  const meldung = meldungAnlegen({
    texte: b.texte,
    fokusZurueck,
    geschlossen: () => bedienen(bruecke.ereignis('meldungZu')),
  });
  const feld = feldAnlegen({
    bruecke,
    steuerelemente: [
      [document.getElementById('scrbar'), b.scrBar],
      [document.getElementById('memo'), b.memo],
    ],
    ausfuehren: bedienen,
  });
  const hand = handAnlegen({ bruecke, feld, langdruck: b.langdruck, ausfuehren: bedienen });
  const tastatur = tastaturAnlegen({ bruecke, tasten: b.tasten, feld, ausfuehren: bedienen });
  const vorlesen = vorlesenAnlegen({ leinwand: feld.leinwand, name: b.texte.feld });
  const ton = tonAnlegen({
    rampeSekunden: b.tonRampeSekunden,
    fehlt: () => bedienen(bruecke.ereignis('tonFehlt')),
  });
  const menuleiste = menuleisteAnlegen({
    menu: b.menu,
    name: b.texte.menuLeiste,
    befehlGeben: (nummer) => bedienen(bruecke.ereignis('befehl', nummer)),
    verschlucken: () => hand.verschlucken(),
    fokusZurueck,
  });

  // The focus coming to or leaving the field, the scroll bar or the memo:
  // where it is now, and whether the keyboard (Tab) brought it.
  const fokusElemente = [
    [feld.leinwand, b.fokus.feld],
    [document.getElementById('scrbar'), b.fokus.scrBar],
    [document.getElementById('memo'), b.fokus.memo],
  ];
  const fokusZiel = (element) =>
    fokusElemente.find(([e]) => e === element)?.[1] ?? b.fokus.anderswo;
  let tab = false;
  window.addEventListener('keydown', (e) => (tab = e.key === 'Tab'), true);
  window.addEventListener('pointerdown', () => (tab = false), true);
  for (const [element] of fokusElemente) {
    element.addEventListener('focus', () =>
      bedienen(bruecke.ereignis('fokus', fokusZiel(element), tab ? 1 : 0)),
    );
    element.addEventListener('blur', (e) =>
      bedienen(bruecke.ereignis('fokus', fokusZiel(e.relatedTarget), 0)),
    );
  }

  // What an event asked, carried out; then, once per task and only when
  // its number moved, what the program's view says.
  // The view's number as the last record gave it, and as last shown.
  let ansichtNummer = 0;
  let gezeigt = -1;
  let geplant = false;
  function bedienen(satz) {
    ansichtNummer = satz.ansichtNummer;
    ausfuehren(satz);
    if (geplant || ansichtNummer === gezeigt) return;
    geplant = true;
    queueMicrotask(ansichtZeigen);
  }
  function ansichtZeigen() {
    geplant = false;
    if (ansichtNummer === gezeigt) return;
    gezeigt = ansichtNummer;
    const v = bruecke.ansicht();
    menuleiste.ankreuzen(v.haken);
    rollbalken.stellen(v.scrBarPosition);
    feld.fadenkreuz(v.fadenkreuz);
    hand.zeigen(v);
    tastatur.zeigen(v);
    vorlesen.zeigen(v);
    ton.zeigen(v.ton);
  }
  ansichtZeigen();
  // ?ton=1: the tone is on from the start; it sounds from the first key
  // press or click.
  if (new URLSearchParams(location.search).get('ton') === '1') bedienen(bruecke.ereignis('tonAn'));

  // What an event asked, carried out.
  function ausfuehren(satz) {
    const hat = (bit) => (satz.antwort & bit) !== 0;
    if (hat(A.timer)) uhr.schalten(hat(A.timerAn));
    if (hat(A.fokusFeld)) fokusZurueck();
    if (hat(A.scrBar)) rollbalken.zeigen(hat(A.scrBarSichtbar));
    if (hat(A.memo)) memo.zeigen(hat(A.memoSichtbar));
    if (hat(A.fokusScrBar)) rollbalken.fokussieren();
    if (hat(A.fokusMemo)) memo.fokussieren();
    if (hat(A.langdruckEnde)) hand.langdruckEnde();
    if (hat(A.langdruckStart)) hand.langdruckStart(satz.langdruckId);
    if (hat(A.praesentieren) || hat(A.bild)) uhr.anfordern();
    if (hat(A.meldung)) {
      feld.praesentieren(0);
      meldung.zeigen();
    }
    if (hat(A.schliessen)) beenden();
  }

  // The program has ended: it stands still under the page's notice, with
  // the last it drew.
  function beenden() {
    feld.praesentieren(0);
    uhr.beenden();
    feld.beenden();
    menuleiste.sperren(true);
    meldung.schliessen();
    hinweis.hidden = false;
    wiederStarten.focus();
  }

  wiederStarten.addEventListener('click', () => {
    bruecke.neuStarten();
    uhr.neu();
    rollbalken.neu();
    memo.neu();
    menuleiste.sperren(false);
    vorlesen.neu();
    ansichtNummer = 0;
    gezeigt = -1;
    ansichtZeigen();
    hinweis.hidden = true;
    feld.neu();
    feld.fokussieren();
  });
}

// The languages the page is asked for, best first: ?lang=xx, then the
// browser's.
const gefragt = new URLSearchParams(location.search).get('lang');
brueckeErwarten([gefragt, ...navigator.languages].filter(Boolean), seiteStarten);
