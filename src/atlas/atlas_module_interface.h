#pragma once
/* The plain C interface between the program and the atlas module, which reads
 * the offline atlas (GeoNames' towns, through Debian's libgeonames) and is loaded
 * only by a run that names a place, so that no other run maps the library and the
 * GLib it brings.  Failures come back in the modules' error record. */
#include "modules/module_error.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever the records or the table below change. */
#define ZG_ATLAS_MODULE_VERSION 1
/* The one symbol the module exports: a function returning its table. */
#define ZG_ATLAS_MODULE_ENTRY "zenithgram_atlas_module"

/* One town.  Texts in UTF-8, valid while the module is loaded; degrees north
 * and east, south and west below 0. */
typedef struct ZgAtlasPlace {
  const char* name;
  const char* region;      /* the state, province or region; may be empty */
  const char* country;     /* "Germany" */
  const char* countryCode; /* "DE" */
  const char* zone;        /* the town's time zone, "Europe/Berlin" */
  double latitude;
  double longitude;
  unsigned long population;
} ZgAtlasPlace;

typedef struct ZgAtlasModule {
  int version;
  /* The number of towns, the atlas read at the first call; -1 with the error
   * filled in when it cannot be read. */
  int (*count)(ZgModuleError* error);
  /* Town 0 .. count - 1. */
  void (*place)(int index, ZgAtlasPlace* place, ZgModuleError* error);
} ZgAtlasModule;

#ifdef __cplusplus
}
#endif
