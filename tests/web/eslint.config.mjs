// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's rules for the project's JavaScript: the page's modules
// (src/web/seite), the page tests and the benchmarks' scripts. Run from the
// project's top with this file named (scripts/check-format.sh does), so that
// the patterns below are relative to the top and the imports resolve beside
// the packages in tests/web/node_modules.
import js from '@eslint/js';
import globals from 'globals';

// The page's modules, ES modules that esbuild bundles (src/web/CMakeLists.txt).
const seite = 'src/web/seite';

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
      sourceType: 'module',
      globals: globals.browser,
    },
  },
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
