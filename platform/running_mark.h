#pragma once

// Marks this process as a running trisecant for as long as it lives, so that
// an installer or uninstaller can see that the program's files are in use and
// refuse to replace them. The start-up code calls this before the program's
// entry. Where files in use can be replaced, there is nothing to mark.
void HoldRunningMark();
