// The browser build's figures: file sizes (as sent, and gzipped), the time from navigation to the
// menu, and frame rates on the training field, before and after the ninja is placed, in headless
// chromium (software WebGL2: the machine's load shows in them, so both load averages are kept).
// Writes them under "web" in bench/results.json, keeping the rest of the file.
//
// usage: node measure.mjs SITE_DIR RESULTS_JSON
import { existsSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { GamePage, launch, missingPieces, serve, shownText, sleep } from '../../tests/web/browser.mjs';

const site = resolve(process.argv[2]);
const resultsFile = resolve(process.argv[3]);
const MENU_RUNS = 5;
const FRAME_SECONDS = 3;

const missing = await missingPieces(site);
if (missing) {
  console.error(`bench-web: ${missing}`);
  process.exit(1);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
  const files = {};
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = readFileSync(join(site, name));
    files[name] = { bytes: statSync(join(site, name)).size, gzip_bytes: gzipSync(bytes, { level: 9 }).length };
  }
  return files;
}

// Navigation to the log lines of the first scene (the page loaded, the game started) and of the
// menu, in a fresh profile each time. On the web player the menu follows the stored record's
// announcement, which the game makes one second after its start.
async function startTimes(browser, url) {
  const game = await GamePage.open(browser, url);
  const seen = {};
  while (!seen.menu) {
    if (Date.now() - game.started > 60_000) {
      throw new Error('the menu did not come within 60 s');
    }
    const elapsed = Date.now() - game.started;
    if (!seen.start && game.log.includes('scene "LoadingScene" loaded')) {
      seen.start = elapsed;
    }
    if (game.log.includes('scene "MenuScene" loaded')) {
      seen.menu = elapsed;
    }
    await sleep(5);
  }
  await game.close();
  return seen;
}

async function framesPerSecond(game) {
  const first = await game.nextReport();
  const start = Date.now();
  await sleep(FRAME_SECONDS * 1000);
  const last = await game.nextReport();
  return (last.frame - first.frame) / ((Date.now() - start) / 1000);
}

// Frames before the ninja is placed and after it stands on the field.
async function fieldFrameRates(browser, url, query, spot, ready) {
  const game = await GamePage.open(browser, url, query);
  await game.waitUntil('the field', ready, 90);
  await game.waitCameraSteady();
  const unplaced = await framesPerSecond(game);
  await game.click(game.worldToScreen(spot));
  await game.waitNinjaStill();
  const placed = await framesPerSecond(game);
  await game.close();
  return { before_placing_fps: Number(unplaced.toFixed(1)), after_placing_fps: Number(placed.toFixed(1)) };
}

const server = await serve(site);
const chromium = await launch();
try {
  const loadAtStart = loadavg()[0];
  const runs = [];
  for (let run = 0; run < MENU_RUNS; run += 1) {
    runs.push(await startTimes(chromium.browser, server.url));
  }
  const starts = runs.map((run) => run.start);
  const menus = runs.map((run) => run.menu);
  const training = await fieldFrameRates(chromium.browser, server.url, '', [0, -5],
    (r) => r.scene === 'GameScene' && shownText(r, 'Combo') === 'Defeat all enemies on the level!');
  const web = {
    measured: new Date().toISOString(),
    browser: await chromium.browser.version(),
    viewport: '1280x720',
    load_average_at_start: loadAtStart,
    load_average_at_end: loadavg()[0],
    files: sizes(),
    time_to_game_start_ms: { median: median(starts), runs: starts },
    time_to_menu_ms: { median: median(menus), runs: menus, budget: 1000 },
    training_field: training,
  };
  const results = existsSync(resultsFile) ? JSON.parse(readFileSync(resultsFile, 'utf8')) : {};
  results.web = web;
  writeFileSync(resultsFile, `${JSON.stringify(results, null, 2)}\n`);
  console.log(JSON.stringify(web, null, 2));
} finally {
  await chromium.close();
  await server.close();
}
