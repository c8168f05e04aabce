# Screenshots of the business screens and the newspaper at both content heights,
# driven headless:
#   cmake -DGAME=<munchvale> -DOUT=<folder> -P Business.cmake
# Writes <shot>-568.png and <shot>-480.png (pixel heights 1136 and 960): the to-do list
# of a new game and of a late career, the stats and the foodcart screens of that career
# (the foodcart's carousel also in mid-drag), and each newspaper page as it lands and
# once it lies still.
if(NOT GAME OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DGAME=<munchvale> -DOUT=<folder> -P Business.cmake")
endif()
file(MAKE_DIRECTORY ${OUT})

include(${CMAKE_CURRENT_LIST_DIR}/Session.cmake)
# From the title's PLAY with `fields` set to the to-do list, its pages left closed.
macro(to_todo fields)
  wait(2500)
  set_state("${fields}")
  tap_image(art/title_button_play.png)
  wait(1000)
endmacro()
# Start Day with no required item open, then the whole day to its Continue.
macro(play_day)
  set_state("{\"fullyLoaded\":true,\"required_items\":0}")
  tap_image(art/button_startday.png)
  wait(120000)
  tap_image(art/button_continue.png)
endmacro()

# A player past the required purchases on a plain cart.
set(player [=["player_cash":200,"timeLimit":1020,"foodcart_level":1,"foodtray_level":1,"corndogs_level":1,"fries_level":1,"kk_level":1,"fishballs_level":1,"gravy_level":1,"hotsauce_level":1,"location_level":1,"selected_location":1,"supply_sticks":30,"supply_cartons":15,"supply_corndogs":30,"supply_fries":120,"supply_gravy":21,"supply_hotsauce":21,"sfx":1,"permit":1]=])
# A late career: a TYCOON on the truck at the seventh location with every special item,
# and the large figures that the stats must fit.
set(career [=[{"player_cash":1234567,"net_worth":9876543,"overall_rating":87.25,"num_days":140,"player_rank":5,"foodcart_level":6,"foodtray_level":3,"corndogs_level":3,"fries_level":3,"kk_level":2,"fishballs_level":2,"gravy_level":2,"hotsauce_level":2,"permit":1,"location_level":7,"selected_location":4,"speakers_level":2,"storagebox_level":1,"menu_level":1,"charm_level":2,"tipjar_level":2,"staff_level":1,"music_level":1,"sel_speakers":1,"sel_teddy":1,"sel_tipjar":1,"sel_menu":1,"data_to_graph":1,"graph_revenues":[980,1210,875,1520,1333,1190,1645],"stats":{"tycoon":62,"timeplayed":10234.57,"itemssold":123456,"goodswasted":2345,"corndogs":40321,"fries":38765,"fishballs":25432,"kk":18938,"cartons":61234,"sticks":62222,"best_items":128,"best_items_day":118,"best_revenue":1645,"best_revenue_day":140,"best_rating":99.87,"best_rating_day":77,"worst_rating":41.5,"worst_rating_day":3,"paiddebt":9,"suburbs":12,"downtown":30}}]=])

foreach(height 1136 960)
  if(height EQUAL 1136)
    set(units 568)
  else()
    set(units 480)
  endif()

  # A new game's first to-do list, with its tutorial page, then without.
  set(lines "")
  to_todo("{\"player_cash\":100,\"num_days\":1,\"tutorial\":{\"enabled\":true}}")
  shot(todo-new-page)
  cmd("{\"op\":\"tap\",\"x\":160,\"y\":150}")
  wait(700)
  shot(todo-new)
  session(business-todo-${units} "${lines}" --screen-height ${height})

  # The late career through its three screens; the carousel held in mid-drag.
  set(lines "")
  to_todo("${career}")
  shot(todo-late)
  set_state("{\"fullyLoaded\":true}")
  tap_image(art/button_stats.png)
  wait(1000)
  shot(stats-late)
  set_state("{\"fullyLoaded\":true}")
  tap_image(art/button_fc.png)
  wait(1000)
  shot(fc-late)
  cmd("{\"op\":\"touch\",\"phase\":\"began\",\"x\":160,\"y\":139}")
  cmd("{\"op\":\"touch\",\"phase\":\"moved\",\"x\":60,\"y\":139}")
  wait(100)
  shot(fc-late-drag)
  cmd("{\"op\":\"touch\",\"phase\":\"ended\",\"x\":60,\"y\":139}")
  wait(600)
  shot(fc-late-paged)
  session(business-late-${units} "${lines}" --screen-height ${height})

  # Each newspaper page at the end of the day that earns it: the second day closing
  # (page 1), the rank rising to BUSINESSMAN (page 2) and to TYCOON (page 3).
  foreach(news 1 2 3)
    if(news EQUAL 1)
      set(fields "{${player},\"num_days\":2,\"player_rank\":1}")
    elseif(news EQUAL 2)
      set(fields "{${player},\"num_days\":10,\"player_rank\":2,\"stats\":{\"itemssold\":600}}")
    else()
      set(fields "{${player},\"num_days\":60,\"player_rank\":4,\"foodcart_level\":5,\"initial_debt\":0}")
    endif()
    set(lines "")
    to_todo("${fields}")
    play_day()
    wait(500)
    shot(np${news}-turning)
    wait(1500)
    shot(np${news})
    session(business-np${news}-${units} "${lines}" --screen-height ${height})
  endforeach()
endforeach()
message(STATUS "Business screenshots in ${OUT}")
