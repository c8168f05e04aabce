# Sources of the game's day module.
target_sources(munchvale_game PRIVATE)
