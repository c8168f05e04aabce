# Sources of the platform's render module.
target_sources(munchvale_platform PRIVATE)
