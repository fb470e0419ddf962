#pragma once
/* The plain C interface between the program and the sky module, which computes
 * the true sky with the Swiss Ephemeris and is loaded only by a run that asks for
 * it, so that a classic run never maps the library.  Failures come back in the
 * modules' error record. */
#include "modules/module_error.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever the records or the table below change. */
#define ZG_SKY_MODULE_VERSION 5
/* The one symbol the module exports: a function returning its table. */
#define ZG_SKY_MODULE_ENTRY "zenithgram_sky_module"

/* Entries 1..10 in the program's body order (Mercury .. Pluto, Sun, Moon). */
enum { ZG_SKY_ENTRIES = 11 };

/* One body at one instant.  Angles in degrees on the ecliptic and true equinox
 * of date, distances in astronomical units. */
typedef struct ZgBodyFigures {
  double geoLongitude;   /* apparent geocentric longitude */
  double geoDistance;    /* apparent distance from the Earth */
  double helioLongitude; /* geometric heliocentric longitude (the Sun: 0) */
  double helioDistance;  /* geometric distance from the Sun (the Sun: 0) */
  double eccentricity;   /* osculating; the Sun's entry holds the Earth's orbit */
  double inclination;    /* osculating, to the ecliptic of date; the Moon's geocentric */
  double ascendingNode;  /* osculating, on the ecliptic of date, [0, 360) */
} ZgBodyFigures;

/* How much of the figures to compute; the fields of the levels above it are left 0. */
enum {
  ZG_SKY_PLACES = 0,       /* geoLongitude and geoDistance */
  ZG_SKY_HELIOCENTRIC = 1, /* and helioLongitude, helioDistance */
  ZG_SKY_ORBITS = 2        /* and eccentricity, inclination, ascendingNode */
};

typedef struct ZgSkyFigures {
  ZgBodyFigures bodies[ZG_SKY_ENTRIES];
} ZgSkyFigures;

/* Room for the name of one of the library's files, such as "sepl_18.se1". */
enum { ZG_SKY_FILE_NAME_SIZE = 256 };

/* The files the library found, by name without their folder; a file not found
 * is the empty text. */
typedef struct ZgSkyFiles {
  char planets[ZG_SKY_FILE_NAME_SIZE]; /* the Sun's and the planets' */
  char moon[ZG_SKY_FILE_NAME_SIZE];
} ZgSkyFiles;

/* Cusps 1..12 of a house system, entry 0 unused. */
enum { ZG_HOUSE_ENTRIES = 13, ZG_HOUSE_NAME_SIZE = 40 };

/* The houses of an instant at a place.  Degrees on the ecliptic of date. */
typedef struct ZgHouseFigures {
  double cusps[ZG_HOUSE_ENTRIES];
  double ascendant;
  double midheaven;
  /* The system the cusps are of, by the library's letter: the one asked for, or
   * the library's fall-back (Porphyry) where that one cannot be drawn. */
  int drawnSystem;
  char drawnName[ZG_HOUSE_NAME_SIZE];
} ZgHouseFigures;

typedef struct ZgSkyModule {
  int version;
  /* Points the library at the folders of its files (a colon-separated list)
   * and tries them: 1 when the files of the planets and of the Moon are both
   * there, 0 when it computes every body from its analytical theory instead
   * (files holds those it found all the same), -1 with the error filled in when
   * it fails, or when the list is longer than the library takes. */
  int (*open)(const char* ephemerisPath, ZgSkyFiles* files, ZgModuleError* error);
  /* The figures of the ten bodies at a Julian day in Universal Time, up to the
   * level asked for.  Any thread may call it; each keeps the library's state
   * of its own. */
  void (*positions)(double julianDayUt, int level, ZgSkyFigures* figures, ZgModuleError* error);
  /* The change of each body's apparent geocentric longitude, degrees a day, at
   * a Julian day in UT, entries 1..10 as above.  A call of its own, since asking
   * the library for speeds changes the last bits of its positions. */
  void (*speeds)(double julianDayUt, double speeds[ZG_SKY_ENTRIES], ZgModuleError* error);
  /* The houses at a Julian day in UT for a place (degrees north and east) in
   * the house system of the library's letter ('P' Placidus, 'K' Koch, 'W' whole
   * signs, ...; not 'G', whose 36 sectors are no twelve houses). */
  void (*houses)(double julianDayUt, double latitude, double longitude, int system,
                 ZgHouseFigures* houses, ZgModuleError* error);
  /* Ends the calling thread's use of the library: the buffers and open files it
   * keeps for that thread alone are freed, which nothing but a call on the same
   * thread can do.  The other threads' state is not touched; a later call on
   * this thread starts afresh on the folders given to open. */
  void (*endThreadUse)(void);
} ZgSkyModule;

#ifdef __cplusplus
}
#endif
