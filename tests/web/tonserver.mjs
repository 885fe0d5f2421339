// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server of the test's own for the tone's tests: PulseAudio with one
// null sink, in a runtime folder of its own (0700) that no other program
// uses, and a recorder of what the sink plays (parec on its monitor), whose
// latest samples are measured: their level in dB of full scale and their
// pitch. A browser reaches the server by the environment `umgebung`.
import { execFile, execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

export const Rate = 48000;
const Senke = 'stumm';

// Why the tests cannot have a sound server here, or false.
export const OhneTonserver = (() => {
  for (const p of ['pulseaudio', 'pactl', 'parec']) {
    try {
      execFileSync('sh', ['-c', `command -v ${p}`], { stdio: 'ignore' });
    } catch {
      return `${p} is not installed (scripts/install-deps.sh installs pulseaudio and pulseaudio-utils)`;
    }
  }
  return false;
})();

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts the server and the recorder; close() ends both by their ids and
// removes the folder.
export async function tonserverStarten() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'ifeld-ton-'));
  fs.chmodSync(ordner, 0o700);
  const umgebung = {
    XDG_RUNTIME_DIR: ordner,
    PULSE_SERVER: `unix:${path.join(ordner, 'pulse', 'native')}`,
  };
  const env = { ...process.env, ...umgebung, HOME: ordner };
  // The sink plays floats, one channel, at the recorder's rate: what is
  // recorded is what was played, unconverted.
  const server = spawn(
    'pulseaudio',
    [
      '--daemonize=no',
      '--exit-idle-time=-1',
      '--disallow-exit',
      '--use-pid-file=no',
      '-n',
      '--load=module-native-protocol-unix',
      `--load=module-null-sink sink_name=${Senke} format=float32le rate=${Rate} channels=1`,
    ],
    { env, stdio: 'ignore' },
  );
  let recorder = null;
  const aufraeumen = () => [recorder, server].forEach((p) => p?.kill());
  process.once('exit', aufraeumen);
  const t = { ordner, umgebung, server, proben: new Float32Array(0), rest: Buffer.alloc(0) };
  t.close = async () => {
    process.off('exit', aufraeumen);
    for (const p of [recorder, server]) {
      if (p && p.exitCode === null && p.signalCode === null) {
        const ende = new Promise((r) => p.once('exit', r));
        p.kill();
        await ende;
      }
    }
    fs.rmSync(ordner, { recursive: true, force: true });
  };
  try {
    // Ready once it answers.
    for (let ende = Date.now() + 20000; ;) {
      try {
        await promisify(execFile)('pactl', ['info'], { env, timeout: 5000 });
        break;
      } catch (e) {
        if (server.exitCode !== null)
          throw new Error(`pulseaudio ended (${server.exitCode})`, { cause: e });
        if (Date.now() > ende) throw new Error('pulseaudio does not answer', { cause: e });
        await warte(50);
      }
    }
    recorder = spawn(
      'parec',
      [
        `--device=${Senke}.monitor`,
        '--format=float32le',
        '--channels=1',
        `--rate=${Rate}`,
        '--latency-msec=20',
        '--raw',
      ],
      { env, stdio: ['ignore', 'pipe', 'ignore'] },
    );
    // The last ten seconds are kept.
    const behalten = 10 * Rate;
    recorder.stdout.on('data', (d) => {
      const alles = Buffer.concat([t.rest, d]);
      const ganz = alles.length - (alles.length % 4);
      const neu = new Float32Array(alles.buffer.slice(alles.byteOffset, alles.byteOffset + ganz));
      t.rest = alles.subarray(ganz);
      const zusammen = new Float32Array(Math.min(behalten, t.proben.length + neu.length));
      const alt = t.proben.subarray(Math.max(0, t.proben.length - (zusammen.length - neu.length)));
      zusammen.set(alt);
      zusammen.set(neu.subarray(neu.length - (zusammen.length - alt.length)), alt.length);
      t.proben = zusammen;
    });
    // Recording once samples come.
    for (let ende = Date.now() + 10000; t.proben.length < Rate / 10;) {
      if (Date.now() > ende) throw new Error('parec records nothing');
      await warte(20);
    }
  } catch (e) {
    await t.close();
    throw e;
  }
  // The last ms of what the sink played, measured.
  t.messen = (ms = 400) => messen(t.proben.subarray(t.proben.length - (ms * Rate) / 1000));
  // Measures until bedingung holds of a measurement (at most zeit ms); the
  // last measurement.
  t.warten = async (bedingung, zeit = 10000) => {
    const ende = Date.now() + zeit;
    for (;;) {
      await warte(100);
      const m = t.messen();
      if (bedingung(m) || Date.now() > ende) return m;
    }
  };
  return t;
}

// Level (the RMS in dB of full scale, -Infinity for exact silence) and
// pitch: the median period between rising zero crossings, each placed
// between its two samples, so that a gap in the stream does not bend it (0
// without two crossings).
export function messen(proben) {
  let summe = 0;
  for (const p of proben) summe += p * p;
  const db = 10 * Math.log10(summe / Math.max(proben.length, 1));
  const perioden = [];
  let vorige = -1;
  for (let i = 1; i < proben.length; ++i) {
    if (proben[i - 1] < 0 && proben[i] >= 0) {
      const ort = i - 1 + proben[i - 1] / (proben[i - 1] - proben[i]);
      if (vorige >= 0) perioden.push(ort - vorige);
      vorige = ort;
    }
  }
  perioden.sort((a, b) => a - b);
  const hz = perioden.length ? Rate / perioden[Math.floor(perioden.length / 2)] : 0;
  return { db, hz };
}

// A measurement as the output shows it; the pitch of what is heard.
export function text({ db, hz }) {
  return `${db.toFixed(1)} dB` + (hz && db > -60 ? `, ${hz.toFixed(1)} Hz` : '');
}
