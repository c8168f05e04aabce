# Sources of the platform's services module.
target_sources(munchvale_platform PRIVATE)
