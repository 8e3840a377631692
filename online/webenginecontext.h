#pragma once

// The OpenGL context that the web engine's pages share. The web engine makes
// it when the application object is constructed unless one is installed
// already; installing an uncreated one first lets its creation wait until the
// main window is shown.

// Before the application object: installs the shared context, not yet created.
void reserveWebEngineShareContext();

// Creates the installed context once; needed before the web engine's first
// use (its profiles, settings, views). Does nothing where the web engine made
// its own.
void createWebEngineShareContext();
