# The Debian package, made by CPack from the install rules: the program, its
# printer, sky, atlas and drawing modules, the manual page, the changelog and the
# copyright file.
# scripts/package.sh builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenithgram)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zenithgram maintainers <maintainers@zenithgram.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive natal horoscope generator for the text console")
# The summary is the description's first line; this is the text below it.
set(CPACK_PACKAGE_DESCRIPTION "On an 80 x 25 colour text screen you type a birth date
(1900 to 2000, or 1800 to 2399 with the true sky) and a name, pick one of five
outputs, and get a printed star chart, a page of precision astronomical data,
an astrological reading and an ascendant page.  The positions come from the
program's classic theory or, on request, from the Swiss Ephemeris, for the
local clock time and the place of birth.  Printed pages go to a file, a PDF, a
shell command or a CUPS printer; the chart wheel is drawn as SVG, PNG or PDF.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps; the PDF uses a standard font that every
# reader supplies, so no font package is needed.
# libswe2.0 among them, for the sky module; its data files make the true sky
# exact, and without them the library's analytical theory stands in.  The
# drawing module's libcairo2 comes the same way; the wheel's glyphs are drawn
# in DejaVu Sans, which Debian installs with fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "swe-basic-data, fonts-dejavu-core")
# The local clock of a birth becomes UT with the system's time-zone database;
# the atlas module's library (libgeonames0, which holds the towns) comes from
# dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
