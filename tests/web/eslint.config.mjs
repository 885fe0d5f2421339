// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's rules for the project's JavaScript: the page's modules
// (src/web/seite), the page tests and the benchmarks' scripts. Run from the
// project's top with this file named (scripts/check-format.sh does), so that
// the patterns below are relative to the top and the imports resolve beside
// the packages in tests/web/node_modules.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import js from '@eslint/js';
import globals from 'globals';

const wurzel = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

// The page's modules are joined into one classic script after emscripten's
// runtime (src/web/CMakeLists.txt): what one module declares at its top
// level, another calls as a global. Each module is given the others' top
// level functions as globals; its own count as used when another module
// names them, so that one nobody calls is still reported.
const seite = 'src/web/seite';
const seitenModule = fs
  .readdirSync(path.join(wurzel, seite))
  .filter((datei) => datei.endsWith('.js'))
  .map((datei) => {
    const text = fs.readFileSync(path.join(wurzel, seite, datei), 'utf8');
    return {
      datei: `${seite}/${datei}`,
      text,
      namen: [...text.matchAll(/^(?:async\s+)?function\s*\*?\s*([\p{L}\p{N}_$]+)/gmu)].map(
        (t) => t[1],
      ),
    };
  });
const roh = (name) => name.replaceAll('$', '\\$');
const genannt = (name, text) =>
  new RegExp(`(?<![\\p{L}\\p{N}_$.])${roh(name)}(?![\\p{L}\\p{N}_$])`, 'u').test(text);
const moduleRegeln = seitenModule.map(({ datei, namen }) => {
  const andere = seitenModule.filter((m) => m.datei !== datei);
  const genutzt = namen.filter((n) => andere.some((m) => genannt(n, m.text)));
  return {
    files: [datei],
    languageOptions: {
      globals: Object.fromEntries(andere.flatMap((m) => m.namen).map((n) => [n, 'readonly'])),
    },
    rules: {
      'no-unused-vars': [
        'error',
        genutzt.length ? { varsIgnorePattern: `^(?:${genutzt.map(roh).join('|')})$` } : {},
      ],
    },
  };
});

// Emscripten's runtime on the page: its module object, the memory, the
// string reader and whether the runtime has started.
const emscripten = {
  Module: 'readonly',
  HEAPU8: 'readonly',
  UTF8ToString: 'readonly',
  runtimeInitialized: 'readonly',
};

export default [
  js.configs.recommended,
  {
    rules: {
      eqeqeq: ['error', 'smart'],
    },
  },
  {
    files: [`${seite}/*.js`],
    languageOptions: {
      sourceType: 'script',
      globals: globals.browser,
    },
  },
  ...moduleRegeln,
  // Of the page's modules only the bridge touches emscripten's runtime.
  {
    files: [`${seite}/bruecke.js`],
    languageOptions: { globals: emscripten },
  },
  // Scripts under node that hand functions to the page (puppeteer's
  // evaluate), which run there with the page's globals, emscripten's too.
  {
    files: ['**/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser, ...emscripten },
    },
  },
];
