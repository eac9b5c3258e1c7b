#pragma once

// Closes every window of the program and leaves the event loop with exit
// code 0, asking nobody. The main window only requests the end; the program
// connects that request here, so tests can watch it without ending.
void endProgram();
