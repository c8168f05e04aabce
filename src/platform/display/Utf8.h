#pragma once

// Text from outside the game (a server's reply, the command line, a file) is made
// valid UTF-8 where it enters, so nothing later (a reply, a save, the font library)
// meets bytes it cannot take.

#include <string>
#include <string_view>

namespace mv {

// The text with every byte that is not part of a well-formed UTF-8 sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a value past
// U+10FFFF) replaced by U+FFFD; valid text comes back unchanged.
std::string validUtf8(std::string_view text);

// The first `maxCodePoints` code points of valid UTF-8 text (all of it when shorter);
// a character is never cut in two.
std::string_view firstCodePoints(std::string_view text, std::size_t maxCodePoints);

}  // namespace mv
