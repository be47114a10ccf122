# A Debian package of the installed program (`cpack -G DEB` in the build folder). The libraries it
# links are found by dpkg-shlibdeps; what it needs at run time without linking it is named here:
# Qt's X11 platform plugin, polkit for the owner check before a profile file is saved, and the fonts
# that draw the languages' scripts and the emoji in notes and names ("hi! 👋", a box without one).
set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VENDOR "Vantel")
set(CPACK_PACKAGE_CONTACT "Vantel developers <dev@vantel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion that counts your keys and reminds you to rest")
# The long description under the summary line, as apt and the software centres show it.
set(CPACK_PACKAGE_DESCRIPTION
    "Vantel sits in the tray and counts key presses (per key, hour, app in front
and shortcut), clicks, pointer movement and time at the computer, never what
was typed. It keeps one record per day, works out typing speed, a streak and a
daily goal, and runs a tiredness model that drives break, eye and bedtime
reminders.

Its face is an animated mascot that talks about your day in 16 languages. With
a Vantel server set, friends can send each other hellos, gifts and darts
duels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, polkitd, fonts-noto-color-emoji, fonts-noto-core, fonts-noto-cjk")
# Where the sign-in token is kept: any Secret Service will do; the one the set-up installs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS gnome-keyring)
set(CPACK_GENERATOR DEB)
include(CPack)
