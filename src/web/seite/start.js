// SPDX-License-Identifier: GPL-3.0-or-later
// The page's life: once the program's runtime runs, the modules are joined
// around the bridge and the program starts; what an event asks is carried
// out here by the module it concerns. After the events of the page (not
// after ticks) every module shows what the program's view says of it: the
// check marks, the scroll bar's position, the cursor, the keyboard's mark,
// the long press's sign and the texts for a screen reader. When the
// program ends, the page says so and offers to start it afresh.

function seiteStarten(bruecke) {
  const b = bruecke.daten;
  // Each answer's bit by its name.
  const A = Object.fromEntries(b.antwort.map((name, i) => [name, 1 << i]));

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
    tick: () => ausfuehren(bruecke.ereignis('tick')),
    darstellen: () => feld.darstellen(),
  });
  const rollbalken = rollbalkenAnlegen({
    bruecke,
    bereich: b.lambda,
    aktionen: b.scrollAktionen,
    name: b.texte.scrBarLambda,
    ausfuehren: bedienen,
    fokusZurueck,
  });
  const memo = memoAnlegen({
    bruecke,
    hilfe: b.texte.hilfe,
    schrift: b.schrift,
    memoKlick: b.befehle.MemoKlick,
    ausfuehren: bedienen,
    fokusZurueck,
  });
  const meldung = meldungAnlegen({ texte: b.texte, fokusZurueck });
  const feld = feldAnlegen({
    bruecke,
    steuerelemente: [
      [document.getElementById('scrbar'), b.scrBar],
      [document.getElementById('memo'), b.memo],
    ],
    ausfuehren: bedienen,
    anfordern: () => uhr.anfordern(),
  });
  const hand = handAnlegen({ bruecke, feld, langdruck: b.langdruck, ausfuehren: bedienen });
  const tastatur = tastaturAnlegen({ bruecke, tasten: b.tasten, feld, ausfuehren: bedienen });
  const vorlesen = vorlesenAnlegen({ leinwand: feld.leinwand, name: b.texte.feld });
  const menueleiste = menueleisteAnlegen({
    menue: b.menue,
    name: b.texte.menueLeiste,
    befehlGeben: (nummer) => bedienen(bruecke.ereignis('befehl', nummer)),
    verschlucken: () => hand.verschlucken(),
    fokusZurueck,
  });

  // What an event asked, carried out; then, once per task, what the
  // program's view says.
  let geplant = false;
  function bedienen(a) {
    ausfuehren(a);
    if (geplant) return;
    geplant = true;
    queueMicrotask(ansichtZeigen);
  }
  function ansichtZeigen() {
    geplant = false;
    const v = bruecke.ansicht();
    menueleiste.ankreuzen(v.haken);
    rollbalken.stellen(v.scrBarPosition);
    feld.fadenkreuz(v.fadenkreuz);
    hand.zeigen(v);
    tastatur.zeigen(v);
    vorlesen.zeigen(v);
  }
  ansichtZeigen();

  // What an event asked, carried out.
  function ausfuehren(a) {
    const hat = (bit) => (a & bit) !== 0;
    if (hat(A.timer)) uhr.schalten(hat(A.timerAn));
    if (hat(A.scrBar)) rollbalken.zeigen(hat(A.scrBarSichtbar));
    if (hat(A.memo)) memo.zeigen(hat(A.memoSichtbar));
    if (hat(A.praesentieren)) uhr.anfordern();
    if (hat(A.meldung)) {
      feld.darstellen();
      meldung.zeigen();
    }
    if (hat(A.schliessen)) beenden();
  }

  // The program has ended: it stands still under the page's notice, with
  // the last it drew.
  function beenden() {
    feld.darstellen();
    uhr.beenden();
    feld.beenden();
    menueleiste.sperren(true);
    meldung.schliessen();
    hinweis.hidden = false;
    wiederStarten.focus();
  }

  wiederStarten.addEventListener('click', () => {
    bruecke.neuStarten();
    uhr.neu();
    rollbalken.neu();
    memo.neu();
    menueleiste.sperren(false);
    vorlesen.neu();
    ansichtZeigen();
    hinweis.hidden = true;
    feld.neu();
    feld.fokussieren();
  });
}

brueckeErwarten(seiteStarten);
