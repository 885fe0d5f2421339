// SPDX-License-Identifier: GPL-3.0-or-later
// The wavelength scroll bar, drawn by the page: its range and page step
// from the page's data. Every action goes to the program as what it is (a
// step, a page, the thumb moved or released at a position, the end of the
// action); the program keeps the bar's position, and the page shows it
// (stellen).

// bereich is the bar's range, steps and start position, aktionen the
// scroll actions' numbers (daten.scrollAktionen), name the bar's
// accessible name; ausfuehren carries out what an event asked.
export function rollbalkenAnlegen({ bruecke, bereich, aktionen, name, ausfuehren }) {
  const MinSchieber = 8; // the thumb's least width, CSS pixels
  const balken = document.getElementById('scrbar');
  const bahn = balken.querySelector('.bahn');
  const schieber = balken.querySelector('.schieber');
  balken.setAttribute('aria-label', name);
  balken.setAttribute('aria-valuemin', String(bereich.min));
  balken.setAttribute('aria-valuemax', String(bereich.max));
  let position = bereich.start; // as the program last showed it
  let gezogen = bereich.start; // where the thumb was last moved to

  const melden = (aktion, schieberPosition = 0) =>
    ausfuehren(bruecke.ereignis('scroll', aktion, schieberPosition));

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
      wiederholen(() => melden(aktion));
    } else if (getroffen === schieber) {
      art = 'ziehen';
      gezogen = position;
      ziehVersatz = e.clientX - schieber.getBoundingClientRect().left;
    } else {
      art = 'seite';
      seitenZiel = e.clientX;
      wiederholen(() => {
        const s = schieber.getBoundingClientRect();
        // Paging stops once the thumb has reached the pointer.
        if (seitenZiel < s.left) melden(aktionen.seiteZurueck);
        else if (seitenZiel >= s.right) melden(aktionen.seiteVor);
      });
    }
  });
  balken.addEventListener('pointermove', (e) => {
    if (art === 'seite') seitenZiel = e.clientX;
    if (art !== 'ziehen') return;
    const b = bahn.getBoundingClientRect();
    const frei = b.width - schieber.offsetWidth;
    const anteil = frei > 0 ? (e.clientX - ziehVersatz - b.left) / frei : 0;
    const neu = bereich.min + Math.round(anteil * (bereich.max - bereich.min));
    if (neu === gezogen) return;
    gezogen = neu;
    melden(aktionen.schieber, neu);
  });
  const loslassen = (e) => {
    if (e.button !== 0 || !art) return;
    const war = art;
    art = null;
    clearTimeout(wiederholung);
    wiederholung = null;
    if (war === 'ziehen') melden(aktionen.schieber, gezogen);
    melden(aktionen.fertig);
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
    melden(Tasten[e.key]);
  });
  balken.addEventListener('keyup', (e) => {
    if (Object.hasOwn(Tasten, e.key)) melden(aktionen.fertig);
  });
  balken.addEventListener('contextmenu', (e) => e.preventDefault());

  return {
    // The position the program shows.
    stellen(neu) {
      if (neu === position) return;
      position = neu;
      if (!balken.hidden) zeichnen();
    },
    // Shown or hidden, as an event asked.
    zeigen(sichtbar) {
      balken.hidden = !sichtbar;
      if (sichtbar) zeichnen();
    },
    fokussieren() {
      balken.focus({ preventScroll: true });
    },
    // The program started afresh: hidden, at the start position.
    neu() {
      balken.hidden = true;
      position = bereich.start;
    },
  };
}
