// The browser build played from outside with puppeteer-core's real mouse and keys: the first start
// goes to the training, which is won and left for the menu; level 1 is won by its solution; coins
// buy gems, and the purchase is still there after the page is reloaded (saves on IndexedDB).
//
// usage: node play_through.mjs SITE_DIR SOURCE_DIR
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { GamePage, StepFailed, balances, check, runTest, shownText } from './browser.mjs';

const site = resolve(process.argv[2]);
const source = resolve(process.argv[3]);

const TRAINING_TASK = 'Defeat all enemies on the level!';
const HELD_KEYS = { TurnCameraLeft: 'a', TurnCameraRight: 'd' };

function solution(name) {
  return JSON.parse(readFileSync(join(source, 'data/levels/solutions', name), 'utf8')).steps;
}

// Plays a solution's steps with the mouse and keys; its waits become watching the screen.
async function playSteps(game, steps) {
  for (const step of steps) {
    const [verb, value] = typeof step === 'string'
      ? [step, null]
      : Object.entries(step).find(([key]) => !['note', 'timeout', 'payload', 'seconds'].includes(key));
    if (verb === 'waitFor' && value === 'levelReady') {
      await game.waitScene('GameScene');
      await game.waitCameraSteady();
    } else if (verb === 'waitFor' && value !== 'gameOver') {
      await game.waitNinjaStill(); // placed, or after the dash that brought the prompt or the guard down
    } else if (verb === 'waitFor' || verb === 'expect') {
      // the game over is the result screen's to show; "expect" is the headless replay's
    } else if (verb === 'waitForScene') {
      await game.waitScene(value, 60);
    } else if (verb === 'hold' && value in HELD_KEYS) {
      await game.holdKey(HELD_KEYS[value], step.seconds ?? 0.5);
      await game.waitCameraSteady();
    } else if (verb === 'scroll') {
      await game.wheel(value);
      await game.waitCameraSteady();
    } else if (verb === 'pointerWorld') {
      await game.pointer(game.worldToScreen(value));
    } else if (verb === 'place') {
      await game.waitCameraSteady();
      await game.click(game.worldToScreen(value));
    } else if (verb === 'turnTo') {
      await game.turnTo(value);
    } else if (verb === 'act') {
      await game.clickHere();
    } else if (verb === 'select') {
      await game.clickButton(`Ability${value}`);
    } else if (verb === 'wait') {
      await game.waitGame(value);
    } else if (verb === 'click') {
      await game.clickButton(value);
    } else {
      throw new StepFailed(`the solution step ${JSON.stringify(step)} has no outside-the-page form`);
    }
  }
}

async function waitResult(game, reason = 'Mission success!') {
  await game.waitButton('Menu', 60);
  await game.waitUntil(`the result title ${reason}`, (r) => shownText(r, 'Reason') === reason);
  return game.waitSteady("the result screen's rewards", (r) => {
    const shown = [shownText(r, 'CoinsForRound'), shownText(r, 'GemsForRound')];
    return shown.every((text) => /^\d+$/.test(text ?? '')) ? shown.map(Number) : null;
  });
}

// The menu usable, with its counters settled: [coins, gems].
async function waitMenu(game) {
  await game.waitScene('MenuScene', 60);
  await game.waitButton('MoreGems', 60);
  return game.waitSteady("the menu's balance counters", balances);
}

function levelButton(game, number) {
  const report = game.report;
  const words = (text) => text.replace(/<[^>]*>/g, '').split(/\s+/).filter(Boolean);
  const labels = report.texts.filter((t) => t.name === 'Label' && words(t.text)[0] === String(number));
  const inside = ([x, y], [left, bottom, w, h]) => x >= left && x <= left + w && y >= bottom && y <= bottom + h;
  const middle = ([x, y, w, h]) => [x + w / 2, y + h / 2];
  const button = report.buttons.find((b) => b.name === 'LevelButton' && labels.some((t) => inside(middle(t.rect), b.rect)));
  check(button, `no level button labelled ${number}`);
  return button;
}

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

process.exitCode = await runTest('web.play_through', site, async ({ url, browser, step }) => {
  step('first-start-training');
  const game = await GamePage.open(browser, url, '&platform=web-desktop');
  await game.waitScene('GameScene', 90);
  check(game.scenesSeen.includes('MenuScene'), `the first start went ${game.scenesSeen}, not through the menu`);
  await game.waitUntil("the training's task", (r) => shownText(r, 'Combo') === TRAINING_TASK, 15);

  step('training-won');
  const training = solution('training.play.json');
  const menuAt = training.findIndex((s) => s.click === 'Menu');
  await playSteps(game, training.slice(0, menuAt));
  const trainingRewards = await waitResult(game);
  await playSteps(game, training.slice(menuAt));

  step('menu-after-training');
  const [coins, gems] = await waitMenu(game);
  check(same([coins, gems], trainingRewards), `the menu shows ${coins} coins, ${gems} gems after the training awarded ${trainingRewards}`);
  check(!game.hasButton('Quit'), 'the web player offers Quit, which a page cannot do');

  step('level-1-won');
  const { rect: [x, y, w, h], interactable } = levelButton(game, 1);
  check(interactable, 'level 1 is locked after the training');
  await game.click([x + w / 2, y + h / 2]);
  await game.waitUntil("level 1's name", (r) => r.scene === 'GameScene' && /^Level 1(\D|$)/.test(shownText(r, 'Combo') ?? ''), 60);
  const levelOne = solution('01.play.json');
  const levelMenuAt = levelOne.findIndex((s) => s.click);
  await playSteps(game, levelOne.slice(0, levelMenuAt === -1 ? undefined : levelMenuAt));
  const [coinsWon, gemsWon] = await waitResult(game);
  check(coinsWon > 0, 'level 1 won awarded no coins');

  step('menu-coins-banked');
  await game.clickButton('Menu');
  const banked = [coins + coinsWon, gems + gemsWon];
  const shown = await waitMenu(game);
  check(same(shown, banked), `the menu shows ${shown} after level 1, not ${banked}`);

  step('gems-bought');
  const storedBefore = await game.storedSaves();
  await game.clickButton('MoreGems');
  await game.clickButton('Buy');
  const bought = [banked[0] - 50, banked[1] + 15];
  await game.waitUntil(`the balances ${bought} after buying 15 gems for 50 coins`, (r) => same(balances(r), bought), 15);
  await game.waitStored(storedBefore);

  step('reloaded');
  await game.reload();
  const afterReload = await waitMenu(game);
  check(same(afterReload, bought), `after a reload the menu shows ${afterReload}, not ${bought}`);
  check(!game.scenesSeen.includes('GameScene'), 'the reloaded page went to the training again');
});
