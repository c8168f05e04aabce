# Build-time settings: endpoints, keys and identifiers the game needs. They are cache
# variables compiled into one generated header (BuildSettings.h); there is no
# configuration file. The defaults are placeholders that point nowhere real
# (the reserved .invalid domain); command-line flags override those tests need. The
# maker's web address is empty by default: the credits then leave its line out.
set(MV_NEWS_SERVER        "http://news.munchvale.invalid"              CACHE STRING "News server (scheme, host, port)")
set(MV_MOREGAMES_URL      "http://www.munchvale.invalid/mobile/games/" CACHE STRING "More-games page")
set(MV_PROMOTED_GAME      "MNV"                                        CACHE STRING "Promoted game identifier for the more-games page")
set(MV_STORE_LINK_IOS     "http://store.munchvale.invalid/ios"         CACHE STRING "Store page link (iOS)")
set(MV_STORE_LINK_ANDROID "http://store.munchvale.invalid/android"     CACHE STRING "Store page link (Android)")
set(MV_TWEET_INTENT_URL   "https://twitter.munchvale.invalid/"         CACHE STRING "Tweet composer web intent base address")
set(MV_FACEBOOK_PAGE_URL  "http://facebook.munchvale.invalid/munchvale" CACHE STRING "Maker's Facebook page")
set(MV_TWITTER_PROFILE_URL "http://twitter.munchvale.invalid/munchvale" CACHE STRING "Maker's Twitter profile")
set(MV_ANALYTICS_KEY_IOS  "MNVIOSANALYTICSKEY00"                       CACHE STRING "Analytics key, iOS (20 capitals and digits)")
set(MV_ANALYTICS_KEY_OTHER "MNVANDANALYTICSKEY00"                      CACHE STRING "Analytics key, other platforms")
set(MV_ADVERT_ID_INTERSTITIAL "mnv-interstitial-placeholder"           CACHE STRING "Interstitial advert identifier")
set(MV_ADVERT_ID_VIDEO    "mnv-video-placeholder"                      CACHE STRING "Video advert identifier")
set(MV_IOS_STORE_ID       "000000000"                                  CACHE STRING "iOS store identifier (9 digits)")
set(MV_ANDROID_LEADERBOARD_ID "CgkI000000000000AA"                     CACHE STRING "Android leaderboard identifier (18 characters)")
set(MV_CONNECT_HOST       "connect.munchvale.invalid"                  CACHE STRING "Connectivity test host (port 80)")
set(MV_CONNECT_TIMEOUT_MS "1500"                                       CACHE STRING "Connectivity test time-out in ms (at most 2000)")
set(MV_MAKER_WEB_ADDRESS  ""                                           CACHE STRING "Maker's web address shown in the credits (empty: no line)")

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
