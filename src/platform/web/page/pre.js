// The page around the game, run before the game starts (bundled at the top of
// munchvale.js): the launch options from the address, the loading bar, the canvas's
// size and shape, the saves folder kept in IndexedDB, the connectivity test, new tabs
// for addresses, and audio started by the first touch.
(function() {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');

  // ---- launch options: the device, and the desktop's flags a page may pass --------
  const ratio = window.devicePixelRatio || 1;
  const args = ['--platform', 'Web', '--model', 'Browser',
                '--screen-height', String(Math.round(screen.height * ratio)), '--content-scale', String(ratio)];
  for (const flag of ['offline', 'other-audio']) {
    if (query.has(flag)) args.push('--' + flag);
  }
  for (const option of ['seed', 'now', 'news-server', 'game-network', 'notification']) {
    if (query.has(option)) args.push('--' + option, query.get(option));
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

  // ---- the loading bar ------------------------------------------------------------
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const percent = document.getElementById('percent');
  function showProgress(fraction) {
    const p = Math.max(0, Math.min(100, Math.floor(fraction * 100)));
    fill.style.width = p + '%';
    percent.textContent = p + '%';
  }

  // ---- the connectivity test: the page's online state and a fetch to the news server
  const newsServer = query.get('news-server') || '@MV_NEWS_SERVER@';
  const online = (query.has('offline') || !navigator.onLine) ? Promise.resolve(false) : (async function() {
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
  // folder, one IndexedDB transaction stores it, so the stored copy is always a whole
  // snapshot. It is read back before the game starts.
  const savesRoot = '/persistent';
  const savesFolder = savesRoot + '/munchvale';
  let mounted = false, syncing = false, saved = null, failed = false;
  function snapshot() {
    const entries = [];
    (function walk(dir) {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const st = FS.stat(path);
        entries.push(path + ' ' + st.mtime.getTime() + ' ' + st.size);
        if (FS.isDir(st.mode)) walk(path);
      }
    })(savesFolder);
    return entries.join('\n');
  }
  function persist() {
    if (!mounted || syncing) return;
    const now = snapshot();
    if (now === saved) return;
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      saved = now;  // a failed write is tried again with the next change
      if (error && !failed) console.warn("Couldn't keep the game in the browser's storage: " + error);
      failed = !!error;
    });
  }
  window.addEventListener('pagehide', persist);

  // ---- audio: browsers start it only from a touch, a click or a key ----------------
  const unlockEvents = ['pointerup', 'touchend', 'mousedown', 'keydown'];
  function startAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    const done = function() {
      for (const type of unlockEvents) document.removeEventListener(type, startAudio, true);
    };
    if (context.state === 'running') done();
    else context.resume().then(done, function() {});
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
    holdClockMs: query.has('hold-clock') ? Number(query.get('hold-clock')) : -1,
    clockHeld: false,
    clockMs: 0,
    firstFrameMs: null,
    setContentSize: function(width, height) {
      aspect = width / height;
      layout();
      window.dispatchEvent(new Event('resize'));
    },
    firstFrame: function() {
      page.firstFrameMs = performance.now();
      canvas.style.visibility = 'visible';
      loading.style.display = 'none';
    },
    persist: persist,
    openUrl: function(url) {
      const tab = window.open(url, '_blank');
      if (!tab) return false;
      try { tab.opener = null; } catch (e) {}
      return true;
    },
  };

  Module.mvPage = page;
  Module.arguments = args;
  Module.canvas = canvas;
  Module.setStatus = function(text) {
    const m = /\(([\d.]+)\/([\d.]+)\)/.exec(text || '');
    if (m && Number(m[2]) > 0) showProgress(Number(m[1]) / Number(m[2]));
  };
  Module.onAbort = function(what) {
    loading.style.display = 'flex';
    percent.textContent = 'Munchvale stopped: ' + what;
  };
  Module.preRun = (Module.preRun || []).concat([function() {
    ENV.XDG_DATA_HOME = savesRoot;
    // Only the main loop waits (for the next frame); SDL must never pause the game.
    ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
    FS.mkdirTree(savesFolder);
    FS.mount(IDBFS, {}, savesFolder);
    addRunDependency('mv-saves');
    FS.syncfs(true, function(error) {
      if (error) console.warn("Couldn't read the game from the browser's storage: " + error);
      mounted = true;
      saved = snapshot();
      removeRunDependency('mv-saves');
    });
    addRunDependency('mv-online');
    online.then(function(value) {
      page.online = value;
      removeRunDependency('mv-online');
    });
  }]);
})();
