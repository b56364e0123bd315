// Pictures of the browser build in headless chromium, for docs/screenshots: the training field of a
// first start on a desktop page (the ninja dropped and aiming) and on an upright phone (the
// on-screen controls).
//
// usage: node screenshots.mjs SITE_DIR OUTPUT_DIR
import { join, resolve } from 'node:path';

import { GamePage, PHONE, launch, missingPieces, serve, shownText } from './browser.mjs';

const site = resolve(process.argv[2]);
const output = resolve(process.argv[3]);
const SHOTS = [
  { file: 'web-desktop.png', device: null },
  { file: 'web-phone.png', device: PHONE },
];

const missing = await missingPieces(site);
if (missing) {
  console.error(`screenshots: ${missing}`);
  process.exit(1);
}
const server = await serve(site);
const chromium = await launch();
try {
  for (const { file, device } of SHOTS) {
    const game = await GamePage.open(chromium.browser, server.url, '', device);
    await game.waitUntil('the training field', (r) => r.scene === 'GameScene' && shownText(r, 'Combo'), 90);
    await game.waitCameraSteady();
    await game.click(game.worldToScreen([0, -5]));
    await game.waitNinjaStill();
    await game.pointer(game.worldToScreen([5, -5]));
    await game.waitFrames(10);
    await game.page.screenshot({ path: join(output, file) });
    console.log(`screenshots: ${join(output, file)}`);
    await game.close();
  }
} finally {
  await chromium.close();
  await server.close();
}
