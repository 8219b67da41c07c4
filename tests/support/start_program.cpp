/*
 * Clears the shared settings before start-up, since one process runs many tests.
 */
#include "support/start_program.h"

#include "app/app.h"
#include "framework/application.h"

void StartProgramForTest() {
  global::Pref.reset();
  StartProgram();
  RuntimeStartEvents();
}
