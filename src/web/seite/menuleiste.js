// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, built from the menu tree of the page's data: a click opens a
// menu, the arrow keys move, Return and Space choose, Escape closes; F10 or
// Alt reach it from the keyboard and leave it again. Each caption's access
// key is underlined: Alt with it runs or opens a bar entry from anywhere on
// the page, and the key alone an entry of the bar or the open menu.

// The letter of a caption's access key, lower case, and where it stands in
// the text; taste is its index in the caption's UTF-8 bytes (null: none).
function zugriff(text, taste) {
  if (taste === null || taste === undefined) return null;
  const bytes = new TextEncoder().encode(text);
  const stelle = new TextDecoder().decode(bytes.subarray(0, taste)).length;
  return { stelle, buchstabe: text[stelle].toLowerCase() };
}

// The letter a key event names, lower case: its character where that is a
// letter, else the key's place on the keyboard (Alt may change the
// character).
function buchstabeVon(e) {
  if (/^[a-z]$/i.test(e.key)) return e.key.toLowerCase();
  const ort = /^Key([A-Z])$/.exec(e.code);
  return ort ? ort[1].toLowerCase() : null;
}

// menu is the tree (daten.menu), name the bar's accessible name;
// befehlGeben runs a command by its number; verschlucken is told of a press
// elsewhere that only closed a menu; fokusZurueck gives the focus back to
// the field.
export function menuleisteAnlegen({ menu, name, befehlGeben, verschlucken, fokusZurueck }) {
  const leiste = document.getElementById('menu');
  leiste.setAttribute('aria-label', name);
  const oben = []; // per bar entry: { knopf, liste, eintraege }
  let offen = -1; // the entry whose menu is open
  const eintragVon = new Map(); // a submenu's entries by their command number

  // A caption's button, its access key underlined.
  function knopfAnlegen(klasse, text, taste) {
    const k = document.createElement('button');
    k.type = 'button';
    k.className = klasse;
    k.setAttribute('role', 'menuitem');
    k.tabIndex = -1;
    const z = zugriff(text, taste);
    if (z) {
      const u = document.createElement('u');
      u.textContent = text[z.stelle];
      k.append(text.slice(0, z.stelle), u, text.slice(z.stelle + 1));
      k.dataset.taste = z.buchstabe;
    } else {
      k.textContent = text;
    }
    return k;
  }
  // The button among knoepfe whose access key e names, with Alt (alt) or
  // without; -1 for none.
  const mitTaste = (knoepfe, e, alt = false) => {
    if (e.altKey !== alt || e.ctrlKey || e.metaKey) return -1;
    const b = buchstabeVon(e);
    return b ? knoepfe.findIndex((k) => k.dataset.taste === b) : -1;
  };

  function waehlen(befehl) {
    verlassen();
    befehlGeben(befehl);
  }

  menu.forEach((m, i) => {
    const gruppe = document.createElement('div');
    gruppe.className = 'gruppe';
    gruppe.setAttribute('role', 'none');
    const knopf = knopfAnlegen('oben', m.text, m.taste);
    if (knopf.dataset.taste)
      knopf.setAttribute('aria-keyshortcuts', 'Alt+' + knopf.dataset.taste.toUpperCase());
    if (i === 0) knopf.tabIndex = 0;
    gruppe.append(knopf);
    const eintrag = { knopf, liste: null, eintraege: [] };
    if (m.unter) {
      knopf.setAttribute('aria-haspopup', 'menu');
      knopf.setAttribute('aria-expanded', 'false');
      const liste = document.createElement('div');
      liste.className = 'untermenu';
      liste.setAttribute('role', 'menu');
      liste.hidden = true;
      for (const u of m.unter) {
        const k = knopfAnlegen('eintrag', u.text, u.taste);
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

  const leistenKnoepfe = oben.map((o) => o.knopf);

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
        default: {
          // An item by its access key.
          const t = mitTaste(m.eintraege, e);
          if (t >= 0) m.eintraege[t].click();
          else erledigt = false;
        }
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
        default: {
          // A bar entry by its access key.
          const t = mitTaste(leistenKnoepfe, e);
          if (t >= 0) ausloesen(t);
          else erledigt = false;
        }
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

  // A bar entry's command, or its menu opened at its first item.
  function ausloesen(i) {
    if (oben[i].liste) oeffnen(i, 0);
    else oben[i].knopf.click();
  }

  // F10, or Alt pressed and released alone, goes to the bar and back; Alt
  // with a bar entry's access key runs or opens it. Under a modal dialog or
  // the ended page the bar is inert and keeps no focus.
  let nurAlt = false;
  function umschalten() {
    if (leiste.contains(document.activeElement)) verlassen();
    else oben[0].knopf.focus({ preventScroll: true });
  }
  window.addEventListener('keydown', (e) => {
    nurAlt = e.key === 'Alt' && !e.repeat;
    if (!leiste.inert) {
      const t = mitTaste(leistenKnoepfe, e, true);
      if (t >= 0) {
        e.preventDefault();
        ausloesen(t);
        return;
      }
    }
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
