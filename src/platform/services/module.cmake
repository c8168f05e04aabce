# Sources of the platform's services module.
target_sources(munchvale_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Adverts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Alerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlertView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkViews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Http.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Lifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayTheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProcessInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebView.cpp)
# The desktop backends; the browser build has its own in platform/web.
if(NOT EMSCRIPTEN)
  target_sources(munchvale_platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Connectivity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurlHttp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurlLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopBackends.cpp)
  # libcurl is loaded with the first transfer (CurlLibrary), not linked.
  target_compile_definitions(munchvale_platform PRIVATE MV_CURL_LIBRARY="libcurl.so.4")
  target_link_libraries(munchvale_platform PRIVATE ${CMAKE_DL_LIBS})
endif()
