// The browser figures of the game's page beside their floor pages, in Debian's chromium
// (headless, through puppeteer-core), as a phone sees the page: 390 x 844 points at
// three pixels a point (the "_2x" pictures). scripts/bench-web builds the page and runs
// this; with REPORT set it writes its table into that report as the "Browser" section
// (replacing the one there), which scripts/bench-report does after the other benchmarks.
//
//   - bytes on the wire before the title's first frame, beside the code and the title's
//     own pictures as served;
//   - the whole game on the wire for that device, beside the pictures of its size, the
//     sounds and the code as served (the very bundles the game fetches: its lossless
//     WebP pictures, the customers' poses as strips on a dense screen, and the
//     browser's sounds);
//   - time to the title's first frame from a cold cache under 9 Mbps, 60 ms and the CPU
//     slowed four times, beside a page fetching the same files and drawing one WebGL
//     frame under the same profile (alternating pairs);
//   - the repeat visit (its service worker in place): bytes and time, same profile;
//   - the idle title's main-thread CPU beside a WebGL page blending one full-screen layer
//     at 10 Hz (alternating pairs).
//
// Environment: PAGE_DIR (the built page folder), PUPPETEER (puppeteer-core's folder),
// REPORT (optional), MV_BENCH_WEB_PAIRS (3), MV_BENCH_WEB_IDLE_SECONDS (10).
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const {PAGE_DIR, PUPPETEER, REPORT} = process.env;
const pairs = Number(process.env.MV_BENCH_WEB_PAIRS || 3);
const idleSeconds = Number(process.env.MV_BENCH_WEB_IDLE_SECONDS || 10);
const here = path.dirname(new URL(import.meta.url).pathname);
const puppeteer = (await import(path.join(PUPPETEER, 'lib/puppeteer/puppeteer-core.js'))).default;

// The page and the floor pages, served together as a web server would (tools/web/serve.py).
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'munchvale-bench-web-'));
fs.cpSync(PAGE_DIR, site, {recursive: true});
for (const f of ['floor-load.html', 'floor-idle.html']) fs.copyFileSync(path.join(here, f), path.join(site, f));
const server = spawn('python3', [path.join(here, '../../tools/web/serve.py'), site, '--port', '0'],
                     {stdio: ['ignore', 'pipe', 'inherit']});
const base = await new Promise((resolve, reject) => {
  server.stdout.on('data', d => { const m = /at (http\S+)/.exec(String(d)); if (m) resolve(m[1]); });
  server.on('exit', () => reject(new Error('the page server did not start')));
});
const list = JSON.parse(fs.readFileSync(path.join(PAGE_DIR, 'assets-2x.json'), 'utf8'));
const titleBundle = list.bundles[0].url;

