// SPDX-License-Identifier: GPL-3.0-or-later
// The page's life: once the program's runtime runs, the modules are joined
// around the bridge and the program starts; what a rule asks is carried out
// here by the module it concerns. After every event of the page (not after
// ticks) the field's text for a screen reader and the keyboard pointer's
// mark are brought up to date. When a rule closes the program, the page says
// it has ended and offers to start it afresh.

function seiteStarten(bruecke) {
  const b = bruecke.beschreibung;
  const A = b.auftrag;

  document.title = b.texte.titel;
  // The design's font, as the style sheet's custom properties.
  const wurzel = document.documentElement.style;
  wurzel.setProperty('--schrift', '"' + b.schrift.name.replace(/["\\]/g, '\\$&') + '"');
  wurzel.setProperty('--schriftgroesse', b.schrift.hoehe + 'px');
  wurzel.setProperty('--zeilenhoehe', b.schrift.texthoehe + 'px');
  const hinweis = document.getElementById('beendet');
  const wiederStarten = document.getElementById('wiederstarten');
  document.getElementById('beendettext').textContent = b.texte.beendet;
  wiederStarten.textContent = b.texte.wiederStarten;

  const fokusZurueck = () => feld.fokussieren();
  const uhr = uhrAnlegen({
    tickMs: b.tickMs,
    tick: () => ausfuehren(bruecke.tick()),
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
  const zeiger = zeigerAnlegen({ bruecke, feld, finger: b.finger, ausfuehren: bedienen });
  const tastatur = tastaturAnlegen({ bruecke, tasten: b.tasten, feld, ausfuehren: bedienen });
  const vorlesen = vorlesenAnlegen({ bruecke, leinwand: feld.leinwand, name: b.texte.feld });
  // The menu's entries of a state show which is in force: the pause is the
  // scroll bar's showing; the grid is known once one of its commands ran.
  const PauseBefehle = [b.befehle.Anhalten, b.befehle.Weiter];
  const GitterBefehle = [b.befehle.GitEin, b.befehle.GitAus];
  const menueleiste = menueleisteAnlegen({
    menue: b.menue,
    name: b.texte.menueLeiste,
    befehlGeben(nummer) {
      bedienen(bruecke.befehl(nummer));
      if (GitterBefehle.includes(nummer)) menueleiste.ankreuzen(GitterBefehle, nummer);
    },
    verschlucken: () => zeiger.verschlucken(),
    fokusZurueck,
  });
  function zustandNeu() {
    menueleiste.ankreuzen(PauseBefehle, b.befehle.Weiter);
    menueleiste.ankreuzen(GitterBefehle, undefined);
  }
  zustandNeu();

  // What an event's rule asked, carried out; then the field's text and the
  // keyboard pointer follow.
  function bedienen(a) {
    ausfuehren(a);
    vorlesen.auffrischen();
    tastatur.auffrischen();
  }

  // What a rule asked, carried out.
  function ausfuehren(a) {
    const hat = (bit) => (a & bit) !== 0;
    if (hat(A.timer)) uhr.schalten(hat(A.timerAn));
    if (hat(A.scrBar)) {
      rollbalken.zeigen(hat(A.scrBarSichtbar));
      menueleiste.ankreuzen(
        PauseBefehle,
        hat(A.scrBarSichtbar) ? b.befehle.Anhalten : b.befehle.Weiter,
      );
    }
    if (hat(A.memo)) memo.zeigen(hat(A.memoSichtbar));
    if (hat(A.cursor)) feld.fadenkreuz(hat(A.fadenkreuz));
    if (hat(A.praesentieren)) uhr.anfordern();
    if (hat(A.meldung)) {
      feld.darstellen();
      meldung.zeigen();
    }
    if (hat(A.schliessen)) beenden();
  }

  // The program has ended: it stands still under the page's notice.
  function beenden() {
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
    zustandNeu();
    hinweis.hidden = true;
    feld.neu();
    feld.fokussieren();
  });
}

brueckeErwarten(seiteStarten);
