// The game in a real browser: Debian's chromium, headless, driven through puppeteer-core.
// scripts/test-web builds the page and the native game, serves the page and runs this.
//
// It proves, against the native game driven headless through the automation (which
// also gives every position tapped here):
//   - the title screen draws the same frame as natively at the same game time;
//   - PLAY (a mouse click) leads to the funding screen, which also draws as natively,
//     and the click starts the audio the browser held back;
//   - a funding choice made with touches is saved in IndexedDB as natively;
//   - the to-do list's first purchase, tapped with the finger, is saved as natively, and a
//     reload reads the save back before launch: the title shows CONTINUE, as the native
//     title of the same save does;
//   - online, the news ticker comes through fetch from a news server and a tap on it
//     opens its link in a new tab;
//   - nothing is written to the console as an error.
// It also prints the figures: bytes on first load, time to the title's first frame and
// the page's CPU while the title idles.
//
// Environment: PAGE_URL (the served page), NATIVE (the native executable), WORK (a
// scratch folder), PUPPETEER (puppeteer-core's folder).
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const {PAGE_URL, NATIVE, WORK, PUPPETEER} = process.env;
const puppeteer = (await import(path.join(PUPPETEER, 'lib/puppeteer/puppeteer-core.js'))).default;

const kHoldMs = 2500;      // the title has revealed its menu and the rays have turned
const kFadeMs = 1500;      // a cross-fade (400 ms) and the next screen settling
const kLaunch = ['--offline', '--seed', '1'];
// Frames match when the mean difference stays under 2 (of 255) per channel and fewer
// than 1 % of the pixels differ clearly (by more than 48 in a channel): the renderers
// differ in filtering and rounding, not in layout.
const kMaxMeanDiff = 2;
const kMaxClearlyDifferent = 0.01;

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

// ---- the native game, headless -----------------------------------------------------
function native(dataDir, commands) {
  const run = spawnSync(NATIVE, ['--headless', '--data-dir', dataDir, ...kLaunch],
                        {input: commands.map(c => JSON.stringify(c)).join('\n') + '\n', encoding: 'utf8'});
  if (run.status !== 0) throw new Error('native game failed: ' + run.stderr);
  const replies = run.stdout.trim().split('\n').map(l => JSON.parse(l));
  replies.forEach((r, i) => { if (!r.ok) throw new Error(`native ${JSON.stringify(commands[i])}: ${r.error}`); });
  return replies;
}
const centre = object => ({x: (object.bounds[0] + object.bounds[2]) / 2, y: (object.bounds[1] + object.bounds[3]) / 2});
const shot = name => path.join(WORK, name);

const nativeSaves = path.join(WORK, 'native-saves');
fs.rmSync(nativeSaves, {recursive: true, force: true});
const fundingSteps = [
  {op: 'advance', ms: kHoldMs}, {op: 'screenshot', path: shot('native-title.png')},
  {op: 'find', image: 'art/title_button_play.png'},
  {op: 'tap_image', image: 'art/title_button_play.png'}, {op: 'advance', ms: kFadeMs},
  {op: 'screenshot', path: shot('native-cash.png')},
  {op: 'find', text: 'Break piggy bank'},
  {op: 'tap_text', text: 'Break piggy bank'}, {op: 'advance', ms: 300},
  {op: 'tap_text', text: 'Break piggy bank'}, {op: 'advance', ms: kFadeMs},
  {op: 'find', text: "Let's go!"},
  {op: 'tap_text', text: "Let's go!"}, {op: 'advance', ms: 300},
  {op: 'find', text: 'No'},
  {op: 'tap_text', text: 'No'}, {op: 'advance', ms: kFadeMs},
];
const steps = native(nativeSaves, [...fundingSteps, {op: 'quit'}]);
const nativeSave = JSON.parse(fs.readFileSync(path.join(nativeSaves, 'settings.json'), 'utf8'));
// The same again, then the first required item (selected on arrival) bought on the to-do list.
const boughtSaves = path.join(WORK, 'native-bought');
fs.rmSync(boughtSaves, {recursive: true, force: true});
const bought = native(boughtSaves, [
  ...fundingSteps,
  {op: 'find', image: 'art/button_buy.png'},
  {op: 'tap_image', image: 'art/button_buy.png'}, {op: 'advance', ms: 500},
  {op: 'quit'},
]);
const nativeBought = JSON.parse(fs.readFileSync(path.join(boughtSaves, 'settings.json'), 'utf8'));
const at = {
  play: centre(steps[2].objects[0]),
  piggy: centre(steps[6].objects[0]),
  letsGo: centre(steps[11].objects[0]),
  no: centre(steps[14].objects[0]),
  buy: centre(bought[fundingSteps.length].objects[0]),
};
// The native title of a given save, at the hold time.
function nativeTitle(save, name) {
  const dir = path.join(WORK, 'native-' + name);
  fs.rmSync(dir, {recursive: true, force: true});
  fs.mkdirSync(dir, {recursive: true});
  fs.writeFileSync(path.join(dir, 'settings.json'), JSON.stringify(save));
  native(dir, [{op: 'advance', ms: kHoldMs}, {op: 'screenshot', path: shot(name + '.png')}, {op: 'quit'}]);
  return shot(name + '.png');
}

