// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the field: the keys of the program's key table move the
// keyboard pointer, click, pick up, drop and delete where it is; the page
// marks the pointer over the canvas while the field has the keyboard's focus.

// tasten is the key table (beschreibung.tasten): the browser's key names,
// with Shift or not, and the program's number of each; feld is the field
// (feld.js); ausfuehren carries out what a rule asked.
function tastaturAnlegen({ bruecke, tasten, feld, ausfuehren }) {
  const leinwand = feld.leinwand;
  const marke = document.getElementById('tastaturmarke');

  // An entry for the Shift state held, else the key's own entry with Shift
  // passed on (Shift with an arrow is its fine step).
  function suchen(name, umschalt) {
    return (
      tasten.find((t) => t.name === name && t.umschalt === umschalt) ||
      tasten.find((t) => t.name === name && !t.umschalt)
    );
  }

  function markeSetzen() {
    const [x, y] = feld.cssOrt(...bruecke.tastaturzeiger());
    marke.style.left = x + 'px';
    marke.style.top = y + 'px';
  }

  leinwand.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const t = suchen(e.key, e.shiftKey);
    if (!t) return;
    e.preventDefault();
    ausfuehren(bruecke.taste(t.taste, e.shiftKey));
  });
  // The field shows its focus and the mark only while it holds the focus
  // after keyboard input (:focus-visible would show it also after a mouse
  // chose a command from the menu, which gives the focus back to the field).
  let perTastatur = false;
  function fokusZeigen() {
    leinwand.classList.toggle('tastaturfokus', perTastatur && document.activeElement === leinwand);
  }
  window.addEventListener(
    'keydown',
    () => {
      perTastatur = true;
      fokusZeigen();
    },
    true,
  );
  window.addEventListener(
    'pointerdown',
    () => {
      perTastatur = false;
      fokusZeigen();
    },
    true,
  );
  leinwand.addEventListener('focus', () => {
    markeSetzen();
    fokusZeigen();
  });
  leinwand.addEventListener('blur', fokusZeigen);

  return {
    // The mark where the pointer is after an event: keys move it, and a new
    // size keeps it on the canvas.
    auffrischen: markeSetzen,
  };
}
