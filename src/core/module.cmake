# Sources of the game's core module.
target_sources(munchvale_game PRIVATE)
