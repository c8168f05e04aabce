# Tests of the generated assets.
target_sources(munchvale_tests PRIVATE)
