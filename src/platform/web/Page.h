#pragma once

// What the C++ side of the browser build asks of the page (page/library.js and
// page/pre.js). Strings are UTF-8; every call returns at once.

extern "C" {

// The content area's size in units: the page sizes the canvas to its shape.
void mv_page_set_content_size(double width, double height);
// The game's first frame is on the canvas: the loading screen goes.
void mv_page_first_frame();
// Writes the saves folder to IndexedDB when anything in it changed since the last
// write (one transaction, so the stored copy is always a whole snapshot).
void mv_page_persist();
// The connectivity test made before launch: 1 online, 0 offline.
int mv_page_online();
// Opens an address in a new tab; 0 when the browser refused (a pop-up blocker).
int mv_page_open_url(const char* url);
// The game time at which the page holds the clock (a test takes a frame there), or -1.
// A test moves it later to run the clock on to there, as the automation's advance.
double mv_page_hold_clock_ms();
// The clock has reached the hold time (once for each hold time).
void mv_page_clock_held();
// The game time so far, after each frame.
void mv_page_clock(double ms);

// HTTP GET through fetch. A transfer has an id (never 0) until it is released.
int mv_fetch_start(const char* url, int maxBytes, int timeoutMs);
void mv_fetch_cancel(int id);
// The next finished transfer, or 0.
int mv_fetch_next_done();
int mv_fetch_status(int id);
int mv_fetch_size(int id);
void mv_fetch_copy(int id, char* out);
// Copies the error text (empty when none) into `out` (at most `size` bytes, with the NUL).
void mv_fetch_error(int id, char* out, int size);
void mv_fetch_release(int id);
}
