// Every shipped level's solution replayed by the browser build itself, headless under node: the
// wasm game must win each as the desktop game does.
//
// usage: node solutions_under_node.mjs SITE_DIR SOURCE_DIR
import { execFile } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';

import { SKIPPED } from './browser.mjs';

const site = resolve(process.argv[2]);
const solutions = join(resolve(process.argv[3]), 'data/levels/solutions');
const run = promisify(execFile);

// The page's packed files hold the solutions at /data; node's own fetch cannot read the wasm file.
async function replay(name) {
  try {
    const { stdout } = await run(process.execPath, ['--no-experimental-fetch', join(site, 'index.js'), '--headless', '--replay', `/data/levels/solutions/${name}`],
      { cwd: site, timeout: 120_000, maxBuffer: 16 << 20 });
    return { name, summary: stdout.trim().split('\n').at(-1), code: 0 };
  } catch (failure) {
    return { name, summary: (failure.stdout ?? '').trim().split('\n').at(-1) || String(failure), code: failure.code };
  }
}

if (!existsSync(join(site, 'index.wasm'))) {
  console.log(`web.solutions_under_node: skipped: no browser build in ${site} (scripts/setup-web && scripts/build-web make it)`);
  process.exit(SKIPPED);
}
const names = readdirSync(solutions).filter((name) => name.endsWith('.play.json')).sort();
const results = [];
const workers = Math.max(1, Math.min(4, availableParallelism()));
for (let start = 0; start < names.length; start += workers) {
  results.push(...(await Promise.all(names.slice(start, start + workers).map(replay))));
}
const failed = results.filter(({ summary, code }) => code !== 0 || !summary.includes('"failed":[]'));
for (const { name, summary } of failed) {
  console.error(`${name}: ${summary}`);
}
console.log(`web.solutions_under_node: ${results.length - failed.length} passed, ${failed.length} failed`);
process.exitCode = failed.length === 0 && results.length > 0 ? 0 : 1;
