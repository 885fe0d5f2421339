// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message (the full table): a modal dialog with one button;
// Return and Escape close it too. The clock goes on meanwhile. The program
// hears when it closed, and may ask for it again: one message waited.

// texte holds the title, the message and the button's caption
// (daten.texte); fokusZurueck gives the focus back to the field once
// it closes; geschlossen tells the program.
export function meldungAnlegen({ texte, fokusZurueck, geschlossen }) {
  const dialog = document.getElementById('meldung');
  const knopf = document.getElementById('meldungok');
  document.getElementById('meldungstitel').textContent = texte.titel;
  document.getElementById('meldungstext').textContent = texte.meldung;
  knopf.textContent = texte.ok;

  knopf.addEventListener('click', () => dialog.close());
  dialog.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      dialog.close();
    }
  });
  // The close event comes a task later, when keys typed at once may have
  // moved the focus on already (input goes before other tasks): only a focus
  // left nowhere, or in the dialog, goes back to the field.
  dialog.addEventListener('close', () => {
    const a = document.activeElement;
    if (!a || a === document.body || dialog.contains(a)) fokusZurueck();
    geschlossen();
  });

  return {
    // Shown, as the program asked: never while it is open.
    zeigen() {
      if (dialog.open) return;
      dialog.showModal();
      knopf.focus();
      // A press that opened it may still take the focus with its default
      // action, now that the field under it is inert: the button takes it
      // back once that press is handled.
      setTimeout(() => {
        if (dialog.open && !dialog.contains(document.activeElement)) knopf.focus();
      });
    },
    // Closed as the program ended: it hears of it as of nothing.
    schliessen() {
      if (dialog.open) dialog.close();
    },
  };
}