// ---- a news server (another origin, so it allows the page's with CORS) -------------
const newsText = 'Fresh fishballs at the harbour today!';
const newsIcon = fs.readFileSync(path.join(path.dirname(NATIVE), 'assets/art/icon_cash.png'));
const newsRequests = [];
const news = http.createServer((request, reply) => {
  newsRequests.push(request.url);
  const link = `http://127.0.0.1:${news.address().port}/story`;
  const body = request.url.includes('game=MNV_link') ? link
             : request.url.includes('game=MNV') ? newsText
             : request.url === '/scripts/mnv_ticker_icon.png' ? newsIcon
             : '<!doctype html><title>story</title>';
  reply.writeHead(200, {'Access-Control-Allow-Origin': '*'});
  reply.end(request.method === 'HEAD' ? undefined : body);
});
await new Promise(resolve => news.listen(0, '127.0.0.1', resolve));
const newsServer = `http://127.0.0.1:${news.address().port}`;

// ---- the browser ---------------------------------------------------------------------
// WebGL without a GPU.
const args = ['--disable-gpu', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const profile = path.join(WORK, 'profile');
fs.rmSync(profile, {recursive: true, force: true});
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args});
const problems = [];
const page = await browser.newPage();
await page.setViewport({width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true});
page.on('console', m => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
page.on('pageerror', e => problems.push('page error: ' + e.message));
const cdp = await page.createCDPSession();
await cdp.send('Log.enable');
cdp.on('Log.entryAdded', e => { if (e.entry.level === 'error') problems.push('log: ' + e.entry.text); });
await cdp.send('Network.enable');
let loadedBytes = 0;
const requested = new Map(), received = new Set();  // addresses by request, those received in full
cdp.on('Network.requestWillBeSent', e => requested.set(e.requestId, e.request.url));
cdp.on('Network.loadingFinished', e => {
  loadedBytes += e.encodedDataLength;
  if (requested.has(e.requestId)) received.add(requested.get(e.requestId));
});
// Resolves once the page has received each of these addresses in full.
function receivedAll(urls, timeoutMs) {
  return new Promise((resolve, reject) => {
    const all = () => urls.every(u => received.has(u));
    if (all()) return resolve();
    const onFinished = () => {
      if (!all()) return;
      clearTimeout(timer);
      cdp.off('Network.loadingFinished', onFinished);
      resolve();
    };
    const timer = setTimeout(() => {
      cdp.off('Network.loadingFinished', onFinished);
      reject(new Error('never received: ' + urls.filter(u => !received.has(u)).join(' ')));
    }, timeoutMs);
    cdp.on('Network.loadingFinished', onFinished);
  });
}
await cdp.send('Performance.enable');

const query = extra => `${PAGE_URL}index.html?offline&seed=1&hold-clock=${kHoldMs}${extra || ''}`;
async function open(url) {
  await page.goto(url);
  await page.waitForFunction('Module.mvPage && Module.mvPage.clockHeld', {timeout: 60000});
  await page.waitForFunction('new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
}
const release = () => page.evaluate('Module.mvPage.holdClockMs = -1');
// Runs the page's game clock ms on from where it is and holds it there, as the native
// game's `advance` does: the frames compared are taken at the same game time.
async function advance(ms) {
  await page.evaluate(ms => {
    const p = Module.mvPage;
    p.clockHeld = false;
    p.holdClockMs = Math.max(p.holdClockMs, p.clockMs) + ms;
  }, ms);
  await page.waitForFunction('Module.mvPage.clockHeld', {timeout: 60000});
}
// Only for measuring the page over wall-clock time (its idle CPU).
const sleep = ms => new Promise(r => setTimeout(r, ms));

// Compares two PNG files in a scratch page (then the game's page is brought to the
// front again: a page in the background gets no frames); writes the difference
// picture beside them.
let scratch = null;
async function compare(what, browserPng, nativePng) {
  if (!scratch) scratch = await browser.newPage();
  const toUrl = f => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  const r = await scratch.evaluate(async (a, b) => {
    const load = async url => createImageBitmap(await (await fetch(url)).blob());
    const [ia, ib] = [await load(a), await load(b)];
    if (ia.width !== ib.width || ia.height !== ib.height) return {size: `${ia.width}x${ia.height} vs ${ib.width}x${ib.height}`};
    const pixels = img => {
      const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
      c.drawImage(img, 0, 0);
      return c.getImageData(0, 0, img.width, img.height);
    };
    const [pa, pb] = [pixels(ia), pixels(ib)];
    const diff = new OffscreenCanvas(ia.width, ia.height);
    const out = diff.getContext('2d').createImageData(ia.width, ia.height);
    let sum = 0, clear = 0;
    for (let i = 0; i < pa.data.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs(pa.data[i + k] - pb.data[i + k]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 48) clear++;
      out.data[i] = out.data[i + 1] = out.data[i + 2] = 255 - Math.min(255, most * 4);
      out.data[i + 3] = 255;
    }
    diff.getContext('2d').putImageData(out, 0, 0);
    const blob = await diff.convertToBlob();
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = '';
    for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
    const n = pa.data.length / 4;
    return {mean: sum / (n * 3), clear: clear / n, diff: btoa(binary)};
  }, toUrl(browserPng), toUrl(nativePng));
  await page.bringToFront();
  if (r.size) return check(what, false, 'sizes differ: ' + r.size);
  fs.writeFileSync(browserPng.replace(/\.png$/, '-diff.png'), Buffer.from(r.diff, 'base64'));
  check(what, r.mean < kMaxMeanDiff && r.clear < kMaxClearlyDifferent,
        `mean difference ${r.mean.toFixed(2)}, ${(r.clear * 100).toFixed(2)} % of pixels clearly different`);
}
const screenshot = async name => { await page.screenshot({path: shot(name)}); return shot(name); };

// Reads settings.json back from the page's IndexedDB (the saves folder's database).
const storedSave = () => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('/persistent/munchvale');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/persistent/munchvale/settings.json');
    get.onsuccess = () => {
      open.result.close();
      resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
    };
    get.onerror = () => reject(get.error);
  };
}));
const waitSaved = expected => page.waitForFunction(e => {
  return new Promise(resolve => {
    const open = indexedDB.open('/persistent/munchvale');
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/persistent/munchvale/settings.json');
      get.onsuccess = () => {
        open.result.close();
        const s = get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : {};
        resolve(Object.keys(e).every(k => s[k] === e[k]));
      };
      get.onerror = () => resolve(false);
    };
    open.onerror = () => resolve(false);
  });
}, {timeout: 10000, polling: 200}, expected);

