// SPDX-License-Identifier: GPL-3.0-or-later
// The program's timer: switched by the rules, it ticks every tickMs by the
// clock, the ticks due caught up in each animation frame; the field is
// presented once per frame.

// tick runs one tick of the program, darstellen presents the field.
function uhrAnlegen({ tickMs, tick, darstellen }) {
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
    if (an) {
      if (bezug === null) {
        bezug = zeit;
        ticksSeitBezug = 0;
      }
      let faellig = Math.floor((zeit - bezug) / tickMs) - ticksSeitBezug;
      if (faellig > MaxTicksJeBild) {
        bezug = zeit - (ticksSeitBezug + MaxTicksJeBild) * tickMs;
        faellig = MaxTicksJeBild;
      }
      // Every tick runs its pass: the picture is the desktop's at that
      // step. A tick may switch the timer off or end the program.
      for (; faellig > 0 && an && !beendet; --faellig) {
        ++ticksSeitBezug;
        tick();
      }
    }
    darstellen();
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
