# Sources of the game's frontend module.
target_sources(munchvale_game PRIVATE)
