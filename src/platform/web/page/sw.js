// The page's service worker (tools/web/finish_page.py writes the version and the file
// lists in): it keeps every file of this version of the game, for the device's picture
// size (the page registers it as sw.js?size=N), so that the next visit starts from
// them, with the network or without. A new version is a new cache; once it has taken
// over (the next visit after its install), the old caches are removed. Requests to
// other sites (the news server) are left to the network.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = 'munchvale-' + kVersion;
const size = new URL(location.href).searchParams.get('size') === '2' ? '2' : '1';
const scope = self.registration.scope;
const kept = kFiles.common.concat(kFiles[size]).map(function(f) { return new URL(f, scope).href; });

self.addEventListener('install', function(event) {
  // Most of these are in the browser's cache already from the visit that registered it.
  event.waitUntil(caches.open(kCache).then(function(cache) { return cache.addAll(kept); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.startsWith('munchvale-') && n !== kCache; })
                           .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  event.respondWith(caches.open(kCache).then(function(cache) {
    // The page's address carries its options in the query: the file is the same.
    return cache.match(request, {ignoreSearch: true}).then(function(hit) {
      return hit || fetch(request);
    });
  }));
});
