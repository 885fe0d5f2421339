// SPDX-License-Identifier: GPL-3.0-or-later
// The help memo over the field: the description's help lines, shown and
// hidden as the rules ask. A click on it is the memo click command; whether
// a release ends a click, the program decides (bruecke.memoKlick). From the
// keyboard, Return or Space on it give the command, and so does Escape
// anywhere on the field while it shows; the focus then goes back to the
// field.

// hilfe is the help text's lines, schrift the design's font (its pixel
// height and text height); memoKlick the memo click's command number;
// ausfuehren carries out what a rule asked; fokusZurueck gives the focus
// back to the field.
function memoAnlegen({ bruecke, hilfe, schrift, memoKlick, ausfuehren, fokusZurueck }) {
  // The smallest font, and the step down to it, in CSS pixels.
  const KleinsteSchrift = 8,
    SchriftSchritt = 0.5;
  const memo = document.getElementById('memo');
  memo.textContent = hilfe.join('\n');
  let linksGedrueckt = false; // the left button went down on the memo

  // The whole text shows: the font shrinks from the design's until the
  // wrapped lines fit, the line height in the design's proportion.
  function einpassen() {
    for (let groesse = schrift.hoehe; groesse >= KleinsteSchrift; groesse -= SchriftSchritt) {
      memo.style.fontSize = groesse + 'px';
      memo.style.lineHeight = (groesse * schrift.texthoehe) / schrift.hoehe + 'px';
      if (memo.scrollHeight <= memo.clientHeight) break;
    }
  }

  memo.addEventListener('pointerdown', (e) => {
    linksGedrueckt = e.button === 0;
    if (linksGedrueckt) memo.setPointerCapture(e.pointerId);
  });
  memo.addEventListener('pointerup', (e) => {
    const r = memo.getBoundingClientRect();
    const drauf =
      e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    const klick = bruecke.memoKlick(linksGedrueckt, e.button, drauf);
    linksGedrueckt = false;
    if (klick) ausfuehren(bruecke.befehl(memoKlick));
  });
  memo.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' && e.key !== ' ') return;
    e.preventDefault();
    ausfuehren(bruecke.befehl(memoKlick));
  });
  document.getElementById('feldbereich').addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || memo.hidden || e.defaultPrevented) return;
    e.preventDefault();
    ausfuehren(bruecke.befehl(memoKlick));
  });

  function zeigen(sichtbar) {
    memo.hidden = !sichtbar;
    linksGedrueckt = false;
    if (sichtbar) einpassen();
    else if (document.activeElement === memo || document.activeElement === document.body)
      fokusZurueck();
  }

  return {
    // Shown or hidden, as a rule asked.
    zeigen,
    // The program started afresh: hidden.
    neu() {
      zeigen(false);
    },
  };
}
