// The browser build in Debian's headless chromium, driven from outside like a player would: the
// page served on 127.0.0.1, the game started with --print-ui so its console carries interface
// reports (where the buttons are, how the camera sees the field, game time), and puppeteer-core's
// real mouse and keyboard events on the canvas.
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

export const SKIPPED = 77;

// An upright phone, as the game's mobile layout meets it.
export const PHONE = {
  viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

export class StepFailed extends Error {}

export function check(condition, what) {
  if (!condition) {
    throw new StepFailed(what);
  }
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// The built page's folder, served read-only on a port of loopback's own choosing.
export async function serve(site) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

export function findChromium() {
  const chosen = process.env.RN_CHROMIUM;
  const candidates = chosen ? [chosen] : ['/usr/bin/chromium', '/usr/bin/chromium-browser'];
  return candidates.find((path) => existsSync(path));
}

// What a test needs and may lack on this machine; a reason means the test is skipped.
export async function missingPieces(site) {
  if (!existsSync(join(site, 'index.html')) || !existsSync(join(site, 'index.wasm'))) {
    return `no browser build in ${site} (scripts/setup-web && scripts/build-web make it)`;
  }
  if (!findChromium()) {
    return 'no chromium (scripts/setup-web installs it; RN_CHROMIUM names another)';
  }
  try {
    await import('puppeteer-core');
  } catch {
    return 'puppeteer-core is not installed (scripts/setup-web installs it)';
  }
  return null;
}

export async function launch({ width = 1280, height = 720, mobile = false } = {}) {
  const { default: puppeteer } = await import('puppeteer-core');
  // Chromium keeps its profile, and writes a few files under HOME and TMPDIR, in one temporary folder.
  const scratch = mkdtempSync(join(tmpdir(), 'rn-web-'));
  const tmp = join(scratch, 'tmp');
  mkdirSync(tmp);
  const args = [
    // WebGL2 without a GPU, in software.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // This machine's network is closed: no calls home.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--autoplay-policy=no-user-gesture-required', `--window-size=${width},${height}`,
  ];
  // Chromium refuses to start as root with its sandbox; a player's run keeps it.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, userDataDir: join(scratch, 'profile'), args,
    env: { ...process.env, HOME: scratch, TMPDIR: tmp, XDG_CONFIG_HOME: join(scratch, 'config'), XDG_CACHE_HOME: join(scratch, 'cache') },
    defaultViewport: { width, height, isMobile: mobile, hasTouch: mobile, deviceScaleFactor: 1 },
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(scratch, { recursive: true, force: true });
    },
  };
}

