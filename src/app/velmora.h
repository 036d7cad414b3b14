#pragma once

// The main routine: creates every window once, shows the login window and
// runs the event loop.
int Velmora(int argc, char *argv[]);
