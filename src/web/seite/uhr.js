// SPDX-License-Identifier: GPL-3.0-or-later
// The program's timer: switched by the program, it ticks every tickMs by the
// clock; each animation frame is one call into the program with the ticks
// due, which also presents the field.

// bild runs a frame with the ticks due and presents the field.
export function uhrAnlegen({ tickMs, bild }) {
  // At most this many ticks catch up in one frame; a longer gap, a hidden
  // tab or a stalled machine, is not made up.
  const MaxTicksJeBild = 25;

  let an = false;
  let beendet = false; // the program has ended: no frame runs
  let bezug = null; // the frame time of tick 0 since the timer (re)started
  let ticksSeitBezug = 0;
  let angefordert = false;

  function anfordern() {
    if (angefordert) return;
    angefordert = true;
    requestAnimationFrame(bildLauf);
  }

  function bildLauf(zeit) {
    angefordert = false;
    if (beendet) return;
    let faellig = 0;
    if (an) {
      if (bezug === null) {
        bezug = zeit;
        ticksSeitBezug = 0;
      }
      faellig = Math.floor((zeit - bezug) / tickMs) - ticksSeitBezug;
      if (faellig > MaxTicksJeBild) {
        bezug = zeit - (ticksSeitBezug + MaxTicksJeBild) * tickMs;
        faellig = MaxTicksJeBild;
      }
      ticksSeitBezug += faellig;
    }
    // Every tick runs its pass in the program: the picture is the
    // desktop's at that step.
    bild(faellig);
    if (an && !beendet) anfordern();
  }

  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) bezug = null;
  });

  return {
    // The timer on or off, as a rule asked.
    schalten(neuAn) {
      an = neuAn;
      if (an) {
        bezug = null; // the first tick comes one period after the next frame
        anfordern();
      }
    },
    // A frame that presents the field.
    anfordern,
    beenden() {
      an = false;
      beendet = true;
    },
    // The program started afresh, its timer off.
    neu() {
      an = false;
      beendet = false;
    },
  };
}
