# Sources of the platform's runtime module.
target_sources(munchvale_platform PRIVATE)
