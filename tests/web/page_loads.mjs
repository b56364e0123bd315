// The page in headless chromium: it loads without errors, the game tells the desktop browser from
// a phone's by itself, and a first start goes to the training in both.
//
// usage: node page_loads.mjs SITE_DIR
import { resolve } from 'node:path';

import { GamePage, PHONE, check, runTest, shownText } from './browser.mjs';

const site = resolve(process.argv[2]);

const DEVICES = [
  { name: 'desktop', device: null, line: 'Игра запущена в браузере на ПК' },
  { name: 'phone', device: PHONE, line: 'Игра запущена в мобильном браузере (Android, iOS и т.д.)' },
];

process.exitCode = await runTest('web.page_loads', site, async ({ url, browser, step }) => {
  for (const { name, device, line } of DEVICES) {
    step(`${name}-first-start`);
    const game = await GamePage.open(browser, url, '', device);
    await game.waitUntil('the training field', (r) => r.scene === 'GameScene' && shownText(r, 'Combo') === 'Defeat all enemies on the level!', 90);
    check(game.log.includes(line), `the ${name} was not told apart: no "${line}" among ${game.log.filter((l) => l.startsWith('Игра')).join(' | ')}`);
    const [width, height] = game.report.screen;
    const view = game.page.viewport();
    check(width === view.width && height === view.height, `the game draws ${width}×${height} in a ${view.width}×${view.height} page`);
    check(game.errors.length === 0, `the page failed: ${game.errors.join(' | ')}`);
    await game.close();
  }
});