// One page of the game with its latest interface report.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.report = null;
    this.reports = 0;
    this.scenesSeen = [];
    this.log = [];
    this.errors = [];
    page.on('console', (message) => this.heard(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  // `device` ({viewport, userAgent}) makes the page look like another device to the game.
  // Each page gets a context of its own: its own IndexedDB, so a first start is a first start.
  static async open(browser, url, query = '', device = null) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (device) {
      await page.setUserAgent(device.userAgent);
      await page.setViewport(device.viewport);
    }
    const game = new GamePage(page);
    game.context = context;
    game.started = Date.now();
    await page.goto(`${url}?arg=--print-ui${query}`, { waitUntil: 'load' });
    return game;
  }

  heard(line) {
    if (!line.startsWith('{')) {
      this.log.push(line);
      return;
    }
    let report;
    try {
      report = JSON.parse(line);
    } catch {
      return;
    }
    if (!('viewProjection' in report)) {
      return;
    }
    if (this.reports === 0) {
      this.firstReportAfter = Date.now() - this.started;
    }
    this.report = report;
    this.reports += 1;
    if (this.scenesSeen.at(-1) !== report.scene) {
      this.scenesSeen.push(report.scene);
    }
  }

  async close() {
    await this.context.close();
  }

  async reload() {
    this.report = null;
    this.reports = 0;
    this.scenesSeen = [];
    this.started = Date.now();
    await this.page.reload({ waitUntil: 'load' });
  }

  async waitUntil(what, predicate, timeout = 30) {
    const deadline = Date.now() + timeout * 1000;
    while (Date.now() < deadline) {
      check(this.errors.length === 0, `the page failed: ${this.errors.join(' | ')}`);
      if (this.report) {
        const found = predicate(this.report);
        if (found) {
          return found;
        }
      }
      await sleep(25);
    }
    const last = JSON.stringify(this.report)?.slice(0, 1500);
    throw new StepFailed(`${what}: not seen within ${timeout} s; last report: ${last}; log: ${this.log.slice(-5).join(' | ')}`);
  }

  async nextReport(timeout = 30) {
    const seen = this.reports;
    await this.waitUntil('a new interface report', () => this.reports > seen, timeout);
    return this.report;
  }

  async waitScene(name, timeout = 30) {
    return this.waitUntil(`scene ${name}`, (r) => r.scene === name && r, timeout);
  }

  async waitButton(name, timeout = 30) {
    return this.waitUntil(`button ${name}`, (r) => r.buttons.find((b) => b.name === name && b.interactable && !b.covered), timeout);
  }

  hasButton(name) {
    return this.report.buttons.some((b) => b.name === name);
  }

  // Waits until valueOf(report) stays the same over `settle` seconds of game time.
  async waitSteady(what, valueOf, settle = 0.4, timeout = 30) {
    const deadline = Date.now() + timeout * 1000;
    while (Date.now() < deadline) {
      const first = await this.nextReport();
      const value = JSON.stringify(valueOf(first) ?? null);
      if (value === 'null') {
        continue;
      }
      let steady = true;
      while (this.report.time - first.time < settle) {
        if (JSON.stringify(valueOf(await this.nextReport()) ?? null) !== value) {
          steady = false;
          break;
        }
      }
      if (steady) {
        return JSON.parse(value);
      }
    }
    throw new StepFailed(`${what} did not settle within ${timeout} s`);
  }

  async waitCameraSteady() {
    return this.waitSteady('the camera', (r) => r.viewProjection && r.viewProjection.map((v) => v.toFixed(4)));
  }

  async waitNinjaStill(timeout = 30) {
    return this.waitSteady('the ninja', (r) => r.ninja && r.ninja.position.map((v) => v.toFixed(2)), 0.3, timeout);
  }

  async waitGame(seconds) {
    const start = (await this.nextReport()).time;
    await this.waitUntil(`${seconds} s of game time`, (r) => r.time - start >= seconds, 20 + 30 * seconds);
  }

  async waitFrames(count) {
    const start = (await this.nextReport()).frame;
    await this.waitUntil(`${count} frames`, (r) => r.frame - start >= count);
  }

  // A game screen point (pixels, origin bottom left) as page coordinates.
  toPage([x, y]) {
    const [width, height] = this.report.screen;
    const view = this.page.viewport();
    return [(x * view.width) / width, ((height - y) * view.height) / height];
  }

  worldToScreen(world) {
    const m = this.report.viewProjection;
    check(m, 'no main camera to aim with');
    const [x, y, z] = world.length === 3 ? world : [world[0], 0, world[1]];
    const clip = [0, 1, 2, 3].map((row) => m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row]);
    check(clip[3] > 0, `world point ${world} is behind the main camera`);
    const [width, height] = this.report.screen;
    return [((clip[0] / clip[3]) * 0.5 + 0.5) * width, ((clip[1] / clip[3]) * 0.5 + 0.5) * height];
  }

  // Signed degrees the ninja must turn to face a field point; null while it is not placed.
  degreesOff(target, report = this.report) {
    const ninja = report.ninja;
    if (!ninja) {
      return null;
    }
    const { position, forward } = ninja;
    const facing = Math.atan2(forward[0], forward[2]);
    const wanted = Math.atan2(target[0] - position[0], target.at(-1) - position[2]);
    return ((((wanted - facing) * 180) / Math.PI + 540) % 360) - 180;
  }

  async pointer(point) {
    const [x, y] = this.toPage(point);
    await this.page.mouse.move(x, y);
    await this.waitFrames(2);
  }

  // Wheel notches, positive away from the player (zooming in), as a play script counts them.
  async wheel(notches) {
    await this.page.mouse.wheel({ deltaY: -100 * notches });
    await this.waitFrames(2);
  }

  async clickHere(button = 'left') {
    await this.page.mouse.down({ button });
    await this.waitFrames(2); // seen held by a frame, however slow the frames run
    await this.page.mouse.up({ button });
    await this.waitFrames(2);
  }

  async click(point) {
    await this.pointer(point);
    await this.clickHere();
  }

  async clickButton(name, timeout = 30) {
    const { rect: [x, y, w, h] } = await this.waitButton(name, timeout);
    await this.click([x + w / 2, y + h / 2]);
  }

  async holdKey(key, gameSeconds) {
    await this.page.keyboard.down(key);
    try {
      await this.waitGame(gameSeconds);
    } finally {
      await this.page.keyboard.up(key);
    }
  }

  // Holds the right button over a field point until the ninja faces it.
  async turnTo(target) {
    await this.waitCameraSteady();
    await this.pointer(this.worldToScreen(target));
    await this.page.mouse.down({ button: 'right' });
    try {
      await this.waitUntil(`the ninja facing ${target}`, (r) => {
        const off = this.degreesOff(target, r);
        return off !== null && Math.abs(off) <= 0.5;
      });
    } finally {
      await this.page.mouse.up({ button: 'right' });
    }
  }

  // How many copies of the files to IndexedDB the page has finished.
  async storedSaves() {
    return this.page.evaluate(() => window.Module.storedSaves || 0);
  }

  // Waits until a copy to IndexedDB finishes after the `before`th.
  async waitStored(before, timeout = 15) {
    const deadline = Date.now() + timeout * 1000;
    while (Date.now() < deadline) {
      if ((await this.storedSaves()) > before) {
        return;
      }
      await sleep(50);
    }
    throw new StepFailed(`no copy of the saves reached IndexedDB within ${timeout} s`);
  }
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

export function shownText(report, name) {
  return report.texts.find((t) => t.name === name)?.text ?? null;
}

// Coins and gems as the menu's counters show them (coins' counter is the left one).
export function balances(report) {
  const shown = report.texts.filter((t) => t.name === 'Balance').sort((a, b) => a.rect[0] - b.rect[0]);
  if (shown.length !== 2 || !shown.every((t) => /^\d+$/.test(t.text))) {
    return null;
  }
  return shown.map((t) => Number(t.text));
}

// Runs the steps of a test and prints one closing line; the exit code tells CTest the outcome.
export async function runTest(name, site, play) {
  const missing = await missingPieces(site);
  if (missing) {
    console.log(`${name}: skipped: ${missing}`);
    return SKIPPED;
  }
  const server = await serve(site);
  const chromium = await launch();
  let step = 'start';
  try {
    await play({ url: server.url, browser: chromium.browser, step: (named) => { step = named; } });
    console.log(`${name}: passed`);
    return 0;
  } catch (failure) {
    console.error(`${name}: failed at step '${step}': ${failure instanceof StepFailed ? failure.message : failure.stack}`);
    return 1;
  } finally {
    await chromium.close();
    await server.close();
  }
}
