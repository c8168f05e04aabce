# Sources of the platform's scene module.
target_sources(munchvale_platform PRIVATE)
