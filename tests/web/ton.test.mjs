// SPDX-License-Identifier: GPL-3.0-or-later
// The tone heard: the browser plays to a sound server of the test's own
// (tonserver.mjs), whose sink is recorded and measured. With two sources
// half a wavelength apart, T sounds where the pointer is: loud at full
// scale on their bisector, where the waves add, silent on their axis beyond
// both, where they cancel, and silent off the field; its pitch is 88000 /
// wavelength Hz and follows the scroll bar; T again is silence. With
// ?ton=1 the tone is on from the start and sounds from the first click.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './hilfen.mjs';
import * as t from './tonserver.mjs';

// Why the browser cannot play to the server, or false: WebKitGTK plays
// through GStreamer, whose PulseAudio sink comes with
// gstreamer1.0-plugins-good.
const OhneSenke =
  h.Browser === 'webkit' &&
  !['/usr/lib', '/usr/lib64', ...fs.readdirSync('/usr/lib').map((d) => path.join('/usr/lib', d))]
    .map((d) => path.join(d, 'gstreamer-1.0', 'libgstpulseaudio.so'))
    .some((f) => fs.existsSync(f)) &&
  "GStreamer's PulseAudio sink (gstreamer1.0-plugins-good) is not installed";
const Ohne = t.OhneTonserver || OhneSenke;

let server, browser;
before(async () => {
  if (Ohne) return;
  server = await t.tonserverStarten();
  browser = await h.browserStarten({ ton: server.umgebung });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Field pixels: the sources 50 apart (half the wavelength 100), a point on
// their bisector and one on their axis, 250 and 300 from them.
const Quellen = [
  [300, 300],
  [350, 300],
];
const Verstaerkung = [325, 450],
  Ausloeschung = [600, 300];
const Laut = -10,
  Still = -50;

// Measures until the tone is loud at the pitch (within 2 %), or silent,
// then once more over what was played since, when any change has settled;
// prints that measurement.
async function hoeren(was, soll) {
  const passt = (m) =>
    soll.hz ? m.db > Laut && Math.abs(m.hz - soll.hz) < soll.hz / 50 : m.db < Still;
  if (passt(await server.warten(passt))) await new Promise((r) => setTimeout(r, 500));
  const m = server.messen();
  console.log(`# ${h.Browser}: ${was}: ${t.text(m)}`);
  if (soll.hz) {
    assert.ok(m.db > Laut, `${was}: ${t.text(m)}, not louder than ${Laut} dB`);
    assert.ok(Math.abs(m.hz - soll.hz) < soll.hz / 50, `${was}: ${t.text(m)}, not ${soll.hz} Hz`);
  } else assert.ok(m.db < Still, `${was}: ${t.text(m)}, not below ${Still} dB`);
}

test(
  'T sounds the resultant at the pointer: loud where the waves add, silent where they cancel ' +
    'and off the field, its pitch after the wavelength; T again silences it',
  { skip: Ohne },
  async () => {
    const s = await h.seiteOeffnen(browser);
    for (const [x, y] of Quellen) await h.klick(s, x, y);
    await h.bewegen(s, ...Verstaerkung);
    await hoeren('two sources, the tone not on', {});
    assert.equal(await h.fokus(s), 'feld');
    await s.page.keyboard.press('t');
    await hoeren('where the waves add, wavelength 100', { hz: 880 });
    await h.bewegen(s, ...Ausloeschung);
    await hoeren('where they cancel', {});
    await h.bewegen(s, ...Verstaerkung);
    await hoeren('where they add again', { hz: 880 });
    await s.page.keyboard.press('t');
    await hoeren('T again', {});
    await s.page.keyboard.press('T');
    await hoeren('a capital T, on again', { hz: 880 });

    // Off the field, on the menu bar's first caption.
    const [x, y] = await s.page.evaluate(() => {
      const r = document.querySelector('#menu .oben').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await s.page.mouse.move(x, y);
    await hoeren('the pointer off the field', {});

    // Paused, the scroll bar has the keys: End is the longest wave.
    await h.menu(s, 'andere Wellenlänge', 'Anhalten zum Ändern ');
    assert.equal(await h.fokus(s), 'scrbar');
    await s.page.keyboard.press('End');
    await h.bewegen(s, ...Verstaerkung);
    await hoeren('where the waves add, wavelength 1000', { hz: 88 });
    assert.deepEqual(s.fehler, []);
    await s.page.close();
  },
);

test(
  '?ton=1: the tone is on from the start and sounds from the first click',
  { skip: Ohne },
  async () => {
    const s = await h.seiteOeffnen(browser, { frage: '?ton=1' });
    await h.bewegen(s, ...Verstaerkung);
    await hoeren('no source yet', {});
    // One source: its wave alone, full everywhere.
    await h.klick(s, ...Verstaerkung);
    await hoeren('after the first click', { hz: 880 });
    assert.deepEqual(s.fehler, []);
    await s.page.close();
  },
);
