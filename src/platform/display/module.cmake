# Sources of the platform's display module.
target_sources(munchvale_platform PRIVATE)
