// SPDX-License-Identifier: GPL-3.0-or-later
// The tone (the key T): a sine whose loudness and pitch the program's view
// gives (ansicht.ton, null while the tone is off), played by Web Audio: an
// oscillator through a gain. The engine ramps the gain, sample by sample,
// over the program's ramp time (rampeSekunden), so that no change clicks; no
// script runs on the audio thread, and the page, one file, needs no worklet
// module. Browsers sound only after the user's gesture: the audio starts,
// or resumes, with a key press or a press on the page. Without Web Audio,
// fehlt is called, once for each time the tone comes on.
export function tonAnlegen({ rampeSekunden, fehlt }) {
  let kontext = null;
  let oszillator = null;
  let verstaerkung = null;
  let soll = null; // the view's tone
  let versteckt = false;

  function anlegen() {
    const Kontext = window.AudioContext || window.webkitAudioContext;
    try {
      kontext = new Kontext();
    } catch {
      kontext = null;
      fehlt();
      return;
    }
    oszillator = kontext.createOscillator();
    verstaerkung = kontext.createGain();
    verstaerkung.gain.value = 0;
    oszillator.connect(verstaerkung).connect(kontext.destination);
    oszillator.start();
  }

  // The gain ramps from where it is to the view's loudness, or to silence
  // while the page is hidden; the pitch follows at once.
  function stellen() {
    if (!kontext) return;
    const jetzt = kontext.currentTime;
    const gain = verstaerkung.gain;
    gain.cancelScheduledValues(jetzt);
    gain.setValueAtTime(gain.value, jetzt);
    gain.linearRampToValueAtTime(soll && !versteckt ? soll.amplitude : 0, jetzt + rampeSekunden);
    if (soll && soll.frequenz > 0) oszillator.frequency.setValueAtTime(soll.frequenz, jetzt);
  }

  function geste() {
    if (!soll) return;
    if (!kontext) anlegen();
    if (kontext && kontext.state === 'suspended') kontext.resume();
    stellen();
  }
  window.addEventListener('keydown', geste, true);
  window.addEventListener('pointerdown', geste, true);
  document.addEventListener('visibilitychange', () => {
    versteckt = document.hidden;
    stellen();
  });

  return {
    // The view's tone: sounds, or fades out.
    zeigen(ton) {
      const an = !soll && ton;
      soll = ton;
      if (an && !kontext) anlegen();
      stellen();
    },
  };
}
