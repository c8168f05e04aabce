# Tests of the business module.
target_sources(munchvale_tests PRIVATE)