const args = ['--disable-gpu', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
const phone = {width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const sleep = ms => new Promise(r => setTimeout(r, ms));
const median = v => { const s = [...v].sort((a, b) => a - b); return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

async function openPage(context, throttled) {
  const page = await context.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (throttled) {
    const bytesPerSecond = 9e6 / 8;
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 60, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond});
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  }
  const wire = {bytes: 0};
  cdp.on('Network.loadingFinished', e => { wire.bytes += e.encodedDataLength; });
  return {page, cdp, wire};
}
// Bytes on the wire by the page's resource timing: each response finished by `untilMs`.
const transferred = (page, untilMs, only) => page.evaluate((untilMs, only) => {
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.filter(e => e.responseEnd <= untilMs && (!only || only.some(o => e.name.endsWith(o))))
                .reduce((sum, e) => sum + e.transferSize, 0);
}, untilMs, only || null);

async function gameLoad(context, throttled, viewport) {
  const {page, wire} = await openPage(context, throttled);
  if (viewport) await page.setViewport(viewport);
  await page.goto(base + 'index.html');
  await page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 120000, polling: 50});
  const firstFrameMs = await page.evaluate('Module.mvPage.firstFrameMs');
  return {page, wire, firstFrameMs, beforeFirstFrame: await transferred(page, firstFrameMs)};
}
async function floorLoad(context) {
  const {page} = await openPage(context, true);
  const files = ['munchvale.js', 'munchvale.wasm', 'munchvale.data', 'assets-2x.json', titleBundle];
  await page.goto(`${base}floor-load.html?files=${files.join(',')}`);
  await page.waitForFunction('window.floorDoneMs !== undefined', {timeout: 120000, polling: 50});
  const doneMs = await page.evaluate('window.floorDoneMs');
  // The code and the title's own pictures, as served (their compressed bytes).
  const codeAndTitle = await transferred(page, Infinity, ['munchvale.js', 'munchvale.wasm', titleBundle]);
  await page.close();
  return {doneMs, codeAndTitle};
}
async function idleCpu(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const before = await metric();
  await sleep(idleSeconds * 1000);
  const after = await metric();
  return 100 * (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
}

const rows = [];
try {
  // Start-up, cold, throttled: floor and game in alternating pairs, each in a fresh context.
  const times = [], floorTimes = [], ratios = [], bytesBefore = [], floorBytes = [];
  for (let i = 0; i < pairs; i++) {
    let context = await browser.createBrowserContext();
    const floor = await floorLoad(context);
    await context.close();
    context = await browser.createBrowserContext();
    const game = await gameLoad(context, true);
    await context.close();
    floorTimes.push(floor.doneMs);
    times.push(game.firstFrameMs);
    ratios.push(game.firstFrameMs / floor.doneMs);
    floorBytes.push(floor.codeAndTitle);
    bytesBefore.push(game.beforeFirstFrame);
  }
  const MB = 1e6;
  const byteRatio = median(bytesBefore) / median(floorBytes);
  rows.push({measure: "bytes on the wire before the title's first frame (MB)", floor: median(floorBytes) / MB,
             now: median(bytesBefore) / MB, ratio: byteRatio, aim: 1.3, budget: 3, unit: 'MB',
             program: "the code (munchvale.js, munchvale.wasm) and the title's own pictures, as served"});

  // The whole game for the device, then the repeat visit from its service worker.
  const context = await browser.createBrowserContext();
  const first = await gameLoad(context, false);
  await first.page.waitForFunction('Module.mvPage.assets.complete', {timeout: 120000, polling: 100});
  await first.page.waitForFunction('navigator.serviceWorker.controller !== null', {timeout: 60000, polling: 100});
  const whole = await transferred(first.page, Infinity);
  const served = f => { const p = path.join(site, f); return fs.statSync(fs.existsSync(p + '.br') ? p + '.br' : p).size; };
  const wholeFloor = ['munchvale.js', 'munchvale.wasm'].map(served).reduce((a, b) => a + b, 0) +
                     list.bundles.reduce((sum, b) => sum + b.bytes, 0);
  rows.push({measure: 'the whole game on the wire, one device ("_2x" pictures) (MB)', floor: wholeFloor / MB,
             now: whole / MB, ratio: whole / wholeFloor, aim: 0, budget: 8, unit: 'MB',
             program: 'the pictures of its size, the sounds and the code, as served (the bundles the game fetches)'});
  // The same for a screen of one pixel a point, which fetches the base pictures.
  {
    const plain = await browser.createBrowserContext();
    const load = await gameLoad(plain, false, {...phone, deviceScaleFactor: 1, isMobile: false});
    await load.page.waitForFunction('Module.mvPage.assets.complete', {timeout: 120000, polling: 100});
    const bytes = await transferred(load.page, Infinity);
    await plain.close();
    const list1 = JSON.parse(fs.readFileSync(path.join(PAGE_DIR, 'assets-1x.json'), 'utf8'));
    const floor1 = ['munchvale.js', 'munchvale.wasm'].map(served).reduce((a, b) => a + b, 0) +
                   list1.bundles.reduce((sum, b) => sum + b.bytes, 0);
    rows.push({measure: 'the whole game on the wire, one device (base pictures) (MB)', floor: floor1 / MB,
               now: bytes / MB, ratio: bytes / floor1, aim: 0, budget: 8, unit: 'MB',
               program: 'the pictures of its size, the sounds and the code, as served (the bundles the game fetches)'});
  }
  const timeRatio = median(times) / median(floorTimes);
  rows.push({measure: "time to the title's first frame, 9 Mbps / 60 ms / CPU slowed 4x, cold (ms)",
             floor: median(floorTimes), now: median(times), ratio: timeRatio, low: Math.min(...ratios),
             high: Math.max(...ratios), aim: 1.3, budget: 3000, unit: 'ms',
             program: 'a page fetching the same files (the code, its data, the list, the title\'s pictures) and drawing one WebGL frame'});
  // Idle on the title, once everything has come: alternating with the floor page.
  await sleep(2000);
  const idle = [], idleFloor = [], idleRatios = [];
  const floorPage = (await openPage(context, false)).page;
  await floorPage.goto(base + 'floor-idle.html');
  for (let i = 0; i < pairs; i++) {
    await floorPage.bringToFront();
    await sleep(1000);
    const f = await idleCpu(floorPage);
    await first.page.bringToFront();
    await sleep(1000);
    const g = await idleCpu(first.page);
    idleFloor.push(f);
    idle.push(g);
    idleRatios.push(g / f);
  }
  await floorPage.close();
  await first.page.close();
  // The repeat visit, throttled as the first.
  const repeat = await gameLoad(context, true);
  const repeatBytes = repeat.wire.bytes;
  rows.push({measure: 'repeat visit, bytes on the wire before the title (kB)', now: repeatBytes / 1e3, budget: 100,
             unit: 'kB', program: ''});
  rows.push({measure: "repeat visit, time to the title's first frame, same profile (ms)", now: repeat.firstFrameMs,
             budget: 1000, unit: 'ms', program: ''});
  await context.close();
  rows.push({measure: "idle title, the page's main-thread CPU (% of a core)", floor: median(idleFloor), now: median(idle),
             ratio: median(idle) / median(idleFloor), low: Math.min(...idleRatios), high: Math.max(...idleRatios),
             aim: 1.2, program: 'a WebGL page of the same size blending one full-screen layer at 10 Hz'});
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(site, {recursive: true, force: true});
}

const fmt = v => v === undefined ? '' : v >= 100 ? v.toFixed(0) : v >= 10 ? v.toFixed(1) : v.toFixed(2);
const lines = [
  '| measure | floor | now | ratio | spread | aim | budget | floor program |',
  '|---|---:|---:|---:|---:|---|---|---|',
];
let over = 0;
for (const r of rows) {
  const aim = r.aim ? `<= ${r.aim.toFixed(2)}x ${r.ratio <= r.aim ? 'ok' : '**OVER**'}` : '-';
  const budget = r.budget ? `<= ${r.budget} ${r.unit} ${r.now <= r.budget ? 'met' : '**MISSED**'}` : '-';
  if ((r.aim && r.ratio > r.aim) || (r.budget && r.now > r.budget)) over++;
  const spread = r.low !== undefined ? `${r.low.toFixed(2)}-${r.high.toFixed(2)}x` : '';
  lines.push(`| ${r.measure} | ${fmt(r.floor)} | ${fmt(r.now)} | ${r.ratio !== undefined ? r.ratio.toFixed(2) + 'x' : ''} | ` +
             `${spread} | ${aim} | ${budget} | ${r.program || '-'} |`);
}
const table = lines.join('\n');
console.log(table);

if (REPORT) {
  const section = '## Browser\n\n' +
      'The page in Debian\'s chromium (headless, WebGL through SwiftShader on the CPU) as a phone of 390 x 844 ' +
      'points at three pixels a point sees it, served by tools/web/serve.py on this machine (compressed copies, ' +
      'validators) through its loopback; the throttled profile is 9 Mbps each way, 60 ms and the page\'s CPU ' +
      `slowed four times. Start-up figures are medians of ${pairs} cold pairs, each in a fresh browser context; ` +
      `the idle CPU is ${idleSeconds} s a side, ${pairs} pairs.\n\n` + table + '\n';
  let text = fs.readFileSync(REPORT, 'utf8');
  const start = text.indexOf('\n## Browser\n');
  if (start >= 0) {
    const end = text.indexOf('\n## ', start + 1);
    text = text.slice(0, start + 1) + section + (end >= 0 ? text.slice(end) : '');
  } else {
    const notes = text.indexOf('\n## Notes\n');
    text = notes >= 0 ? text.slice(0, notes + 1) + section + text.slice(notes) : text + '\n' + section;
  }
  fs.writeFileSync(REPORT, text);
  console.log(`wrote the Browser section of ${REPORT}`);
}
process.exit(0);