try {
  // 1. The title screen, first load.
  await open(query());
  const firstFrameMs = await page.evaluate('Module.mvPage.firstFrameMs');
  const firstLoadBytes = loadedBytes;
  await compare('the title screen draws as natively', await screenshot('browser-title.png'), shot('native-title.png'));

  // The page's CPU while the title idles (the clock running again, nothing touched).
  await release();
  await sleep(1000);
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const before = await metric();
  await sleep(5000);
  const after = await metric();
  const idleCpu = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);

  // 2. PLAY with the mouse: the funding screen; the click lets the audio start. (Headless
  // chromium lets audio start without a gesture, so the context is first put where a
  // phone's browser holds it: suspended.)
  const audioBefore = await page.evaluate(async () => {
    await Module.SDL2.audioContext.suspend();
    return Module.SDL2.audioContext.state;
  });
  await page.mouse.click(at.play.x, at.play.y);
  await advance(kFadeMs);
  await compare('PLAY leads to the funding screen', await screenshot('browser-cash.png'), shot('native-cash.png'));
  const audioAfter = await page.evaluate('Module.SDL2.audioContext.state');
  check('the audio starts with the first click', audioBefore === 'suspended' && audioAfter === 'running',
        `${audioBefore} before, ${audioAfter} after`);

  // 3. The funding choice, with the finger: select, choose, go, no tutorial.
  await page.touchscreen.tap(at.piggy.x, at.piggy.y);
  await advance(300);
  await page.touchscreen.tap(at.piggy.x, at.piggy.y);
  await advance(kFadeMs);
  await page.touchscreen.tap(at.letsGo.x, at.letsGo.y);
  await advance(300);
  await page.touchscreen.tap(at.no.x, at.no.y);
  await advance(kFadeMs);
  await waitSaved({cash_source: 1}).catch(() => {});
  const saved = await storedSave();
  check('the funding choice is saved in IndexedDB as natively', JSON.stringify(saved) === JSON.stringify(nativeSave),
        JSON.stringify(saved));

  // 4. The funding screens save no coins: they reach the file with the to-do list's first
  // purchase. BUY with the finger; then a reload reads the save back before launch and the
  // title shows CONTINUE.
  // The coins a piggy bank gives are drawn after a number of frames, which the page's own
  // frame times decide: the page's coins may differ from the native ones, what was bought
  // with them may not.
  await page.touchscreen.tap(at.buy.x, at.buy.y);
  await advance(500);
  await waitSaved({foodcart_level: nativeBought.foodcart_level}).catch(() => {});
  const afterBuy = (await storedSave()) || {};
  const withoutCoins = ({player_cash, net_worth, ...rest}) => JSON.stringify(rest);
  check('the first purchase is saved in IndexedDB as natively',
        withoutCoins(afterBuy) === withoutCoins(nativeBought) && afterBuy.player_cash > 0 &&
            afterBuy.net_worth - afterBuy.player_cash === nativeBought.net_worth - nativeBought.player_cash,
        JSON.stringify(afterBuy));
  await open(query());
  await compare('after a reload the saved game shows CONTINUE',
                await screenshot('browser-continue.png'), nativeTitle(afterBuy, 'native-continue'));

  // 5. Online: the connectivity test and the three news transfers go through the page;
  // the ticker shows once all three have come, and a tap on it opens the link.
  await page.goto(`${PAGE_URL}index.html?seed=1&news-server=${encodeURIComponent(newsServer)}`);
  await page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 60000});
  const newsPaths = ['/scripts/game_messages.php?game=MNV', '/scripts/game_messages.php?game=MNV_link',
                     '/scripts/mnv_ticker_icon.png'];
  check('online, the page asks the news server for the text, the link and the icon',
        newsPaths.every(u => newsRequests.includes(u)), newsRequests.join(' '));
  // Once the three replies are in, the title's news poll and the band's fade-in run on
  // the game clock.
  await receivedAll(newsPaths.map(u => newsServer + u), 10000);
  await advance(2500);
  const tab = browser.waitForTarget(t => t.url() === `${newsServer}/story`, {timeout: 5000}).then(() => true, () => false);
  await page.mouse.click(160, 25);
  check('a tap on the news ticker opens its link in a new tab', await tab);

  check('nothing is written to the console as an error', problems.length === 0, problems.join(' | '));
  console.log(`figure: first load ${(firstLoadBytes / 1e6).toFixed(2)} MB transferred (gzip)`);
  console.log(`figure: navigation to the title's first frame ${Math.round(firstFrameMs)} ms`);
  console.log(`figure: idle title CPU ${(idleCpu * 100).toFixed(1)} % of one core (page main thread)`);
} catch (e) {
  check('the browser test ran to the end', false, e.stack || String(e));
} finally {
  await browser.close();
  news.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
