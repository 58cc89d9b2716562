# The Debian package, made by `cpack -G DEB` from the installed tree (scripts/package
# builds and checks it). Its dependencies come from dpkg-shlibdeps.
set(SOLUNEX_MAINTAINER "Solunex maintainers <maintainers@users.noreply.c-seed-3d825226.example>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solunex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SOLUNEX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "fishing and wildlife-activity predictions for Connecticut")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Solunex predicts the best times of day for fishing and wildlife activity at a\n"
    "place in Connecticut on a date of any year from 1901 to 2099, from sunrise,\n"
    "sunset, moonrise, moonset, the Moon's phase and nearness, the tide at coastal\n"
    "places and the season, and draws them as a 64-hour activity chart. It runs\n"
    "full-screen in a terminal or in a desktop window, and gives its predictions,\n"
    "charts and calendars (text, CSV, JSON, iCalendar) on the command line.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The time zone database is read at run time; the tide stations' database is optional.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xtide-data")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
