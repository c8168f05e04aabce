# Sources of the game's automation module.
target_sources(munchvale_game PRIVATE)
