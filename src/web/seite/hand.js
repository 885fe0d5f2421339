// SPDX-License-Identifier: GPL-3.0-or-later
// The hands on the field: every press, move and release of the mouse goes
// to the program at its device pixel; the program decides what it does. A
// finger or a pen goes to the program as a finger, which makes a tap a left
// click, a drag a left drag from where it began, a long press a right click
// where it is held; the page keeps the long press's clock as the program's
// answers start and stop it, and shows its growing sign where the
// program's view says a finger waits.

// feld is the field (feld.js); langdruck the long press's time and sign
// (daten.langdruck); ausfuehren carries out what an event asked.
export function handAnlegen({ bruecke, feld, langdruck, ausfuehren }) {
  const leinwand = feld.leinwand;
  // The buttons bit of a button number.
  const Bit = [1, 4, 2, 8, 16];
  const zeichen = document.getElementById('langdruck');
  zeichen.style.animationDuration = langdruck.ms + 'ms';
  // A press that closed a menu, with its moves and release: not the field's.
  let verschluckt = false;
  // The one finger or pen the page follows (its pointer id); others
  // meanwhile are ignored.
  let kontakt = null;
  let langUhr = null; // the long press's clock

  function runter(e, knopf) {
    // The left button holds the pointer: its moves and release come to the
    // field wherever they are, as with the desktop's mouse grab.
    if (knopf === 0) leinwand.setPointerCapture(e.pointerId);
    ausfuehren(bruecke.ereignis('runter', knopf, ...feld.punkt(e)));
  }

  function hoch(e, knopf) {
    if (knopf === 0 && leinwand.hasPointerCapture(e.pointerId))
      leinwand.releasePointerCapture(e.pointerId);
    ausfuehren(bruecke.ereignis('hoch', knopf, ...feld.punkt(e)));
  }

  function kontaktEnde() {
    if (leinwand.hasPointerCapture(kontakt.id)) leinwand.releasePointerCapture(kontakt.id);
    kontakt = null;
  }

  function kontaktRunter(e) {
    leinwand.setPointerCapture(e.pointerId);
    const id = e.pointerId;
    kontakt = { id };
    // A pen hits as the mouse does; a finger reaches further.
    ausfuehren(
      bruecke.ereignis('fingerRunter', id, ...feld.punkt(e), e.pointerType === 'pen' ? 1 : 0),
    );
  }

  function kontaktBewegung(e) {
    ausfuehren(bruecke.ereignis('fingerBewegung', kontakt.id, ...feld.punkt(e)));
  }

  function kontaktHoch(e) {
    const id = kontakt.id;
    kontaktEnde();
    ausfuehren(bruecke.ereignis('fingerHoch', id, ...feld.punkt(e)));
  }

  // Each pointer's last place and buttons, from its events anywhere on the
  // page, and for each event the pointer's state before it. A pointer event
  // is due when a pointer changes: WebKit also sends a move where the
  // pointer stands still, as it comes into the window and when what lies
  // under it changes (a menu that closes), which the field does not take
  // for a movement. And WebKit names a held button in a move's button,
  // where a move with no button pressed or released has -1: a button
  // changed only where the buttons did.
  const zuletzt = new Map();
  const vorher = new WeakMap();
  for (const art of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
    window.addEventListener(
      art,
      (e) => {
        vorher.set(e, zuletzt.get(e.pointerId));
        zuletzt.set(e.pointerId, [e.clientX, e.clientY, e.buttons]);
      },
      true,
    );
  }
  const still = (e) => {
    const z = vorher.get(e);
    return z !== undefined && z[0] === e.clientX && z[1] === e.clientY && z[2] === e.buttons;
  };
  const knopfGewechselt = (e) => {
    const z = vorher.get(e);
    return e.button >= 0 && (z === undefined || z[2] !== e.buttons);
  };

  const istKontakt = (e) => kontakt !== null && e.pointerId === kontakt.id;
  // A touch that is not the contact under way: a second finger.
  const fremd = (e) => !istKontakt(e) && (kontakt !== null || e.pointerType === 'touch');

  leinwand.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (kontakt !== null) return;
    if (e.pointerType !== 'mouse' && e.button === 0) {
      if (e.isPrimary) kontaktRunter(e);
      return;
    }
    runter(e, e.button);
  });
  function bewegt(e) {
    if (istKontakt(e)) {
      kontaktBewegung(e);
      return;
    }
    if (fremd(e)) return;
    if (knopfGewechselt(e)) {
      // Another button pressed or released while one is held.
      if (verschluckt) return;
      if (e.buttons & Bit[e.button]) runter(e, e.button);
      else hoch(e, e.button);
      return;
    }
    if (verschluckt && e.buttons) return;
    if (still(e)) return;
    ausfuehren(bruecke.ereignis('bewegung', ...feld.punkt(e)));
  }
  leinwand.addEventListener('pointermove', bewegt);
  // The mouse left the field: the tone falls silent. WebKit reports a leave
  // also when the field lets the pointer go at a release over it.
  leinwand.addEventListener('pointerleave', (e) => {
    if (e.pointerType !== 'mouse') return;
    if (document.elementFromPoint(e.clientX, e.clientY) === leinwand) return;
    ausfuehren(bruecke.ereignis('mausWeg'));
  });
  // Firefox sends another button's press or release, while the left one
  // holds the pointer for the field, to the element under the pointer.
  window.addEventListener(
    'pointermove',
    (e) => {
      if (e.target !== leinwand && knopfGewechselt(e) && leinwand.hasPointerCapture(e.pointerId))
        bewegt(e);
    },
    true,
  );
  leinwand.addEventListener('pointerup', (e) => {
    if (verschluckt) {
      if (e.buttons === 0) verschluckt = false;
      return;
    }
    if (istKontakt(e)) kontaktHoch(e);
    else if (!fremd(e)) hoch(e, e.button);
  });
  // A contact the browser takes back: a drag ends where it last was.
  leinwand.addEventListener('pointercancel', (e) => {
    if (!istKontakt(e)) return;
    const id = kontakt.id;
    kontaktEnde();
    ausfuehren(bruecke.ereignis('fingerAbbruch', id));
  });
  window.addEventListener('pointerup', (e) => {
    if (verschluckt && e.buttons === 0 && e.target !== leinwand) verschluckt = false;
  });
  // No context menu, no autoscroll, no navigation by the side buttons.
  for (const art of ['contextmenu', 'mousedown', 'mouseup', 'auxclick'])
    leinwand.addEventListener(art, (e) => e.preventDefault());

  return {
    // The long press's clock for contact id, as the program's answer
    // started it: held that long, the finger's long press is due.
    langdruckStart(id) {
      clearTimeout(langUhr);
      langUhr = setTimeout(() => ausfuehren(bruecke.ereignis('fingerLang', id)), langdruck.ms);
    },
    langdruckEnde() {
      clearTimeout(langUhr);
      langUhr = null;
    },
    // The long press's sign where the program's view says a finger waits.
    zeigen(ansicht) {
      if (!ansicht.langdruck) {
        zeichen.hidden = true;
        return;
      }
      if (!zeichen.hidden) return;
      const [x, y] = feld.cssOrt(...ansicht.langdruck);
      zeichen.style.left = x + 'px';
      zeichen.style.top = y + 'px';
      // Its growth starts anew with each showing: a hidden element has none.
      zeichen.hidden = false;
    },
    // The press under way closed a menu (menuleiste.js): it and the rest of
    // it are not the field's.
    verschlucken() {
      verschluckt = true;
    },
  };
}
