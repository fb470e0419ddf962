#pragma once
/* The plain C table between the program and a printer module (the CUPS
 * destination, loaded at run time so that a run printing to a file, a pipe or a
 * PDF never maps libcups).  Failures come back in the modules' error record.  Both
 * sides share the program's signal state: a module leaves the signal functions
 * undefined, and the program exports them. */
#include <stddef.h>

#include "modules/module_error.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever the table below changes; the program refuses another version. */
#define ZG_PRINTER_MODULE_VERSION 2
/* The one symbol a module exports: a function returning its table. */
#define ZG_PRINTER_MODULE_ENTRY "zenithgram_printer_module"

/* A destination the module opened; the program only hands it back. */
typedef struct ZgPrinterHandle ZgPrinterHandle;

/* Receives a text that the module owns for the duration of the call. */
typedef void (*ZgTextSink)(void* context, const char* text, size_t length);

typedef struct ZgPrinterModule {
  int version;
  /* Opens the destination the argument names (a path, a queue); returns NULL and
   * fills in the error when it cannot. */
  ZgPrinterHandle* (*open)(const char* argument, ZgModuleError* error);
  /* PrinterDestination's Write, ReportStarts and ReportComplete. */
  void (*write)(ZgPrinterHandle* handle, const char* bytes, size_t length, ZgModuleError* error);
  /* The report's heading: its name and its birth date, each with its length. */
  void (*report_starts)(ZgPrinterHandle* handle, const char* name, size_t nameLength,
                        const char* birthDate, size_t birthDateLength, ZgModuleError* error);
  void (*report_complete)(ZgPrinterHandle* handle, ZgModuleError* error);
  /* Hands PrinterDestination's Describe() to the sink. */
  void (*describe)(const ZgPrinterHandle* handle, ZgTextSink sink, void* context);
  /* Closes the destination; it reports its own last failures on standard error. */
  void (*close)(ZgPrinterHandle* handle);
} ZgPrinterModule;

typedef const ZgPrinterModule* (*ZgPrinterModuleEntry)(void);

#ifdef __cplusplus
}
#endif
