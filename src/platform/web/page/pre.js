// The page around the game, run before the game starts (bundled at the top of
// munchvale.js): the launch options from the address, the loading bar and the page's
// messages, one playing tab at a time, the canvas's size and shape, the saves folder
// kept in IndexedDB, the connectivity test, new tabs for addresses, and audio started
// by the first touch.
(function() {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const percent = document.getElementById('percent');
  const bar = document.getElementById('bar');
  const noticeBox = document.getElementById('notice');

  // ---- messages: on the loader, or in a banner over the game ----------------------
  // A message on the loader replaces its bar: the game is not coming.
  function stopWith(text) {
    loading.style.display = 'flex';
    bar.style.display = 'none';
    percent.className = 'message';
    percent.textContent = text;
  }
  // A notice is shown over the game until tapped (or for a while), and logged.
  const notices = [];
  function notice(text) {
    console.warn(text);
    notices.push(text);
    if (!noticeBox) return;
    const line = document.createElement('div');
    line.textContent = text;
    noticeBox.appendChild(line);
    noticeBox.hidden = false;
  }
  if (noticeBox) {
    noticeBox.addEventListener('click', function() { noticeBox.hidden = true; });
    setTimeout(function() { noticeBox.hidden = true; }, 12000);
  }

  // ---- launch options: the device, and the desktop's flags a page may pass --------
  // Each option is checked here as the game checks its flag: a bad value is named in a
  // notice and left out, so the game starts with that option's default.
  const ratio = window.devicePixelRatio || 1;
  // One picture size per device: the "_2x" pictures from 1.5 pixels a unit, as the
  // window would pick them at the canvas's usual size.
  const pictureTier = ratio >= 1.5 ? 2 : 1;
  const args = ['--platform', 'Web', '--model', 'Browser', '--screen-height', String(Math.round(screen.height * ratio)),
                '--content-scale', String(pictureTier)];
  const shown = function(value) { return value.length > 40 ? value.slice(0, 40) + '…' : value; };
  function badOption(name, value, why) {
    notice('Page option ' + name + '=' + shown(value) + ' ignored: ' + why + '. The game starts with its default.');
  }
  function validLocalTime(v) {
    const m = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})$/.exec(v);
    if (!m) return false;
    const n = m.slice(1).map(Number), y = n[0], mo = n[1], d = n[2], h = n[3], mi = n[4], s = n[5];
    const days = new Date(Date.UTC(y, mo, 0)).getUTCDate();  // day 0 of the next month
    return y >= 1970 && mo >= 1 && mo <= 12 && d >= 1 && d <= days && h <= 23 && mi <= 59 && s <= 59;
  }
  function validWholeNumber(v) {
    const m = /^([+-]?)0*(\d+)$/.exec(v);
    if (!m) return false;
    const most = m[1] === '-' ? '9223372036854775808' : '9223372036854775807';  // a 64-bit integer
    return m[2].length < most.length || (m[2].length === most.length && m[2] <= most);
  }
  function validAddress(v) {
    if (!/^https?:\/\/[^\s/?#]+/.test(v)) return false;
    try {
      return ['http:', 'https:'].includes(new URL(v).protocol);
    } catch (e) {
      return false;
    }
  }
  const checks = {
    'seed': [validWholeNumber, 'it needs a whole number'],
    'now': [validLocalTime, 'it needs a local time as YYYY-MM-DDTHH:MM:SS'],
    'news-server': [validAddress, 'it needs an http(s) address'],
    'game-network': [function(v) { return v === 'signed-in' || v === 'signed-out'; }, 'it is signed-in or signed-out'],
    'notification': [function() { return true; }, ''],
  };
  for (const flag of ['offline', 'other-audio']) {
    if (query.has(flag)) args.push('--' + flag);
  }
  const options = {};
  for (const name of Object.keys(checks)) {
    if (!query.has(name)) continue;
    const value = query.get(name);
    if (checks[name][0](value)) {
      options[name] = value;
      args.push('--' + name, value);
    } else {
      badOption(name, value, checks[name][1]);
    }
  }
  // Test options: the clock holds at a game time, or runs faster than real time.
  let clockRate = 1;
  if (query.has('clock-rate')) {
    const v = query.get('clock-rate');
    if (/^\d+(\.\d+)?$/.test(v) && Number(v) > 0 && Number(v) <= 16) clockRate = Number(v);
    else badOption('clock-rate', v, 'it needs a rate from 0 to 16');
  }
  let holdClockMs = -1;
  if (query.has('hold-clock')) {
    const v = query.get('hold-clock');
    if (/^\d+(\.\d+)?$/.test(v)) holdClockMs = Number(v);
    else badOption('hold-clock', v, 'it needs a time in milliseconds');
  }

  // ---- the canvas: the largest box of the content's shape, centred ----------------
  let aspect = 320 / 568;
  function layout() {
    let width = Math.floor(window.innerWidth), height = Math.floor(width / aspect);
    if (height > window.innerHeight) {
      height = Math.floor(window.innerHeight);
      width = Math.floor(height * aspect);
    }
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }
  // Registered before the game's own handler, which then reads the new size.
  window.addEventListener('resize', layout);
  layout();

  // ---- the margins: the screen's own colours -------------------------------------
  // A screen taller (or wider) than the content leaves margins around the canvas: each
  // shows the colour of the picture's edge beside it (the sky above the title, the
  // street below), read from the first frame and from a frame of each new screen once
  // its cross-fade is over, and after a resize. The browser's bar takes the top colour.
  const backdrop = document.getElementById('backdrop');
  const themeColour = document.querySelector('meta[name="theme-color"]');
  const probe = document.createElement('canvas');
  probe.width = probe.height = 16;
  let lastScene = null, sampleAt = 0;
  function frameDrawn(scene) {
    const now = performance.now();
    if (scene !== lastScene) {
      // At once (a screen that comes without a fade may draw no other frame for a while),
      // and again once a fade would be over.
      if (lastScene === null) paintMargins();
      lastScene = page.scene = scene;
      sampleAt = now + 450;
    }
    if (sampleAt && now >= sampleAt) {
      sampleAt = 0;
      paintMargins();
    }
  }
  window.addEventListener('resize', function() { sampleAt = performance.now() + 100; });
  function paintMargins() {
    if (!backdrop || !canvas.width || !canvas.height) return;
    // The frame at 16 x 16: each outer row and column is the mean of its edge's band.
    const p = probe.getContext('2d', {willReadFrequently: true});
    p.imageSmoothingQuality = 'high';
    p.drawImage(canvas, 0, 0, 16, 16);
    const px = p.getImageData(0, 0, 16, 16).data;
    const mean = function(at) {
      const sum = [0, 0, 0];
      for (let k = 0; k < 16; k++)
        for (let c = 0; c < 3; c++) sum[c] += px[at(k) * 4 + c];
      return 'rgb(' + sum.map(function(v) { return Math.round(v / 16); }).join(',') + ')';
    };
    const top = mean(function(k) { return k; }), bottom = mean(function(k) { return 240 + k; });
    const left = mean(function(k) { return k * 16; }), right = mean(function(k) { return k * 16 + 15; });
    const W = Math.ceil(window.innerWidth / 4), H = Math.ceil(window.innerHeight / 4);
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(r.left / 4), y = Math.floor(r.top / 4);
    const x2 = Math.ceil(r.right / 4), y2 = Math.ceil(r.bottom / 4);
    backdrop.width = W;
    backdrop.height = H;
    const c = backdrop.getContext('2d');
    const fill = function(colour, fx, fy, fw, fh) {
      c.fillStyle = colour;
      c.fillRect(fx, fy, fw, fh);
    };
    fill(top, 0, 0, W, y + 1);
    fill(bottom, 0, y2 - 1, W, H - y2 + 1);
    fill(left, 0, y, x + 1, y2 - y);
    fill(right, x2 - 1, y, W - x2 + 1, y2 - y);
    if (themeColour) themeColour.content = top;
  }

  // ---- a phone held sideways: a hint to turn it upright, the game held meanwhile ---
  const turn = document.getElementById('turn');
  const coarse = matchMedia('(pointer: coarse)'), sideways = matchMedia('(orientation: landscape)');
  let turnedAway = false;
  function checkOrientation() {
    // A phone, not a tablet: held sideways it is less tall than any portrait content.
    turnedAway = coarse.matches && sideways.matches && window.innerHeight < 600;
    if (turn) turn.style.display = turnedAway ? 'flex' : 'none';
  }
  window.addEventListener('resize', checkOrientation);
  sideways.addEventListener('change', checkOrientation);
  checkOrientation();

  // ---- the loading bar ------------------------------------------------------------
  function showProgress(fraction) {
    const p = Math.max(0, Math.min(100, Math.floor(fraction * 100)));
    fill.style.width = p + '%';
    percent.textContent = p + '%';
  }

  // ---- one playing tab ------------------------------------------------------------
  // Only one page of the game plays its saves at a time, as one game uses a data folder
  // on the desktop: a lock held for the page's life (a handshake between tabs where the
  // browser has no locks). A page that does not get it never starts the game.
  const kLockName = 'munchvale-saves';
  // With locks, a page that waits for the lock says so and starts once the other tab
  // has gone (a reload also hands the lock over from the page it replaces, which takes a
  // moment: the message waits for that).
  const kAlreadyOpen = 'Munchvale is already open in another tab. Close that tab to play here.';
  const playing = new Promise(function(resolve) {
    if (navigator.locks && navigator.locks.request) {
      let held = false;
      navigator.locks.request(kLockName, function() {
        held = true;
        resolve(true);
        return new Promise(function() {});  // held until the page goes
      }).catch(function() { resolve(true); });
      setTimeout(function() {
        if (held) return;
        Module.mvPage.playing = false;
        stopWith(kAlreadyOpen);
      }, 800);
      return;
    }
    if (typeof BroadcastChannel === 'undefined') return resolve(true);
    const channel = new BroadcastChannel(kLockName);
    let answered = false, mine = false;
    channel.onmessage = function(e) {
      if (e.data === 'who plays?' && mine) channel.postMessage('playing');
      if (e.data === 'playing') answered = true;
    };
    channel.postMessage('who plays?');
    setTimeout(function() {
      mine = !answered;
      resolve(mine);
    }, 300);
  });

  // ---- the connectivity test: the page's online state and a fetch to the news server
  // A news server counts when the address names one or the build set a real one (the
  // placeholder's domain .invalid is none); without one the page is offline and asks
  // nothing of anyone.
  const builtNewsServer = '@MV_NEWS_SERVER@';
  const newsServer = options['news-server'] ||
                     (/^https?:\/\/[^/]*\.invalid(:\d+)?\/?$/.test(builtNewsServer) ? '' : builtNewsServer);
  const online = (query.has('offline') || !navigator.onLine || !newsServer) ? Promise.resolve(false) : (async function() {
    const controller = new AbortController();
    const timer = setTimeout(function() { controller.abort(); }, @MV_CONNECT_TIMEOUT_MS@);
    try {
      await fetch(newsServer + '/', {method: 'HEAD', mode: 'no-cors', cache: 'no-store', signal: controller.signal});
      return true;
    } catch (e) {
      return false;
    } finally {
      clearTimeout(timer);
    }
  })();

  // ---- the saves folder, kept in IndexedDB ----------------------------------------
  // The game writes its files whole (a temporary file renamed over the old one) into
  // XDG_DATA_HOME/munchvale, in memory. After every frame whose events changed that
  // folder, one IndexedDB transaction stores what changed, so the stored copy is always a
  // whole snapshot. Each record is a file or a folder by its path: {timestamp: Date,
  // mode, contents} (the layout emscripten's IDBFS used, so older saves still load).
  // The page reads every record itself before the game starts; a record it cannot read
  // as a file or folder of the saves is kept aside as "<name>.unreadable-<date-time>", as
  // the desktop keeps a save it cannot read. Its writes put and delete by path and never
  // read what is stored.
  const savesRoot = '/persistent';
  const savesFolder = savesRoot + '/munchvale';
  const kDbVersion = 21, kStoreName = 'FILE_DATA';
  let db = null, writing = false, failing = false, retryAt = 0;
  let storageFailure = null;  // why the last write failed, in words for the player
  const stored = new Map();  // path -> what the stored record is of ("node mtime size")

  function openSaves() {
    return new Promise(function(resolve, reject) {
      const request = indexedDB.open(savesFolder, kDbVersion);
      request.onupgradeneeded = function() {
        const store = request.result.objectStoreNames.contains(kStoreName) ?
                          request.transaction.objectStore(kStoreName) :
                          request.result.createObjectStore(kStoreName);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { reject(request.error); };
      request.onblocked = function() { reject(new Error('the storage is held by an older page')); };
    });
  }
  const done = function(transaction) {
    return new Promise(function(resolve, reject) {
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = transaction.onabort = function() { reject(transaction.error || new Error('aborted')); };
    });
  };

  // What is wrong with a stored record, or '' when it is a file or folder of the saves.
  function unreadable(key, value) {
    if (typeof key !== 'string' || !key.startsWith(savesFolder + '/')) return 'not a path in the saves folder';
    const parts = key.slice(savesFolder.length + 1).split('/');
    if (parts.some(function(p) { return p === '' || p === '.' || p === '..'; })) return 'not a plain path';
    if (!value || typeof value !== 'object') return 'not a record';
    if (!(value.timestamp instanceof Date) || !isFinite(value.timestamp.getTime())) return 'no valid timestamp';
    if (typeof value.mode !== 'number' || !(FS.isDir(value.mode) || FS.isFile(value.mode))) return 'no valid mode';
    if (FS.isFile(value.mode) && !(value.contents instanceof Uint8Array)) return 'no contents';
    return '';
  }
  // The bytes of a record kept aside: its contents when it has any, else the record
  // written out as text.
  function asideBytes(value) {
    const contents = value && value.contents;
    if (contents instanceof Uint8Array) return contents;
    if (ArrayBuffer.isView(contents)) return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    if (typeof contents === 'string') return new TextEncoder().encode(contents);
    let text;
    try {
      text = JSON.stringify(value, function(k, v) { return ArrayBuffer.isView(v) ? Array.from(v) : v; });
    } catch (e) {
      text = undefined;
    }
    return new TextEncoder().encode(text === undefined ? String(value) : text);
  }
  function dateTime() {
    const t = new Date(), two = function(n) { return String(n).padStart(2, '0'); };
    return t.getFullYear() + two(t.getMonth() + 1) + two(t.getDate()) + '-' + two(t.getHours()) +
           two(t.getMinutes()) + two(t.getSeconds());
  }
  function fileRecord(path) {
    const st = FS.stat(path);
    return FS.isDir(st.mode) ? {timestamp: st.mtime, mode: st.mode} :
                               {timestamp: st.mtime, mode: st.mode, contents: FS.readFile(path)};
  }
  function stamp(path, st) { return FS.lookupPath(path).node.id + ' ' + st.mtime.getTime() + ' ' + st.size; }

  // Reads every stored record into the saves folder; sets the unreadable ones aside.
  async function loadSaves() {
    db = await openSaves();
    const records = [];
    const reading = db.transaction(kStoreName, 'readonly');
    reading.objectStore(kStoreName).openCursor().onsuccess = function(e) {
      const cursor = e.target.result;
      if (!cursor) return;
      records.push({key: cursor.key, value: cursor.value});
      cursor.continue();
    };
    await done(reading);
    const good = [], bad = [];
    for (const r of records) {
      r.reason = unreadable(r.key, r.value);
      (r.reason ? bad : good).push(r);
    }
    // Folders before the files in them.
    good.sort(function(a, b) { return a.key < b.key ? -1 : a.key > b.key ? 1 : 0; });
    for (const r of good) {
      try {
        if (FS.isDir(r.value.mode)) {
          FS.mkdirTree(r.key);
        } else {
          FS.mkdirTree(r.key.slice(0, r.key.lastIndexOf('/')));
          FS.writeFile(r.key, r.value.contents);
        }
        FS.utime(r.key, r.value.timestamp.getTime(), r.value.timestamp.getTime());
        stored.set(r.key, stamp(r.key, FS.stat(r.key)));
      } catch (e) {
        r.reason = "can't be written to the saves folder (" + (e.message || e.code || e) + ')';
        bad.push(r);
      }
    }
    if (!bad.length) return;
    const setAside = db.transaction(kStoreName, 'readwrite');
    const store = setAside.objectStore(kStoreName);
    const when = dateTime();
    for (const r of bad) {
      const base = typeof r.key === 'string' ? r.key.slice(r.key.lastIndexOf('/') + 1).replace(/^\.*$/, '') : '';
      let name = (base || 'record') + '.unreadable-' + when;
      for (let n = 2; FS.analyzePath(savesFolder + '/' + name).exists; n++)
        name = (base || 'record') + '.unreadable-' + when + '-' + n;
      const path = savesFolder + '/' + name;
      FS.writeFile(path, asideBytes(r.value));
      store.delete(r.key);
      store.put(fileRecord(path), path);
      stored.set(path, stamp(path, FS.stat(path)));
      console.warn("Couldn't read a stored record of the game (" + String(r.key) + ': ' + r.reason + '); kept it as ' +
                   name);
    }
    await done(setAside);
  }

  // Stores what changed in the saves folder since the last write, in one transaction.
  // A failed write leaves those changes pending: they are tried again a second later.
  function persist() {
    if (!db || writing || performance.now() < retryAt) return;
    const now = new Map();
    (function walk(dir) {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const st = FS.stat(path);
        now.set(path, stamp(path, st));
        if (FS.isDir(st.mode)) walk(path);
      }
    })(savesFolder);
    const changed = [], removed = [];
    now.forEach(function(s, path) {
      if (stored.get(path) !== s) changed.push(path);
    });
    for (const path of stored.keys())
      if (!now.has(path)) removed.push(path);
    if (!changed.length && !removed.length) return;
    writing = true;
    let transaction;
    try {
      transaction = db.transaction(kStoreName, 'readwrite');
      const store = transaction.objectStore(kStoreName);
      for (const path of changed) store.put(fileRecord(path), path);
      for (const path of removed) store.delete(path);
    } catch (e) {
      transaction = null;
      failed(e);
      return;
    }
    done(transaction).then(function() {
      writing = false;
      failing = false;
      storageFailure = null;
      for (const path of changed) stored.set(path, now.get(path));
      for (const path of removed) stored.delete(path);
    }, failed);
  }
  function failed(error) {
    writing = false;
    retryAt = performance.now() + 1000;
    if (!failing) console.warn("Couldn't keep the game in the browser's storage: " + ((error && error.message) || error));
    failing = true;
    const full = error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error.message || '')));
    storageFailure = full ? "the browser's storage is full" : "the browser's storage can't be written";
  }
  window.addEventListener('pagehide', persist);

  // ---- the pictures and sounds, in bundles ----------------------------------------
  // assets-<size>x.json lists the bundles of the device's picture size in the order the
  // game needs them: the title's pictures before the game starts, then, once the title
  // is on show, the sounds (the sound device opens when they are in) and the pictures of
  // the funding, the to-do list and the day. Until the last has come, the game asks
  // which pictures are still on their way and holds a screen that names one behind the
  // loader (platform/web/PageLoop.cpp).
  const assets = {bundles: [], bundleOf: new Map(), arrived: new Set(), complete: false, soundsReady: false};
  // The page's first script may have asked for the list and the title's bundle already.
  const early = window.mvEarly && window.mvEarly.size === pictureTier ? window.mvEarly : null;
  async function fetchAssetList() {
    let list;
    if (early) {
      list = await early.list;
    } else {
      const reply = await fetch('assets-' + pictureTier + 'x.json');
      if (!reply.ok) throw new Error('assets-' + pictureTier + 'x.json: ' + reply.status);
      list = await reply.json();
    }
    assets.bundles = list.bundles;
    // The base pictures a dense screen does not fetch, by their headers alone: the game
    // reads a picture's size from its base file and draws the "_2x" twin.
    FS.mkdirTree('/assets/art');
    for (const name of Object.keys(list.headers || {})) {
      const header = new Uint8Array(24), view = new DataView(header.buffer);
      header.set([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
      view.setUint32(16, list.headers[name][0]);
      view.setUint32(20, list.headers[name][1]);
      FS.writeFile('/assets/' + name, header);
    }
    assets.bundles.forEach(function(bundle, i) {
      for (const entry of bundle.files) {
        const name = entry[0];
        assets.bundleOf.set(name, i);
        // The game names a picture by its base file; a dense screen draws its "_2x" twin.
        if (/_2x\.png$/.test(name)) assets.bundleOf.set(name.replace(/_2x\.png$/, '.png'), i);
      }
    });
  }
  async function fetchBundle(i) {
    const bundle = assets.bundles[i];
    const reply = await (i === 0 && early ? early.title : fetch(bundle.url));
    if (!reply.ok) throw new Error(bundle.url + ': ' + reply.status);
    const bytes = new Uint8Array(await reply.arrayBuffer());
    const size = bundle.files.reduce(function(sum, entry) { return sum + entry[1]; }, 0);
    if (bytes.length !== size) throw new Error(bundle.url + ' holds ' + bytes.length + ' bytes, not ' + size);
    let at = 0;
    for (const entry of bundle.files) {
      const path = '/assets/' + entry[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(at, at + entry[1]));
      at += entry[1];
    }
    assets.arrived.add(i);
    if (bundle.sounds) assets.soundsReady = true;
  }
  let fetchingTheRest = false;
  async function fetchTheRest() {
    if (fetchingTheRest) return;
    fetchingTheRest = true;
    try {
      for (let i = 1; i < assets.bundles.length; i++) await fetchBundle(i);
    } catch (e) {
      // Whatever has come is used; a screen that needs the rest waits for a reload.
      notice("Munchvale couldn't load all of its pictures (" + ((e && e.message) || e) + '). Reload the page to try again.');
      assets.soundsReady = true;  // the sound device opens with what it has
      return;
    }
    assets.complete = true;
    keepForOffline();
  }
  function picturePending(name) {
    if (assets.complete) return false;
    const i = assets.bundleOf.get(name.replace(/^\.?\//, ''));
    return i !== undefined && !assets.arrived.has(i);
  }
  // While a screen waits for its pictures, the loader shows over the game.
  function showWaiting(on) {
    if (on) fetchTheRest();  // the title itself may wait for a picture of a later bundle
    loading.style.display = on ? 'flex' : 'none';
    bar.style.display = 'none';
    percent.className = 'message';
    percent.textContent = on ? 'Loading…' : '';
  }

  // ---- offline: the service worker keeps this version's files ---------------------
  // Registered once everything has come, so that its copies come from the browser's
  // cache instead of competing with the game's first download.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js?size=' + pictureTier).catch(function(e) {
      console.warn("Munchvale can't be kept for playing offline: " + ((e && e.message) || e));
    });
  }

  // ---- audio: browsers start it only from a touch, a click or a key ----------------
  const unlockEvents = ['pointerup', 'touchend', 'mousedown', 'keydown'];
  function startAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    const finished = function() {
      for (const type of unlockEvents) document.removeEventListener(type, startAudio, true);
    };
    if (context.state === 'running') finished();
    else context.resume().then(finished, function() {});
  }
  for (const type of unlockEvents) document.addEventListener(type, startAudio, true);
  // Like a phone app sent to the background, a hidden page is silent.
  document.addEventListener('visibilitychange', function() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (context.state === 'suspended') context.resume().catch(function() {});
  });

  // ---- what the game calls (platform/web/Page.h) ----------------------------------
  const page = {
    online: false,
    holdClockMs: holdClockMs,
    clockRate: clockRate,
    scene: '',  // the screen on show (its last drawn frame)
    frameDrawn: frameDrawn,
    held: function() { return turnedAway; },
    clockHeld: false,
    clockMs: 0,
    firstFrameMs: null,
    pictureTier: pictureTier,
    notices: notices,
    playing: null,  // true once this tab holds the saves, false when another tab does
    setContentSize: function(width, height) {
      aspect = width / height;
      layout();
      window.dispatchEvent(new Event('resize'));
    },
    firstFrame: function() {
      page.firstFrameMs = performance.now();
      canvas.style.visibility = 'visible';
      loading.style.display = 'none';
      fetchTheRest();
    },
    assets: assets,
    picturePending: picturePending,
    showWaiting: showWaiting,
    persist: persist,
    get storageFailure() { return storageFailure; },
    openUrl: function(url) {
      const tab = window.open(url, '_blank');
      if (!tab) return false;
      try { tab.opener = null; } catch (e) {}
      return true;
    },
  };

  // A game that stops at its start (a bad option the page did not catch, a data folder
  // it cannot use) says why on the loader instead of leaving it at 100%.
  let lastError = '';
  Module.printErr = function(text) {
    console.warn(text);
    if (/^munchvale: /.test(text)) lastError = text.replace(/^munchvale: /, '');
  };
  Module.onExit = function(status) {
    if (status !== 0) stopWith("Munchvale couldn't start: " + (lastError || 'it stopped with status ' + status) + '.');
  };

  Module.mvPage = page;
  Module.arguments = args;
  Module.canvas = canvas;
  Module.setStatus = function(text) {
    const m = /\(([\d.]+)\/([\d.]+)\)/.exec(text || '');
    if (m && Number(m[2]) > 0 && page.playing !== false) showProgress(Number(m[1]) / Number(m[2]));
  };
  Module.onAbort = function(what) {
    stopWith('Munchvale stopped: ' + what);
  };
  Module.preRun = (Module.preRun || []).concat([function() {
    ENV.XDG_DATA_HOME = savesRoot;
    // Only the main loop waits (for the next frame); SDL must never pause the game.
    ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
    FS.mkdirTree(savesFolder);
    addRunDependency('mv-saves');
    playing.then(function(mine) {
      page.playing = mine;
      // Without locks the handshake is once: the game never starts in this tab.
      if (!mine) return stopWith(kAlreadyOpen + ' Then reload this page.');
      loading.style.display = 'flex';
      bar.style.display = '';
      percent.className = '';
      // Storage that cannot be read is left as it is, and nothing is written over it.
      loadSaves().catch(function(error) {
        db = null;
        notice("Munchvale can't use this browser's storage (" + ((error && error.message) || error) +
               '): this game will not be kept.');
      }).then(function() { removeRunDependency('mv-saves'); });
    });
    addRunDependency('mv-pictures');
    fetchAssetList().then(function() { return fetchBundle(0); }).then(function() {
      removeRunDependency('mv-pictures');
    }, function(e) {
      stopWith("Munchvale couldn't load its pictures (" + ((e && e.message) || e) + '). Reload the page to try again.');
    });
    addRunDependency('mv-online');
    online.then(function(value) {
      page.online = value;
      removeRunDependency('mv-online');
    });
  }]);
})();
