# Sources of the platform's audio module.
target_sources(munchvale_platform PRIVATE)
