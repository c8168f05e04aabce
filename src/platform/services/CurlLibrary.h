#pragma once

// libcurl's functions from the library loaded when the game first speaks HTTP, not
// when the process starts: libcurl and the TLS, compression and directory libraries
// it brings would cost every launch their loading, and most runs start offline.
// Included after <curl/curl.h>, the names below call through the loaded table, as
// OpenGL loaders do; the table is filled once and never changes after.

#include <curl/curl.h>

namespace mv {

struct CurlLibrary {
  bool ok = false;  // the library and every function were found
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_global_cleanup) global_cleanup = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
};

// Loads the library the first time (thread-safe); the same table after.
const CurlLibrary& curlLibrary();

}  // namespace mv

#ifndef MV_CURL_LIBRARY_TABLE_ONLY
#define curl_global_init mv::curlLibrary().global_init
#define curl_global_cleanup mv::curlLibrary().global_cleanup
#define curl_easy_init mv::curlLibrary().easy_init
#define curl_easy_cleanup mv::curlLibrary().easy_cleanup
#undef curl_easy_setopt
#define curl_easy_setopt mv::curlLibrary().easy_setopt
#undef curl_easy_getinfo
#define curl_easy_getinfo mv::curlLibrary().easy_getinfo
#define curl_easy_strerror mv::curlLibrary().easy_strerror
#define curl_multi_init mv::curlLibrary().multi_init
#define curl_multi_cleanup mv::curlLibrary().multi_cleanup
#define curl_multi_add_handle mv::curlLibrary().multi_add_handle
#define curl_multi_remove_handle mv::curlLibrary().multi_remove_handle
#define curl_multi_perform mv::curlLibrary().multi_perform
#define curl_multi_info_read mv::curlLibrary().multi_info_read
#define curl_multi_poll mv::curlLibrary().multi_poll
#endif
