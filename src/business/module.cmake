# Sources of the game's business module.
target_sources(munchvale_game PRIVATE)
