// SPDX-License-Identifier: GPL-3.0-or-later
// The page's life: once the program's runtime runs, the modules are joined
// around the bridge and the program starts; what a rule asks is carried out
// here by the module it concerns. When a rule closes the program, the page
// says it has ended and offers to start it afresh.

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
    bruecke, bereich: b.lambda, aktionen: b.scrollAktionen, name: b.texte.scrBarLambda, ausfuehren, fokusZurueck,
  });
  const memo = memoAnlegen({
    bruecke, hilfe: b.texte.hilfe, schrift: b.schrift, memoKlick: b.befehle.MemoKlick, ausfuehren, fokusZurueck,
  });
  const meldung = meldungAnlegen({ texte: b.texte, fokusZurueck });
  const feld = feldAnlegen({
    bruecke,
    steuerelemente: [[document.getElementById('scrbar'), b.scrBar], [document.getElementById('memo'), b.memo]],
    ausfuehren,
    anfordern: () => uhr.anfordern(),
  });
  const zeiger = zeigerAnlegen({ bruecke, feld, ausfuehren });
  const menueleiste = menueleisteAnlegen({
    menue: b.menue,
    name: b.texte.menueLeiste,
    befehlGeben: (nummer) => ausfuehren(bruecke.befehl(nummer)),
    verschlucken: () => zeiger.verschlucken(),
    fokusZurueck,
  });

  // What a rule asked, carried out.
  function ausfuehren(a) {
    const hat = (bit) => (a & bit) !== 0;
    if (hat(A.timer)) uhr.schalten(hat(A.timerAn));
    if (hat(A.scrBar)) rollbalken.zeigen(hat(A.scrBarSichtbar));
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
    hinweis.hidden = true;
    feld.neu();
    feld.fokussieren();
  });
}

brueckeErwarten(seiteStarten);
