// This file fills the table, so libcurl's own names keep their meaning here.
#define MV_CURL_LIBRARY_TABLE_ONLY
#include "platform/services/CurlLibrary.h"

#include <type_traits>

#ifdef MV_CURL_LIBRARY
#include <dlfcn.h>
#endif

namespace mv {

namespace {

// Returns a table whose ok decides everything. It stays false when the library does not open, with
// each pointer still null, and also when one symbol is missing, with the others filled in; test
// ok, not a pointer.
CurlLibrary loadCurl() {
  CurlLibrary c;
#ifdef MV_CURL_LIBRARY
  // RTLD_NOW makes an unresolved symbol fail here instead of in a later call. The handle is not
  // closed, because the table points into the library.
  void* lib = dlopen(MV_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!lib) return c;
  bool all = true;
  auto find = [&](const char* name, auto& out) {
    // decltype(out) is a reference, so it is stripped to the field's own pointer type for the
    // cast.
    out = reinterpret_cast<std::remove_reference_t<decltype(out)>>(dlsym(lib, name));
    all = all && out != nullptr;
  };
  find("curl_global_init", c.global_init);
  find("curl_global_cleanup", c.global_cleanup);
  find("curl_easy_init", c.easy_init);
  find("curl_easy_cleanup", c.easy_cleanup);
  find("curl_easy_setopt", c.easy_setopt);
  find("curl_easy_getinfo", c.easy_getinfo);
  find("curl_easy_strerror", c.easy_strerror);
  find("curl_multi_init", c.multi_init);
  find("curl_multi_cleanup", c.multi_cleanup);
  find("curl_multi_add_handle", c.multi_add_handle);
  find("curl_multi_remove_handle", c.multi_remove_handle);
  find("curl_multi_perform", c.multi_perform);
  find("curl_multi_info_read", c.multi_info_read);
  find("curl_multi_poll", c.multi_poll);
  c.ok = all;
#else
  // Linked in.
  c.global_init = &::curl_global_init, c.global_cleanup = &::curl_global_cleanup;
  c.easy_init = &::curl_easy_init, c.easy_cleanup = &::curl_easy_cleanup;
  // With no parenthesis after them, names that curl.h defines as function-like macros stay
  // unexpanded, so these are the real functions' addresses.
  c.easy_setopt = &::curl_easy_setopt, c.easy_getinfo = &::curl_easy_getinfo;
  c.easy_strerror = &::curl_easy_strerror, c.multi_init = &::curl_multi_init;
  c.multi_cleanup = &::curl_multi_cleanup, c.multi_add_handle = &::curl_multi_add_handle;
  c.multi_remove_handle = &::curl_multi_remove_handle, c.multi_perform = &::curl_multi_perform;
  c.multi_info_read = &::curl_multi_info_read, c.multi_poll = &::curl_multi_poll;
  c.ok = true;
#endif
  return c;
}

}  // namespace

const CurlLibrary& curlLibrary() {
  // Initialised by the first call; a failed load is kept too and not tried again.
  static const CurlLibrary library = loadCurl();
  return library;
}

}  // namespace mv
