# The Debian package, made by CPack from what `cmake --install` installs:
#   cmake --build build --target package   ->  build/stepwick_<version>_<arch>.deb
# Its libraries' packages come from dpkg-shlibdeps; the packages listed here are what the program
# needs at run time that no library names: the media framework's plugins that play its sounds and
# videos, the speech synthesizer's data, a font, and the desktop's way of opening documents.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stepwick)
set(CPACK_PACKAGE_VENDOR "The Stepwick developers")
set(CPACK_PACKAGE_CONTACT "${STEPWICK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "put the steps of everyday tasks in order, for special education")
# Lines of at most 79 characters once indented in the control file.
set(CPACK_PACKAGE_DESCRIPTION [=[
Stepwick is a program for students in special education who are learning the
order of the steps of everyday tasks. The pictures of a task's steps are
dealt out shuffled, and the student moves them into numbered boxes with the
access method that suits them: two-switch scanning, touch or mouse click,
timed one-switch scanning, drag and drop, or click to pick up and click to
drop.

The program narrates the pictures, checks each placement, rewards a solved
task and records every result. Teachers keep a roster of students with their
own options, choose the tasks for a lesson and build the task library with
their own pictures, recorded narrations and videos. Nine example tasks come
with it.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${STEPWICK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, espeak-ng-data, fonts-dejavu-core, xdg-utils")
# Videos in the common formats teachers bring (H.264, MPEG-4 ...), sound without a sound server,
# Wayland desktops, Qt's own dialogs in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav, gstreamer1.0-alsa, qt6-wayland, qt6-translations-l10n")
# The microphone's level is set in the sound settings; students' results open as spreadsheets.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pavucontrol | pavucontrol-qt, libreoffice-calc | gnumeric")
include(CPack)
