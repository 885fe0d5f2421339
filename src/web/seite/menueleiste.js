// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, built from the menu tree of the page's data: a click opens a
// menu, the arrow keys move, Return and Space choose, Escape closes; F10 or
// Alt reach it from the keyboard and leave it again.

// menue is the tree (daten.menue), name the bar's accessible name;
// befehlGeben runs a command by its number; verschlucken is told of a press
// elsewhere that only closed a menu; fokusZurueck gives the focus back to
// the field.
function menueleisteAnlegen({ menue, name, befehlGeben, verschlucken, fokusZurueck }) {
  const leiste = document.getElementById('menu');
  leiste.setAttribute('aria-label', name);
  const oben = []; // per bar entry: { knopf, liste, eintraege }
  let offen = -1; // the entry whose menu is open
  const eintragVon = new Map(); // a submenu's entries by their command number

  function knopfAnlegen(klasse, text) {
    const k = document.createElement('button');
    k.type = 'button';
    k.className = klasse;
    k.setAttribute('role', 'menuitem');
    k.tabIndex = -1;
    k.textContent = text;
    return k;
  }

  function waehlen(befehl) {
    verlassen();
    befehlGeben(befehl);
  }

  menue.forEach((m, i) => {
    const gruppe = document.createElement('div');
    gruppe.className = 'gruppe';
    gruppe.setAttribute('role', 'none');
    const knopf = knopfAnlegen('oben', m.text);
    if (i === 0) knopf.tabIndex = 0;
    gruppe.append(knopf);
    const eintrag = { knopf, liste: null, eintraege: [] };
    if (m.unter) {
      knopf.setAttribute('aria-haspopup', 'menu');
      knopf.setAttribute('aria-expanded', 'false');
      const liste = document.createElement('div');
      liste.className = 'untermenue';
      liste.setAttribute('role', 'menu');
      liste.hidden = true;
      for (const u of m.unter) {
        const k = knopfAnlegen('eintrag', u.text);
        k.addEventListener('click', () => waehlen(u.befehl));
        k.addEventListener('pointerenter', () => k.focus({ preventScroll: true }));
        liste.append(k);
        eintrag.eintraege.push(k);
        eintragVon.set(u.befehl, k);
      }
      gruppe.append(liste);
      eintrag.liste = liste;
    } else {
      knopf.addEventListener('click', () => waehlen(m.befehl));
    }
    knopf.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      if (eintrag.liste) {
        if (offen === i) schliessen(i);
        else oeffnen(i, null);
      } else {
        schliessen(-1);
        knopf.focus({ preventScroll: true });
      }
    });
    knopf.addEventListener('pointerenter', () => {
      // With a menu open, the pointer moves the choice along the bar.
      if (offen < 0 || offen === i) return;
      if (eintrag.liste) oeffnen(i, null);
      else {
        schliessen(-1);
        knopf.focus({ preventScroll: true });
      }
    });
    oben.push(eintrag);
    leiste.append(gruppe);
  });

  // Opens menu i; focuses its entry number welches (0, -1 for the last) or,
  // for null, its bar entry.
  function oeffnen(i, welches) {
    if (offen >= 0 && offen !== i) listeZu(offen);
    const m = oben[i];
    offen = i;
    m.liste.hidden = false;
    // Under its entry, moved left as far as it would leave a narrow screen.
    m.liste.style.left = '0px';
    const ueber = m.liste.getBoundingClientRect().right - document.documentElement.clientWidth;
    if (ueber > 0) m.liste.style.left = -ueber + 'px';
    m.knopf.setAttribute('aria-expanded', 'true');
    if (welches === null) m.knopf.focus({ preventScroll: true });
    else m.eintraege.at(welches).focus({ preventScroll: true });
  }

  function listeZu(i) {
    const m = oben[i];
    if (!m.liste) return;
    m.liste.hidden = true;
    m.knopf.setAttribute('aria-expanded', 'false');
  }

  // Closes the open menu and focuses bar entry fokus (-1: none).
  function schliessen(fokus) {
    if (offen >= 0) listeZu(offen);
    offen = -1;
    if (fokus >= 0) oben[fokus].knopf.focus({ preventScroll: true });
  }

  function verlassen() {
    schliessen(-1);
    fokusZurueck();
  }

  // Moves along the bar; an open menu moves along with the choice.
  function seitwaerts(i, schritt) {
    const n = (i + schritt + oben.length) % oben.length;
    const warOffen = offen >= 0;
    schliessen(-1);
    if (warOffen && oben[n].liste) oeffnen(n, 0);
    else oben[n].knopf.focus({ preventScroll: true });
  }

  leiste.addEventListener('keydown', (e) => {
    const ziel = e.target;
    const i = oben.findIndex((m) => m.knopf === ziel || (m.liste && m.liste.contains(ziel)));
    if (i < 0) return;
    const m = oben[i];
    let erledigt = true;
    if (m.liste && m.liste.contains(ziel)) {
      const k = m.eintraege.indexOf(ziel);
      const n = m.eintraege.length;
      switch (e.key) {
        case 'ArrowDown':
          m.eintraege[(k + 1) % n].focus();
          break;
        case 'ArrowUp':
          m.eintraege[(k - 1 + n) % n].focus();
          break;
        case 'Home':
          m.eintraege[0].focus();
          break;
        case 'End':
          m.eintraege[n - 1].focus();
          break;
        case 'ArrowRight':
          seitwaerts(i, 1);
          break;
        case 'ArrowLeft':
          seitwaerts(i, -1);
          break;
        case 'Escape':
          schliessen(i);
          break;
        case 'Tab':
          schliessen(-1);
          erledigt = false;
          break;
        default:
          erledigt = false;
      }
    } else {
      switch (e.key) {
        case 'ArrowRight':
          seitwaerts(i, 1);
          break;
        case 'ArrowLeft':
          seitwaerts(i, -1);
          break;
        case 'Home':
          seitwaerts(0, 0);
          break;
        case 'End':
          seitwaerts(oben.length - 1, 0);
          break;
        // Return and Space on a command are the button's own click.
        case 'ArrowDown':
        case 'Enter':
        case ' ':
          if (m.liste) oeffnen(i, 0);
          else erledigt = false;
          break;
        case 'ArrowUp':
          if (m.liste) oeffnen(i, -1);
          break;
        case 'Escape':
          if (offen >= 0) schliessen(i);
          else verlassen();
          break;
        case 'Tab':
          schliessen(-1);
          erledigt = false;
          break;
        default:
          erledigt = false;
      }
    }
    if (erledigt) e.preventDefault();
  });
  // Focus leaving the bar closes its menu.
  leiste.addEventListener('focusout', (e) => {
    if (!leiste.contains(e.relatedTarget)) schliessen(-1);
  });
  // A press elsewhere while a menu is open only closes it, as on the desktop.
  window.addEventListener(
    'pointerdown',
    (e) => {
      if (offen < 0 || leiste.contains(e.target)) return;
      e.preventDefault();
      e.stopPropagation();
      schliessen(-1);
      verschlucken();
    },
    true,
  );

  // F10, or Alt pressed and released alone, goes to the bar and back. Under
  // a modal dialog or the ended page the bar is inert and keeps no focus.
  let nurAlt = false;
  function umschalten() {
    if (leiste.contains(document.activeElement)) verlassen();
    else oben[0].knopf.focus({ preventScroll: true });
  }
  window.addEventListener('keydown', (e) => {
    nurAlt = e.key === 'Alt' && !e.repeat;
    if (e.key !== 'F10' || e.altKey || e.ctrlKey || e.shiftKey || e.metaKey) return;
    e.preventDefault();
    umschalten();
  });
  window.addEventListener('keyup', (e) => {
    if (e.key === 'Alt' && nurAlt) {
      e.preventDefault();
      umschalten();
    }
    nurAlt = false;
  });
  window.addEventListener('pointerdown', () => {
    nurAlt = false;
  });

  return {
    // The check marks of the program's view: for each command's number,
    // true or false for an entry that is a choice, null for one that is not.
    ankreuzen(haken) {
      eintragVon.forEach((k, befehl) => {
        if (haken[befehl] === null || haken[befehl] === undefined) return;
        k.setAttribute('role', 'menuitemradio');
        k.setAttribute('aria-checked', String(haken[befehl]));
      });
    },
    // The bar closed and out of use (gesperrt) while the program has ended.
    sperren(gesperrt) {
      schliessen(-1);
      leiste.inert = gesperrt;
    },
  };
}
