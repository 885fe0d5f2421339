// SPDX-License-Identifier: GPL-3.0-or-later
// The help memo over the field: the help lines from the page's data, shown
// and hidden as the program asks. Every press and release of a button on
// it goes to the program, which decides what is a click on it (and hides
// it). From the keyboard, Return or Space on it give the memo click command;
// Escape is the keyboard's (tastatur.js).

// hilfe is the help text's lines, schrift the design's font (its pixel
// height and text height); memoKlick the memo click's command number;
// ausfuehren carries out what an event asked; fokusZurueck gives the focus
// back to the field.
function memoAnlegen({ bruecke, hilfe, schrift, memoKlick, ausfuehren, fokusZurueck }) {
  // The smallest font, and the step down to it, in CSS pixels.
  const KleinsteSchrift = 8,
    SchriftSchritt = 0.5;
  const memo = document.getElementById('memo');
  memo.textContent = hilfe.join('\n');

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
    if (e.button === 0) memo.setPointerCapture(e.pointerId);
    ausfuehren(bruecke.ereignis('memoRunter', e.button));
  });
  memo.addEventListener('pointerup', (e) => {
    const r = memo.getBoundingClientRect();
    const drauf =
      e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    ausfuehren(bruecke.ereignis('memoHoch', e.button, drauf ? 1 : 0));
  });
  memo.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' && e.key !== ' ') return;
    e.preventDefault();
    ausfuehren(bruecke.ereignis('befehl', memoKlick));
  });

  function zeigen(sichtbar) {
    memo.hidden = !sichtbar;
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
