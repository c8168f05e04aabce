// The game in a real browser: Debian's chromium, headless, driven through puppeteer-core.
// scripts/test-web builds the page and the native game, serves the page and runs this.
//
// It proves, against the native game driven headless through the automation (which
// also gives every position tapped here):
//   - the title screen draws the same frame as natively at the same game time;
//   - a screen whose pictures are still on their way waits behind the loader and then
//     draws as natively;
//   - PLAY (a mouse click) leads to the funding screen, which also draws as natively,
//     and the click starts the audio the browser held back;
//   - a funding choice made with touches is saved in IndexedDB as natively;
//   - the to-do list's first purchase, tapped with the finger, is saved as natively, and a
//     reload reads the save back before launch: the title shows CONTINUE, as the native
//     title of the same save does;
//   - online, the news ticker comes through fetch from a news server and a tap on it
//     opens its link in a new tab;
//   - a plain link asks nothing of a news server that is not set;
//   - each bad page option is named in a notice and the game starts with its default;
//   - while one tab plays, a second says so and does not start; it plays once the first
//     is closed;
//   - each shape of stored record the page cannot read is kept aside under its own
//     name, the game starts as on a first run, and a purchase is then kept over a reload;
//     a bad record stored by another tab while the game plays changes nothing of its saving;
//   - a page fetches the pictures of its pixel ratio's size only, as lossless WebP that
//     decodes to exactly the native PNG files' pixels; its music and voices, at a lower
//     bitrate, play the same frames and the same sound; on a dense screen the customers'
//     poses come as one strip a character whose frames are the native pictures;
//   - on a phone the margins show the screen's colours, a phone held sideways shows a
//     hint and holds the game, and a whole day is played by touch to its close;
//   - the browser finds the manifest and the service worker; a second visit reaches
//     the title with the server gone; a new version takes over on the visit after the
//     one that found it, and the old cache goes;
//   - nothing is written to the console as an error.
// It also prints the figures: bytes on first load, time to the title's first frame, the
// page's CPU while the title idles and the repeat visit (scripts/bench-web measures them
// beside their floors).
//
// Environment: PAGE_URL (the served page), PAGE_DIR (its folder), NATIVE (the native
// executable), WORK (a scratch folder), PUPPETEER (puppeteer-core's folder).
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const {PAGE_URL, PAGE_DIR, NATIVE, WORK, PUPPETEER} = process.env;
const serveScript = new URL('../../../tools/web/serve.py', import.meta.url).pathname;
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
// The day's positions: its trays, the mat where an order is built, the customer and the
// closing's Continue, from the native day screen's layout (the same for every first day).
fs.rmSync(path.join(WORK, 'native-day'), {recursive: true, force: true});
const day = native(path.join(WORK, 'native-day'), [
  ...fundingSteps,
  {op: 'tap_image', image: 'art/button_buy.png'}, {op: 'advance', ms: 500},
  {op: 'tap_image', image: 'art/button_buy.png'}, {op: 'advance', ms: 500},
  {op: 'tap_image', image: 'art/button_buy.png'}, {op: 'advance', ms: 1000},
  {op: 'find', image: 'art/button_startday.png'},
  {op: 'tap_image', image: 'art/button_startday.png'}, {op: 'advance', ms: 4000},
  {op: 'find', image: 'art/cartons.png'}, {op: 'find', image: 'art/corndogs.png'}, {op: 'find', image: 'art/gravy.png'},
  {op: 'find', image: 'art/table_mat.png'},
  {op: 'advance', ms: 100000}, {op: 'find', image: 'art/button_continue.png'},
  {op: 'tap_image', image: 'art/button_continue.png'}, {op: 'advance', ms: kFadeMs}, {op: 'scene'},
  {op: 'quit'},
]).slice(fundingSteps.length);
const nativeAfterDay = day[17].scene;
// The MUSIC button of the title of a given save.
function musicButtonOf(save) {
  const dir = path.join(WORK, 'native-music');
  fs.rmSync(dir, {recursive: true, force: true});
  fs.mkdirSync(dir, {recursive: true});
  fs.writeFileSync(path.join(dir, 'settings.json'), JSON.stringify(save));
  return centre(native(dir, [{op: 'advance', ms: kHoldMs}, {op: 'find', image: 'art/title_button_music.png'},
                             {op: 'quit'}])[1].objects[0]);
}
const at = {
  startDay: centre(day[6].objects[0]),
  cartons: centre(day[9].objects[0]),
  corndogs: centre(day[10].objects[0]),
  cheese: centre(day[11].objects[0]),
  mat: centre(day[12].objects[0]),
  customer: {x: 210, y: 305},
  continue: centre(day[14].objects[0]),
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
// Every page of the game the test opens fails it on a console error.
function watch(p) {
  p.on('console', m => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  p.on('pageerror', e => problems.push('page error: ' + e.message));
  return p;
}
let page = watch(await browser.newPage());
await page.setViewport({width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true});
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
  await page.waitForFunction('Module.mvPage.assets.complete', {timeout: 60000});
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

  // 1b. A screen whose pictures have not come waits behind the loader, its clock held, and
  // then draws as natively: PLAY while the funding's bundle is held back on the way.
  {
    const context = await browser.createBrowserContext();
    const slow = watch(await context.newPage());
    await slow.setViewport({width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true});
    await slow.setRequestInterception(true);
    let letGo = null;
    const held = new Promise(resolve => { letGo = resolve; });
    slow.on('request', r => {
      if (/bundles\/2x-funding-/.test(r.url())) held.then(() => r.continue());
      else r.continue();
    });
    await slow.goto(query());
    await slow.waitForFunction('Module.mvPage && Module.mvPage.clockHeld', {timeout: 60000});
    await slow.evaluate('Module.mvPage.holdClockMs = -1');
    await slow.mouse.click(at.play.x, at.play.y);
    await sleep(kFadeMs);
    const waiting = await slow.evaluate(() => ({
      loader: getComputedStyle(document.getElementById('loading')).display !== 'none',
      text: document.getElementById('percent').textContent, scene: Module.mvPage.scene,
    }));
    letGo();
    await slow.waitForFunction('Module.mvPage.scene === "cash"', {timeout: 30000}).catch(() => {});
    await sleep(kFadeMs);
    const after = await slow.evaluate(() => getComputedStyle(document.getElementById('loading')).display);
    check('a screen whose pictures are on their way waits behind the loader, drawing nothing of it',
          waiting.loader && waiting.scene === 'title' && after === 'none', JSON.stringify(waiting));
    await slow.screenshot({path: shot('browser-cash-late.png')});
    await context.close();
    await compare('once its pictures have come it draws as natively', shot('browser-cash-late.png'), shot('native-cash.png'));
  }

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

  // 6. A plain link: no options, no news server set. The page asks nothing of anyone
  // but its own server, and the game reaches its title.
  for (const other of await browser.pages()) if (other.url().startsWith(newsServer)) await other.close();
  await page.bringToFront();  // a page behind another gets no frames
  const foreign = [];
  const noteForeign = r => { if (!r.url().startsWith(PAGE_URL) && !r.url().startsWith('data:')) foreign.push(r.url()); };
  page.on('request', noteForeign);
  await page.goto(PAGE_URL);
  await page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 60000});
  page.off('request', noteForeign);
  check('a plain link asks nothing of a news server that is not set', foreign.length === 0, foreign.join(' '));

  // 7. Bad page options: each is named where the player looks, and the game starts
  // with that option's default.
  const badOptions = [
    ['seed', 'abc'], ['seed', '1.5'], ['now', 'tomorrow'], ['now', '2026-02-30T10:00:00'],
    ['game-network', 'maybe'], ['news-server', 'javascript:alert(1)'], ['news-server', 'ftp://example.com'],
    ['hold-clock', 'soon'],
  ];
  for (const [name, value] of badOptions) {
    await page.goto(`${PAGE_URL}index.html?offline&${name}=${encodeURIComponent(value)}`);
    const started = await page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 60000})
                        .then(() => true, () => false);
    const shownText = await page.evaluate(() => {
      const box = document.getElementById('notice');
      return box && !box.hidden ? box.textContent : '';
    });
    check(`a bad option ${name}=${value} is shown and the game starts with its default`,
          started && shownText.includes(`${name}=`), shownText || 'no notice');
  }

  // 8. Two tabs: while one plays, a second says so and does not start; once the first is
  // closed, a reload of the second plays.
  await open(query());
  const second = watch(await browser.newPage());
  await second.setViewport({width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true});
  await second.goto(query());
  const refused = await second.waitForFunction(
      () => /already open in another tab/.test(document.getElementById('percent').textContent), {timeout: 30000})
                      .then(() => true, () => false);
  const secondState = await second.evaluate(() => ({playing: Module.mvPage.playing, started: !!Module.calledRun}));
  check('a second tab says the game is open in another and does not start', refused && !secondState.started,
        JSON.stringify(secondState));
  await page.close();
  page = second;
  await page.bringToFront();
  await open(query());
  check('once the first tab is closed, a reload of the second plays', await page.evaluate('Module.mvPage.playing'));

  // 9. Records the page cannot read as saves, one of each shape, stored by another hand:
  // each is kept aside under its own name with its bytes, the game starts as on a first
  // run, and a purchase is then saved and kept over a reload.
  const folder = '/persistent/munchvale';
  const oldSave = JSON.stringify({player_cash: 999, foodcart_level: 3});
  const badRecords = [
    ['a numeric timestamp', 'settings.json', {timestamp: 1700000000000, mode: 33206, contents: oldSave}],
    ['no timestamp', 'gamenetwork.json', {mode: 33206, contents: '{"achievements":{}}'}],
    ['mode 0', 'analytics.log', {timestamp: 'now', mode: 0, contents: 'day_started\n'}],
    ['contents as text', 'notification.json', {timestamp: 'now', mode: 33206, contents: 'text', asText: true}],
    ['no record at all', 'other.json', null],
  ];
  const withStore = (fn, arg) => page.evaluate(async (fn, arg, folder) => {
    const db = await new Promise((resolve, reject) => {
      const r = indexedDB.open(folder, 21);
      r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const t = db.transaction('FILE_DATA', 'readwrite');
    const result = await new Function('store', 'arg', 'folder', fn)(t.objectStore('FILE_DATA'), arg, folder);
    await new Promise(resolve => { t.oncomplete = resolve; });
    db.close();
    return result;
  }, fn.toString().replace(/^[^{]*{|}$/g, ''), arg, folder);
  // The game's page is left for a page of the same origin that is not the game (its
  // script as a text), which writes the records.
  await page.goto(`${PAGE_URL}munchvale.js`);
  await withStore(function() {
    store.clear();
    for (const [, name, r] of arg) {
      if (!r) { store.put(42, folder + '/' + name); continue; }
      const v = {mode: r.mode};
      if ('timestamp' in r) v.timestamp = r.timestamp === 'now' ? new Date() : r.timestamp;
      v.contents = r.asText ? r.contents : new TextEncoder().encode(r.contents);
      store.put(v, folder + '/' + name);
    }
  }, badRecords);
  await open(query());
  const readAll = () => withStore(function() {
    return new Promise(resolve => {
      const all = {};
      store.openCursor().onsuccess = e => {
        const c = e.target.result;
        if (!c) return resolve(all);
        const v = c.value;
        all[c.key] = {
          timestamp: v && v.timestamp instanceof Date, mode: v && v.mode,
          text: v && v.contents instanceof Uint8Array ? new TextDecoder().decode(v.contents) : null,
        };
        c.continue();
      };
    });
  });
  const records = await readAll();
  for (const [what, name, r] of badRecords) {
    const aside = Object.keys(records).find(k => k.startsWith(`${folder}/${name}.unreadable-`));
    const kept = aside && records[aside];
    const bytes = !r ? '42' : r.contents;
    check(`a stored record with ${what} is kept aside under its own name`,
          kept && kept.timestamp && kept.text === bytes && !(folder + '/' + name in records && name !== 'settings.json'),
          aside ? `${aside.slice(folder.length + 1)}: ${kept.text}` : Object.keys(records).join(' '));
  }
  const fresh = records[folder + '/settings.json'];
  check('after the unreadable records the game starts as on a first run',
        !fresh || !JSON.parse(fresh.text).player_cash, fresh ? fresh.text : 'no save yet');
  await release();
  await page.mouse.click(at.play.x, at.play.y);
  await sleep(kFadeMs);
  await page.touchscreen.tap(at.piggy.x, at.piggy.y);
  await sleep(300);
  await page.touchscreen.tap(at.piggy.x, at.piggy.y);
  await sleep(kFadeMs);
  await page.touchscreen.tap(at.letsGo.x, at.letsGo.y);
  await sleep(300);
  await page.touchscreen.tap(at.no.x, at.no.y);
  await sleep(kFadeMs);
  await page.touchscreen.tap(at.buy.x, at.buy.y);
  const boughtAfterBad = await waitSaved({foodcart_level: nativeBought.foodcart_level}).then(() => true, () => false);
  await open(query());
  const afterReload = await storedSave();
  const asideAfter = Object.keys(await readAll()).filter(k => k.includes('.unreadable-')).length;
  check('then a purchase is saved and kept over a reload',
        boughtAfterBad && afterReload && afterReload.foodcart_level === nativeBought.foodcart_level &&
            asideAfter === badRecords.length, JSON.stringify(afterReload));
  // A bad record stored by another tab while the game plays changes nothing of its saving.
  const other = await browser.newPage();
  await other.goto(`${PAGE_URL}munchvale.js`);
  await other.evaluate(folder => new Promise((resolve, reject) => {
    const r = indexedDB.open(folder, 21);
    r.onsuccess = () => {
      const t = r.result.transaction('FILE_DATA', 'readwrite');
      t.objectStore('FILE_DATA').put({timestamp: 5, mode: 0}, folder + '/junk');
      t.oncomplete = () => { r.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    r.onerror = () => reject(r.error);
  }), folder);
  await other.close();
  await page.bringToFront();
  await release();
  const musicBefore = afterReload.music;
  const musicButton = musicButtonOf(afterReload);
  await page.mouse.click(musicButton.x, musicButton.y);
  const kept = await waitSaved({music: 1 - musicBefore}).then(() => true, () => false);
  check('a bad record stored while the game plays does not stop its saving', kept,
        JSON.stringify(((await storedSave()) || {}).music));
  // A write into IndexedDB that fails (the storage full) is told, kept pending and stored
  // once writes work again.
  const told = [];
  const listen = m => { if (m.text().includes("Couldn't save settings: the browser's storage is full")) told.push(m.text()); };
  page.on('console', listen);
  await page.evaluate(() => {
    window.mvRealPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function() { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
  });
  await page.mouse.click(musicButton.x, musicButton.y);
  const failing = await page.waitForFunction('Module.mvPage.storageFailure !== null', {timeout: 10000})
                      .then(() => true, () => false);
  for (let i = 0; i < 50 && !told.length; ++i) await sleep(100);
  const storedWhileFailing = ((await storedSave()) || {}).music;
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.mvRealPut; });
  const storedAfter = await waitSaved({music: musicBefore}).then(() => true, () => false);
  page.off('console', listen);
  check("a failed write into the browser's storage is told, kept pending and stored once writes work again",
        failing && told.length > 0 && storedWhileFailing === 1 - musicBefore && storedAfter,
        `${failing} ${told.length} ${storedWhileFailing} ${storedAfter}`);

  // 10. One picture size per device: a page at one pixel a point fetches the base
  // pictures only, a phone at three the "_2x" ones only.
  await page.close();
  for (const [pixels, size] of [[1, '1x'], [3, '2x']]) {
    page = watch(await browser.newPage());
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: pixels, hasTouch: true, isMobile: pixels > 1});
    const asked = [];
    page.on('request', r => asked.push(r.url().slice(PAGE_URL.length)));
    await page.goto(query());
    await page.waitForFunction('Module.mvPage && Module.mvPage.assets.complete', {timeout: 60000});
    const pictures = asked.filter(u => /^(bundles\/|assets-)/.test(u));
    check(`at ${pixels} pixel${pixels > 1 ? 's' : ''} a point the page fetches the ${size} pictures only`,
          pictures.length > 2 && pictures.every(u => u.startsWith(`bundles/${size}-`) || u === `assets-${size}.json`),
          pictures.join(' '));
    // What came is lossless WebP under the pictures' PNG names (the headers a "_2x"
    // device is given for the base pictures it does not fetch are PNG headers alone).
    // A "_2x" device gets the customers' poses as one strip a character (animated WebP),
    // each pose's own name an empty file that the strips' index names.
    const kinds = await page.evaluate(() => {
      const count = {webp: 0, other: 0, headers: 0, poses: 0, unindexed: 0, strips: 0};
      const strips = '/assets/art/strips';
      const index = FS.analyzePath(strips + '/index.txt').exists ? new TextDecoder().decode(FS.readFile(strips + '/index.txt')) : '';
      const indexed = new Set(index.split('\n').map(line => line.split(' ')[0]));
      for (const name of FS.readdir('/assets/art')) {
        if (name === '.' || name === '..' || name === 'strips') continue;
        const b = FS.readFile('/assets/art/' + name);
        const tag = String.fromCharCode(...b.subarray(0, 4), ...b.subarray(8, 16));
        if (b.length === 24) count.headers++;
        else if (b.length === 0) count[indexed.has('art/' + name) ? 'poses' : 'unindexed']++;
        else count[tag === 'RIFFWEBPVP8L' ? 'webp' : 'other']++;
      }
      if (FS.analyzePath(strips).exists)
        for (const name of FS.readdir(strips)) {
          if (!name.endsWith('.webp')) continue;
          const b = FS.readFile(strips + '/' + name);
          if (String.fromCharCode(...b.subarray(0, 4), ...b.subarray(8, 16)) === 'RIFFWEBPVP8X') count.strips++;
          else count.other++;
        }
      return count;
    });
    check(`at ${pixels} pixel${pixels > 1 ? 's' : ''} a point the pictures come as lossless WebP`,
          kinds.webp > 100 && kinds.other === 0 && kinds.unindexed === 0 && (pixels > 1) === (kinds.headers > 0) &&
          (pixels > 1 ? kinds.strips > 0 && kinds.poses >= kinds.strips : kinds.strips + kinds.poses === 0),
          JSON.stringify(kinds));
    if (pixels === 1) await page.close();
  }

  // The packed pictures are lossless: each WebP as served decodes to exactly the pixels
  // of the PNG the native game draws, colour under transparent pixels included (the
  // title's pictures and the largest ones of each size, decoded unpremultiplied).
  {
    const pairs = [];
    for (const size of [1, 2]) {
      const list = JSON.parse(fs.readFileSync(path.join(PAGE_DIR, `assets-${size}x.json`), 'utf8'));
      const entries = [];
      for (const bundle of list.bundles) {
        const bytes = fs.readFileSync(path.join(PAGE_DIR, bundle.url));
        let at = 0;
        for (const [name, length] of bundle.files) {
          if (name.endsWith('.png')) entries.push({name, title: bundle === list.bundles[0], webp: bytes.subarray(at, at + length)});
          at += length;
        }
      }
      const largest = [...entries].sort((a, b) => b.webp.length - a.webp.length).slice(0, 4);
      for (const e of new Set([...entries.filter(e => e.title), ...largest]))
        pairs.push({name: e.name, webp: e.webp.toString('base64'),
                    png: fs.readFileSync(path.join(path.dirname(NATIVE), 'assets', e.name)).toString('base64')});
    }
    if (!scratch) scratch = await browser.newPage();
    const differing = await scratch.evaluate(async pairs => {
      const gl = new OffscreenCanvas(1, 1).getContext('webgl2');
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      const pixels = async (base64, type) => {
        const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], {type}), {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
        const texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, image);
        const frame = gl.createFramebuffer();
        gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
        gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
        const out = new Uint8Array(image.width * image.height * 4);
        gl.readPixels(0, 0, image.width, image.height, gl.RGBA, gl.UNSIGNED_BYTE, out);
        gl.deleteFramebuffer(frame);
        gl.deleteTexture(texture);
        return {width: image.width, height: image.height, out};
      };
      const differing = [];
      for (const p of pairs) {
        const [a, b] = [await pixels(p.webp, 'image/webp'), await pixels(p.png, 'image/png')];
        if (a.width !== b.width || a.height !== b.height || a.out.some((v, i) => v !== b.out[i])) differing.push(p.name);
      }
      return differing;
    }, pairs);
    await page.bringToFront();
    check('the packed pictures decode to exactly the native PNG files\' pixels', differing.length === 0,
          `${pairs.length} pictures${differing.length ? ', differing: ' + differing.join(' ') : ''}`);
  }

  // Every customer's pose a dense screen decodes from its character's strip is the
  // native "_2x" PNG, pixel for pixel once premultiplied (as the browser's own decoder
  // gives the frames; the game's decoder, libwebp's, is held to every byte when the
  // strips are made: tools/web/pose_strip.c).
  {
    const list = JSON.parse(fs.readFileSync(path.join(PAGE_DIR, 'assets-2x.json'), 'utf8'));
    const served = new Map();
    for (const bundle of list.bundles) {
      const bytes = fs.readFileSync(path.join(PAGE_DIR, bundle.url));
      let at = 0;
      for (const [name, length] of bundle.files) {
        served.set(name, bytes.subarray(at, at + length));
        at += length;
      }
    }
    const index = served.has('art/strips/index.txt') ? served.get('art/strips/index.txt').toString('utf8') : '';
    const strips = new Map();
    for (const line of index.split('\n').filter(Boolean)) {
      const [pose, strip, frame] = line.split(' ');
      if (!strips.has(strip)) strips.set(strip, {strip, webp: served.get(strip)?.toString('base64') ?? '', poses: []});
      strips.get(strip).poses[Number(frame)] = {
        name: pose, stub: served.get(pose)?.length === 0,
        png: fs.readFileSync(path.join(path.dirname(NATIVE), 'assets', pose)).toString('base64')};
    }
    // ImageDecoder is there in a secure context only: a page of the served folder's origin.
    const decoding = await browser.newPage();
    await decoding.goto(PAGE_URL + 'manifest.webmanifest');
    const result = await decoding.evaluate(async strips => {
      const gl = new OffscreenCanvas(1, 1).getContext('webgl2');
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      const premultiplied = async source => {
        const image = await createImageBitmap(source, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
        const texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, image);
        const frame = gl.createFramebuffer();
        gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
        gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
        const out = new Uint8Array(image.width * image.height * 4);
        gl.readPixels(0, 0, image.width, image.height, gl.RGBA, gl.UNSIGNED_BYTE, out);
        gl.deleteFramebuffer(frame);
        gl.deleteTexture(texture);
        for (let i = 0; i < out.length; i += 4)
          for (let c = 0; c < 3; c++) out[i + c] = Math.round(out[i + c] * out[i + 3] / 255);
        return {width: image.width, height: image.height, out};
      };
      const bytesOf = base64 => Uint8Array.from(atob(base64), c => c.charCodeAt(0));
      const differing = [];
      let frames = 0;
      for (const s of strips) {
        const decoder = new ImageDecoder({data: bytesOf(s.webp), type: 'image/webp', premultiplyAlpha: 'none',
                                          colorSpaceConversion: 'none'});
        await decoder.tracks.ready;
        const count = decoder.tracks.selectedTrack.frameCount;
        if (count !== s.poses.length) differing.push(`${s.strip} (${count} frames for ${s.poses.length} poses)`);
        for (let i = 0; i < Math.min(count, s.poses.length); i++) {
          const pose = s.poses[i];
          const {image} = await decoder.decode({frameIndex: i});
          const [a, b] = [await premultiplied(image), await premultiplied(new Blob([bytesOf(pose.png)], {type: 'image/png'}))];
          image.close();
          frames++;
          if (!pose.stub || a.width !== b.width || a.height !== b.height || a.out.some((v, j) => v !== b.out[j]))
            differing.push(pose.name);
        }
        decoder.close();
      }
      return {frames, differing};
    }, [...strips.values()]);
    await decoding.close();
    await page.bringToFront();
    const poses = [...strips.values()].reduce((n, s) => n + s.poses.length, 0);
    check('every pose decoded from its strip is the native "_2x" picture, premultiplied',
          strips.size > 0 && result.frames === poses && result.differing.length === 0,
          `${strips.size} strips, ${result.frames} of ${poses} poses${result.differing.length ? ', differing: ' + result.differing.join(' ') : ''}`);
  }

  // The music and the voices the page plays are encoded at a lower bitrate than the
  // native game's: each decodes to as many frames at the same rate, and to the same
  // sound in step with it (their difference, two lossy encodings of one source, stays
  // 12 dB below the signal; another sound, or the same one shifted, comes near 0 dB).
  {
    const list = JSON.parse(fs.readFileSync(path.join(PAGE_DIR, 'assets-2x.json'), 'utf8'));
    const sounds = [];
    for (const bundle of list.bundles) {
      const bytes = fs.readFileSync(path.join(PAGE_DIR, bundle.url));
      let at = 0;
      for (const [name, length] of bundle.files) {
        const native = name.endsWith('.mp3') ? fs.readFileSync(path.join(path.dirname(NATIVE), 'assets', name)) : null;
        if (native && length < native.length)
          sounds.push({name, page: bytes.subarray(at, at + length).toString('base64'), native: native.toString('base64')});
        at += length;
      }
    }
    if (!scratch) scratch = await browser.newPage();
    const heard = await scratch.evaluate(async sounds => {
      const decode = async base64 => {
        const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
        return new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes.buffer);
      };
      const out = [];
      for (const s of sounds) {
        const [a, b] = [await decode(s.page), await decode(s.native)];
        let signal = 0, noise = 0;
        for (let c = 0; c < Math.min(a.numberOfChannels, b.numberOfChannels); c++) {
          const [x, y] = [a.getChannelData(c), b.getChannelData(c)];
          for (let i = 0; i < Math.min(x.length, y.length); i++) {
            signal += y[i] * y[i];
            noise += (x[i] - y[i]) * (x[i] - y[i]);
          }
        }
        out.push({name: s.name, frames: [a.length, b.length], channels: [a.numberOfChannels, b.numberOfChannels],
                  db: 10 * Math.log10(signal / Math.max(noise, 1e-12))});
      }
      return out;
    }, sounds);
    await page.bringToFront();
    const off = heard.filter(h => h.frames[0] !== h.frames[1] || h.channels[0] !== h.channels[1] || !(h.db >= 12));
    check('the music and the voices, at their lower bitrate, play the same frames and the same sound',
          heard.length >= 20 && heard.some(h => h.name.startsWith('track_')) && off.length === 0,
          `${heard.length} sounds, the least ${Math.min(...heard.map(h => h.db)).toFixed(1)} dB below the signal` +
          (off.length ? '; differing: ' + JSON.stringify(off) : ''));
  }

  // 11. A phone (390 x 844 points, three pixels a point), played by touch: the margins
  // show the screen's colours; held sideways it asks to be turned upright and holds the
  // game; the funding, the required items and a whole day (its clock six times as fast),
  // each order built from the trays and dragged to the customer, to the day's close.
  const marginColours = () => page.evaluate(() => {
    const b = document.getElementById('backdrop');
    const c = b.getContext('2d');
    const at = (x, y) => Array.from(c.getImageData(x, y, 1, 1).data.slice(0, 3));
    return {top: at(2, 2), bottom: at(2, b.height - 3), theme: document.querySelector('meta[name="theme-color"]').content};
  });
  // The game names each picture it can't draw; the phone's customers come from their
  // strips (each pose's own file is empty there), so a pose that failed would be named.
  const unreadable = [];
  page.on('console', m => { if (/^Missing image/.test(m.text())) unreadable.push(m.text()); });
  await page.goto(query('&clock-rate=6'));
  await page.waitForFunction('Module.mvPage && Module.mvPage.clockHeld', {timeout: 60000});
  await sleep(800);
  const margins = await marginColours();
  const lit = c => c[0] + c[1] + c[2] > 90;
  check("on a phone taller than the content the margins show the screen's colours, never black",
        lit(margins.top) && lit(margins.bottom) && margins.theme === `rgb(${margins.top.join(',')})`,
        JSON.stringify(margins));
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true, isLandscape: true});
  await sleep(300);
  const sideways = await page.evaluate(() => ({
    hint: getComputedStyle(document.getElementById('turn')).display !== 'none', held: Module.mvPage.held(),
    text: document.getElementById('turn').textContent.trim(),
  }));
  await screenshot('browser-landscape.png');
  check('held sideways, the phone shows a hint to turn it upright and holds the game',
        sideways.hint && sideways.held && /upright/.test(sideways.text), JSON.stringify(sideways));
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await sleep(300);
  check('turned upright again, the hint goes', !(await page.evaluate('Module.mvPage.held()')));
  await release();
  const touch = async (x, y) => {
    const r = await page.evaluate(() => {
      const b = document.getElementById('canvas').getBoundingClientRect();
      return {l: b.left, t: b.top, w: b.width, h: b.height};
    });
    return {x: r.l + x * r.w / 320, y: r.t + y * r.h / 568};
  };
  const tapAt = async (x, y) => { const p = await touch(x, y); await page.touchscreen.tap(p.x, p.y); };
  const fastFade = kFadeMs / 3;
  await tapAt(at.play.x, at.play.y);
  await sleep(fastFade);
  await tapAt(at.piggy.x, at.piggy.y);
  await sleep(200);
  await tapAt(at.piggy.x, at.piggy.y);
  await sleep(fastFade);
  await tapAt(at.letsGo.x, at.letsGo.y);
  await sleep(200);
  await tapAt(at.no.x, at.no.y);
  await sleep(fastFade);
  for (let i = 0; i < 3; i++) {  // the foodcart, the papers and the ingredients: each selects the next
    await tapAt(at.buy.x, at.buy.y);
    await sleep(300);
  }
  await waitSaved({required_items: 0}).catch(() => {});
  await tapAt(at.startDay.x, at.startDay.y);
  await sleep(fastFade);
  const dayStarted = await page.evaluate('Module.mvPage.assets.complete');
  // Cartons, corndogs, cheese; then the order from the mat onto the customer.
  const serve = async () => {
    for (const tray of [at.cartons, at.corndogs, at.cheese]) { await tapAt(tray.x, tray.y); await sleep(60); }
    const from = await touch(at.mat.x, at.mat.y), to = await touch(at.customer.x, at.customer.y);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let k = 1; k <= 5; k++) await page.touchscreen.touchMove(from.x + (to.x - from.x) * k / 5, from.y + (to.y - from.y) * k / 5);
    await page.touchscreen.touchEnd();
  };
  // 480 game minutes at 200 ms each, six times as fast: 16 s. Orders stop before the
  // close, so that no tap lands on the summary.
  const dayFrom = Date.now();
  let dayShot = false;  // a frame with customers at the cart, to look at
  while (Date.now() - dayFrom < 13500) {
    await serve();
    await sleep(700);
    if (!dayShot && Date.now() - dayFrom > 4000) dayShot = !!(await screenshot('browser-phone-day.png'));
  }
  const dayClosed = await waitSaved({num_days: 2}).then(() => true, () => false);
  await sleep(1000);
  await tapAt(at.continue.x, at.continue.y);
  await sleep(fastFade);
  await screenshot('browser-phone-after-day.png');
  const afterDay = (await storedSave()) || {};
  const next = await page.evaluate('Module.mvPage.scene');
  check('a whole day played by touch on the phone closes, is saved and continues to the next screen',
        dayStarted && dayClosed && next === nativeAfterDay,
        `num_days ${afterDay.num_days}, ${afterDay.stats_itemssold} sold, then "${next}"`);
  check("the phone's day draws every picture it names, its customers' poses from their strips",
        unreadable.length === 0 && afterDay.stats_itemssold > 0, unreadable.slice(0, 3).join(' | ') || `${afterDay.stats_itemssold} sold`);

  // 12. Installable and offline: the browser finds the manifest and the service worker of
  // a site seen for the first time from a plain link; once the first visit has kept its
  // files, a second visit reaches the title with the site's server gone.
  await page.close();
  // A copy of the page on a server of its own, which this test stops and starts.
  const siteDir = path.join(WORK, 'site');
  fs.rmSync(siteDir, {recursive: true, force: true});
  fs.cpSync(PAGE_DIR, siteDir, {recursive: true});
  const serveSite = port => {
    const server = spawn('python3', [serveScript, siteDir, '--port', String(port)], {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
      server.stdout.on('data', d => { const m = /at (http\S+)/.exec(String(d)); if (m) resolve({server, url: m[1]}); });
      server.on('exit', () => reject(new Error('the site server did not start')));
    });
  };
  const stopSite = server => new Promise(resolve => {
    if (server.exitCode !== null) return resolve();
    server.once('exit', resolve);
    server.kill();
  });
  let {server: site, url: siteUrl} = await serveSite(0);
  page = watch(await browser.newPage());
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await page.goto(siteUrl);
  await page.waitForFunction('navigator.serviceWorker.controller !== null', {timeout: 60000});
  const siteCdp = await page.createCDPSession();
  const manifest = await siteCdp.send('Page.getAppManifest');
  const parsed = manifest.data ? JSON.parse(manifest.data) : {};
  check('the browser finds the web app manifest', manifest.url === `${siteUrl}manifest.webmanifest` &&
        manifest.errors.length === 0 && parsed.name === 'Munchvale' && parsed.display === 'standalone' &&
        parsed.orientation === 'portrait' && parsed.icons.length > 0,
        manifest.errors.map(e => e.message).join('; ') || manifest.url);
  const worker = await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.active ? r.active.scriptURL : null;
  });
  check('the browser finds the service worker and it controls the page', worker && worker.startsWith(`${siteUrl}sw.js`),
        String(worker));
  await page.close();
  await stopSite(site);
  page = watch(await browser.newPage());
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  const offlineCdp = await page.createCDPSession();
  await offlineCdp.send('Network.enable');
  let repeatBytes = 0;
  offlineCdp.on('Network.loadingFinished', e => { repeatBytes += e.encodedDataLength; });
  const reached = await page.goto(siteUrl).then(
      () => page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 60000}))
                      .then(() => true, e => String(e));
  await screenshot('browser-offline-title.png');
  check('a second visit with the server gone reaches the title', reached === true, String(reached));
  const repeatMs = reached === true ? await page.evaluate('Module.mvPage.firstFrameMs') : NaN;

  // A new version on the server: the visit that finds it installs it; the visit after
  // that runs it, and only its cache is left.
  const cacheNames = () => page.evaluate(() => caches.keys());
  const [oldCache] = await cacheNames();
  const workerFile = path.join(siteDir, 'sw.js');
  fs.writeFileSync(workerFile, fs.readFileSync(workerFile, 'utf8').replace(/const kVersion = '([^']*)'/, "const kVersion = '$1-next'"));
  for (const ext of ['.br', '.gz']) fs.rmSync(workerFile + ext, {force: true});
  ({server: site} = await serveSite(new URL(siteUrl).port));
  await page.goto(siteUrl);
  const installed = await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.waiting);
  }, {timeout: 30000, polling: 200}).then(() => true, () => false);
  await page.close();
  page = watch(await browser.newPage());
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await page.goto(siteUrl);
  await page.waitForFunction('Module.mvPage && Module.mvPage.firstFrameMs !== null', {timeout: 60000});
  const taken = await page.waitForFunction(async old => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === old + '-next';
  }, {timeout: 30000, polling: 200}, oldCache).then(() => true, () => false);
  check('a new version is installed on the next visit, runs on the one after, and the old cache goes',
        installed && taken, `${oldCache} -> ${(await cacheNames()).join(' ')}`);
  await stopSite(site);

  check('nothing is written to the console as an error', problems.length === 0, problems.join(' | '));
  console.log(`figure: first visit ${(firstLoadBytes / 1e6).toFixed(2)} MB transferred (the whole game at 2 pixels a point)`);
  console.log(`figure: navigation to the title's first frame ${Math.round(firstFrameMs)} ms`);
  console.log(`figure: idle title CPU ${(idleCpu * 100).toFixed(1)} % of one core (page main thread)`);
  console.log(`figure: repeat visit ${(repeatBytes / 1e3).toFixed(1)} kB on the wire, title's first frame at ${Math.round(repeatMs)} ms`);
} catch (e) {
  check('the browser test ran to the end', false, e.stack || String(e));
} finally {
  await browser.close();
  news.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
