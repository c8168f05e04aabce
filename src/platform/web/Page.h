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
// 1 while the page's last write of the saves folder into IndexedDB failed (it keeps
// trying); `reason` gets why, in words for the player (at most `size` bytes, with the NUL).
int mv_page_storage_failing(char* reason, int size);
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

// How much faster than real time the game's clock runs (a test option; 1 normally).
double mv_page_clock_rate();
// 1 while the page holds the game (a phone held sideways shows a hint over it).
int mv_page_held();
// A frame was drawn; `scene` names the screen on show (the page copies a new screen's
// edges into the margins around the canvas).
void mv_page_frame_drawn(const char* scene);

// The pictures and sounds come in bundles after the game has started (page/pre.js).
// The picture size the page fetches: 2 ("_2x" files) or 1 (the base files).
int mv_page_picture_tier();
// 1 once every bundle has come.
int mv_page_assets_complete();
// 1 while the picture the game names (by its base file, "art/x.png") is on its way.
int mv_page_picture_pending(const char* file);
// Shows (1) or hides (0) the loader over the game while a screen waits for pictures.
void mv_page_show_waiting(int on);
// 1 once the sounds have come (the sound device can open).
int mv_page_sounds_ready();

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
