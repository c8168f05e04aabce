// The page's side of the calls in platform/web/Page.h. The page state they use
// (Module.mvPage) is set up by pre.js.
mergeInto(LibraryManager.library, {
  mv_page_set_content_size: function(width, height) { Module.mvPage.setContentSize(width, height); },
  mv_page_first_frame: function() { Module.mvPage.firstFrame(); },
  mv_page_persist: function() { Module.mvPage.persist(); },
  mv_page_storage_failing: function(out, size) {
    const reason = Module.mvPage.storageFailure;
    if (!reason) return 0;
    stringToUTF8(reason, out, size);
    return 1;
  },
  mv_page_online: function() { return Module.mvPage.online ? 1 : 0; },
  mv_page_open_url: function(url) { return Module.mvPage.openUrl(UTF8ToString(url)) ? 1 : 0; },
  mv_page_hold_clock_ms: function() { return Module.mvPage.holdClockMs; },
  mv_page_clock_held: function() { Module.mvPage.clockHeld = true; },
  mv_page_clock_rate: function() { return Module.mvPage.clockRate; },
  mv_page_held: function() { return Module.mvPage.held() ? 1 : 0; },
  mv_page_frame_drawn: function(scene) { Module.mvPage.frameDrawn(UTF8ToString(scene)); },
  mv_page_picture_tier: function() { return Module.mvPage.pictureTier; },
  mv_page_assets_complete: function() { return Module.mvPage.assets.complete ? 1 : 0; },
  mv_page_picture_pending: function(name) { return Module.mvPage.picturePending(UTF8ToString(name)) ? 1 : 0; },
  mv_page_show_waiting: function(on) { Module.mvPage.showWaiting(!!on); },
  mv_page_sounds_ready: function() { return Module.mvPage.assets.soundsReady ? 1 : 0; },
  mv_page_clock: function(ms) { Module.mvPage.clockMs = ms; },

  // fsync has nothing to wait for in the page: the page writes the saves folder to
  // IndexedDB after each frame (pre.js). Emscripten's own version would sleep the
  // game through the write.
  fd_sync: function(fd) { return 0; },

  // Transfers by id; a finished one waits in `done` until the game takes it.
  $MvFetch: {next: 1, transfers: {}, done: []},
  mv_fetch_start__deps: ['$MvFetch'],
  mv_fetch_start: function(urlPointer, maxBytes, timeoutMs) {
    const url = UTF8ToString(urlPointer);
    const id = MvFetch.next++;
    const t = {controller: new AbortController(), status: 0, body: null, error: '', cancelled: false, timedOut: false};
    MvFetch.transfers[id] = t;
    const timer = setTimeout(function() { t.timedOut = true; t.controller.abort(); }, timeoutMs);
    (async function() {
      try {
        const reply = await fetch(url, {signal: t.controller.signal, cache: 'no-store', credentials: 'omit'});
        t.status = reply.status;
        const chunks = [];
        let size = 0;
        const reader = reply.body ? reply.body.getReader() : null;
        while (reader) {
          const part = await reader.read();
          if (part.done) break;
          size += part.value.length;
          if (size > maxBytes) {
            t.error = 'reply too large';
            t.controller.abort();
            break;
          }
          chunks.push(part.value);
        }
        if (!t.error) {
          t.body = new Uint8Array(size);
          let at = 0;
          for (const c of chunks) { t.body.set(c, at); at += c.length; }
        }
      } catch (e) {
        if (!t.error) t.error = t.timedOut ? 'timed out' : String((e && e.message) || e || 'fetch failed');
      } finally {
        clearTimeout(timer);
        if (!t.cancelled) MvFetch.done.push(id);
      }
    })();
    return id;
  },
  mv_fetch_cancel__deps: ['$MvFetch'],
  mv_fetch_cancel: function(id) {
    const t = MvFetch.transfers[id];
    if (!t) return;
    t.cancelled = true;
    t.controller.abort();
    delete MvFetch.transfers[id];
  },
  mv_fetch_next_done__deps: ['$MvFetch'],
  mv_fetch_next_done: function() {
    while (MvFetch.done.length) {
      const id = MvFetch.done.shift();
      if (MvFetch.transfers[id]) return id;
    }
    return 0;
  },
  mv_fetch_status__deps: ['$MvFetch'],
  mv_fetch_status: function(id) { const t = MvFetch.transfers[id]; return t ? t.status : 0; },
  mv_fetch_size__deps: ['$MvFetch'],
  mv_fetch_size: function(id) { const t = MvFetch.transfers[id]; return t && t.body ? t.body.length : 0; },
  mv_fetch_copy__deps: ['$MvFetch'],
  mv_fetch_copy: function(id, out) {
    const t = MvFetch.transfers[id];
    if (t && t.body) HEAPU8.set(t.body, out);
  },
  mv_fetch_error__deps: ['$MvFetch'],
  mv_fetch_error: function(id, out, size) {
    const t = MvFetch.transfers[id];
    stringToUTF8(t ? t.error : 'no such transfer', out, size);
  },
  mv_fetch_release__deps: ['$MvFetch'],
  mv_fetch_release: function(id) { delete MvFetch.transfers[id]; },
});
