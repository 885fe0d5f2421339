// SPDX-License-Identifier: GPL-3.0-or-later
// The help memo over the field: the help lines from the page's data, shown
// and hidden as the program asks; an editable text, as on the desktop,
// which a screen reader reads line by line. Every press and release of a
// button on it goes to the program, which decides what is a click on it
// (and hides it). From the keyboard, Escape closes it (tastatur.js).

// hilfe is the help text's lines, name the memo's accessible name, schrift
// the design's font (its pixel height and text height); ausfuehren carries
// out what an event asked.
export function memoAnlegen({ bruecke, hilfe, name, schrift, ausfuehren }) {
  // The smallest font, and the step down to it, in CSS pixels.
  const KleinsteSchrift = 8,
    SchriftSchritt = 0.5;
  const memo = document.getElementById('memo');
  memo.textContent = hilfe.join('\n');
  memo.setAttribute('aria-label', name);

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

  function zeigen(sichtbar) {
    memo.hidden = !sichtbar;
    if (sichtbar) einpassen();
  }

  return {
    // Shown or hidden, as a rule asked.
    zeigen,
    fokussieren() {
      memo.focus({ preventScroll: true });
    },
    // The program started afresh: hidden.
    neu() {
      zeigen(false);
    },
  };
}
