// SPDX-License-Identifier: GPL-3.0-or-later
// The wavelength scroll bar, drawn by the page: its range and page step
// from the description, every position it moves to from the program
// (bruecke.scrollZiel). Every notification goes to the rules with the
// position after it: each step, each page, each move of the thumb and its
// release, and the end of each action.

// bereich is the bar's range, steps and start position, aktionen the
// scroll actions' numbers (beschreibung.scrollAktionen), name the bar's
// accessible name; ausfuehren carries out what a rule asked; fokusZurueck
// gives the focus back to the field.
function rollbalkenAnlegen({ bruecke, bereich, aktionen, name, ausfuehren, fokusZurueck }) {
  const MinSchieber = 8; // the thumb's least width, CSS pixels
  const balken = document.getElementById('scrbar');
  const bahn = balken.querySelector('.bahn');
  const schieber = balken.querySelector('.schieber');
  balken.setAttribute('aria-label', name);
  balken.setAttribute('aria-valuemin', String(bereich.min));
  balken.setAttribute('aria-valuemax', String(bereich.max));
  let position = bereich.start;

  const ziel = (aktion, schieberPosition) => bruecke.scrollZiel(aktion, position, schieberPosition);

  function melden(neu) {
    position = neu;
    zeichnen();
    ausfuehren(bruecke.scroll(position));
  }

  function zeichnen() {
    const spanne = bereich.max - bereich.min;
    const bahnBreite = bahn.clientWidth;
    const schieberBreite = Math.max(
      MinSchieber,
      Math.round((bahnBreite * bereich.seite) / (spanne + bereich.seite)),
    );
    schieber.style.width = schieberBreite + 'px';
    schieber.style.left =
      Math.round(((bahnBreite - schieberBreite) * (position - bereich.min)) / spanne) + 'px';
    balken.setAttribute('aria-valuenow', String(position));
    balken.setAttribute('aria-valuetext', name + ' ' + position);
  }

  // A held arrow or track repeats its step, as a desktop scroll bar does.
  let wiederholung = null;
  function wiederholen(schritt) {
    schritt();
    wiederholung = setTimeout(function weiter() {
      schritt();
      wiederholung = setTimeout(weiter, 50);
    }, 300);
  }

  let art = null; // 'pfeil', 'seite' or 'ziehen' while a button holds the bar
  let ziehVersatz = 0;
  let seitenZiel = 0;

  balken.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    balken.focus({ preventScroll: true });
    if (e.button !== 0 || art) return;
    balken.setPointerCapture(e.pointerId);
    const getroffen = e.target;
    if (getroffen.classList.contains('pfeil')) {
      art = 'pfeil';
      const aktion = getroffen.classList.contains('vor')
        ? aktionen.zeileVor
        : aktionen.zeileZurueck;
      wiederholen(() => melden(ziel(aktion)));
    } else if (getroffen === schieber) {
      art = 'ziehen';
      ziehVersatz = e.clientX - schieber.getBoundingClientRect().left;
    } else {
      art = 'seite';
      seitenZiel = e.clientX;
      wiederholen(() => {
        const s = schieber.getBoundingClientRect();
        // Paging stops once the thumb has reached the pointer.
        if (seitenZiel < s.left) melden(ziel(aktionen.seiteZurueck));
        else if (seitenZiel >= s.right) melden(ziel(aktionen.seiteVor));
      });
    }
  });
  balken.addEventListener('pointermove', (e) => {
    if (art === 'seite') seitenZiel = e.clientX;
    if (art !== 'ziehen') return;
    const b = bahn.getBoundingClientRect();
    const frei = b.width - schieber.offsetWidth;
    const anteil = frei > 0 ? (e.clientX - ziehVersatz - b.left) / frei : 0;
    const neu = ziel(
      aktionen.schieber,
      bereich.min + Math.round(anteil * (bereich.max - bereich.min)),
    );
    if (neu !== position) melden(neu);
  });
  const loslassen = (e) => {
    if (e.button !== 0 || !art) return;
    const war = art;
    art = null;
    clearTimeout(wiederholung);
    wiederholung = null;
    if (war === 'ziehen') melden(ziel(aktionen.schieber, position));
    melden(ziel(aktionen.fertig));
  };
  balken.addEventListener('pointerup', loslassen);
  balken.addEventListener('pointercancel', loslassen);

  const Tasten = {
    ArrowLeft: aktionen.zeileZurueck,
    ArrowUp: aktionen.zeileZurueck,
    ArrowRight: aktionen.zeileVor,
    ArrowDown: aktionen.zeileVor,
    PageUp: aktionen.seiteZurueck,
    PageDown: aktionen.seiteVor,
    Home: aktionen.anfang,
    End: aktionen.ende,
  };
  balken.addEventListener('keydown', (e) => {
    if (!Object.hasOwn(Tasten, e.key)) return;
    e.preventDefault();
    melden(ziel(Tasten[e.key]));
  });
  balken.addEventListener('keyup', (e) => {
    if (Object.hasOwn(Tasten, e.key)) melden(ziel(aktionen.fertig));
  });
  balken.addEventListener('contextmenu', (e) => e.preventDefault());

  return {
    // Shown or hidden, as a rule asked.
    zeigen(sichtbar) {
      balken.hidden = !sichtbar;
      if (sichtbar) zeichnen();
      else if (document.activeElement === balken) fokusZurueck();
    },
    // The program started afresh: hidden, at the start position.
    neu() {
      balken.hidden = true;
      position = bereich.start;
    },
  };
}
