#pragma once
/* The failure record of every run-time module's C table.  Only C types cross the
 * boundary: no exception, no standard library object, so that the program and a
 * module need not agree on anything else.  A failure comes back as the exit status
 * it ends the program with and a message. */

#ifdef __cplusplus
extern "C" {
#endif

/* Room for a message naming a path of PATH_MAX bytes and its reason. */
enum { ZG_MODULE_MESSAGE_SIZE = 8192 };

/* The exit status of a module that cannot be loaded, or that fails in a way it did
 * not foresee: the status the program ends with when a device fails. */
enum { ZG_MODULE_FAILED = 1 };

/* What a call that can fail fills in: status 0 when it did not fail, otherwise the
 * exit status the failure ends the program with and a NUL-terminated message. */
typedef struct ZgModuleError {
  int status;
  char message[ZG_MODULE_MESSAGE_SIZE];
} ZgModuleError;

#ifdef __cplusplus
}
#endif
